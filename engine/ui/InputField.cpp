/*
 * Edits one line of text fed by Input. Focus lives in two places: Input's current receiver, and
 * focused_, which records that an edit is open; IsFocused needs both. Typed text and Backspace
 * change text_, refresh the display through Show, then raise the change event. OnFocusLost closes
 * the edit, and Update calls it itself when the receiver changed without notice.
 */
#include "engine/ui/InputField.h"

#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kCaretBlinkSeconds = 0.5f;

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Counts the bytes that start a UTF-8 character, so a two-byte letter counts once.
int CharacterCount(std::string_view utf8) {
  int count = 0;
  for (unsigned char c : utf8) count += IsContinuation(c) ? 0 : 1;
  return count;
}

}  // namespace

InputField::~InputField() {
  if (Input* input = Input::CurrentOrNull()) input->DropTextFocus(*this);
}

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  Show();
}

bool InputField::IsFocused() const {
  const Input* input = Input::CurrentOrNull();
  return focused_ && input && input->TextFocus() == this;
}

void InputField::Focus() {
  Input* input = Input::CurrentOrNull();
  if (!input || !IsInteractable() || IsFocused()) return;
  // Both halves of the focus are set before Show, which asks IsFocused whether to draw the caret.
  input->SetTextFocus(this);
  focused_ = true;
  caretOn_ = true;
  caretSeconds_ = 0;
  Show();
}

void InputField::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  Focus();
}

bool InputField::Accepts(char c) const {
  const bool digit = c >= '0' && c <= '9';
  switch (contentType) {
    case InputContentType::Standard:
      return true;
    case InputContentType::IntegerNumber:
      // Text is appended at the end, so an empty value means the minus would come first: "-5"
      // passes, "5-" loses its minus.
      return digit || (c == '-' && text_.empty());
    case InputContentType::DecimalNumber:
      return digit || (c == '-' && text_.empty()) ||
             (c == '.' && text_.find('.') == std::string::npos);
  }
  return false;
}

void InputField::OnText(std::string_view utf8) {
  if (!IsFocused()) return;
  const std::string before = text_;
  // Can be negative when SetText stored more than the limit; the loop then takes nothing.
  int room = characterLimit > 0 ? characterLimit - CharacterCount(text_) : 1 << 30;
  for (std::size_t i = 0; i < utf8.size() && room > 0;) {
    std::size_t length = 1;
    while (i + length < utf8.size() && IsContinuation(static_cast<unsigned char>(utf8[i + length]))) {
      ++length;
    }
    const bool control = length == 1 && static_cast<unsigned char>(utf8[i]) < 0x20;
    const bool ascii = length == 1;
    // A refused character uses up no room: "1a2" typed into an integer field adds "12" and counts
    // as two.
    if (!control && (contentType == InputContentType::Standard || (ascii && Accepts(utf8[i])))) {
      text_.append(utf8.substr(i, length));
      --room;
    }
    i += length;
  }
  if (text_ == before) return;
  Show();
  onValueChanged_.Invoke(text_);
}

void InputField::OnKey(Key key) {
  if (!IsFocused()) return;
  if (key == Key::Backspace) {
    if (text_.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a whole character goes and the text
    // stays valid UTF-8.
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(text_[end]))) --end;
    text_.erase(end);
    Show();
    onValueChanged_.Invoke(text_);
    return;
  }
  Input::Current().SetTextFocus(nullptr);  // OnFocusLost ends the edit
}

void InputField::OnFocusLost() {
  if (!focused_) return;
  // Cleared before the handlers run, so a second call for the same edit stops at the check above
  // and the end event is sent once.
  focused_ = false;
  Show();
  onEndEdit_.Invoke(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  if (IsFocused()) Input::Current().SetTextFocus(nullptr);
}

void InputField::Update() {
  if (!IsFocused()) {
    if (focused_) OnFocusLost();  // taken without telling us
    return;
  }
  caretSeconds_ += Time::UnscaledDeltaTime();
  if (caretSeconds_ >= kCaretBlinkSeconds) {
    caretSeconds_ = 0;
    caretOn_ = !caretOn_;
    Show();
  }
}

void InputField::Show() {
  const bool focused = IsFocused();
  // The caret exists only in the displayed string; text_ and the events do not contain it.
  if (textComponent) textComponent->SetText(focused && caretOn_ ? text_ + "|" : text_);
  if (placeholder) placeholder->GetGameObject().SetActive(text_.empty() && !focused);
}

}  // namespace engine
