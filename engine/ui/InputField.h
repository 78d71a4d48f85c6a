#pragma once
/// InputField: a one-line text box. A press on it gives it the keyboard focus (Input's
/// text receiver); typed text is appended at the caret, which stays at the end; Backspace
/// takes the last character away; Enter ends the edit and lets the focus go, as does a
/// press elsewhere. The value is shown in `textComponent` (a Text, usually a child) with
/// a blinking "|" caret while focused; `placeholder` shows while the value is empty and
/// the field is not focused. A number content type accepts only what keeps the value a
/// whole or a decimal number as it is typed.
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable, public TextReceiver {
 public:
  ~InputField() override;

  Ref<Text> textComponent;
  Ref<Text> placeholder;
  InputContentType contentType = InputContentType::Standard;
  /// Characters (not bytes) at most; 0: no limit.
  int characterLimit = 0;

  const std::string& GetText() const { return text_; }
  /// Sets the value as given (no validation) and shows it; sends no events.
  void SetText(std::string text);

  bool IsFocused() const;
  /// Takes the keyboard focus (nothing when not interactable or no Input runs).
  void Focus();

  /// Every change typed (the new value).
  UiEvent<const std::string&>& OnValueChanged() { return onValueChanged_; }
  /// When the edit ends: Enter, or the focus going elsewhere (the value).
  UiEvent<const std::string&>& OnEndEdit() { return onEndEdit_; }

  void OnPointerDown(PointerEventData& event) override;
  void OnText(std::string_view utf8) override;
  void OnKey(Key key) override;
  void OnFocusLost() override;

 protected:
  void OnDisable() override;
  void Update() override;

 private:
  bool Accepts(char c) const;
  void Show();

  std::string text_;
  bool focused_ = false;
  bool caretOn_ = true;
  float caretSeconds_ = 0;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
};

}  // namespace engine
