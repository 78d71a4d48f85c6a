#pragma once
/// Small helpers the daily-feature screens share: icons by sprite name and the text of a
/// notification body element (the toast, clicks, price colour and video button are in
/// game/core/ui/ScreenHelpers.h).
/// ScreenKit::Shared() makes the few calls that reach outside the game (videos, the
/// store page) through one small interface that tests replace. Main thread only.
#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "game/core/ui/ScreenHelpers.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class ScreenKit {
 public:
  /// The calls the daily screens make outside the game. Tests hand a fake to Use().
  class Outside {
   public:
    virtual ~Outside() = default;
    virtual bool IsVideoLoaded(const std::string& tag) const = 0;
    /// The callback gets whether the video paid.
    virtual void ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
  };

  static ScreenKit& Shared();
  /// Back to the game's own outside.
  static void ResetForTests();
  /// Hands over another outside (it must outlive its use); nullptr goes back to the
  /// game's own: AdManager's shared video placement, and no browser (logged).
  void Use(Outside* outside) { outside_ = outside; }

  bool IsVideoLoaded(const std::string& tag) const;
  void ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) const;
  /// Opens only http and https addresses; anything else is logged and refused.
  void OpenUrl(const std::string& url) const;

 private:
  Outside* outside_ = nullptr;
};

namespace screenkit {

/// Puts sprite `name` of set `set` ("Sprite/sprite_luckdraw") on the image at its native
/// size. A name the set lacks is logged and falls back to the set's stand-in picture
/// for that name when there is one; false when nothing was set.
bool SetIcon(engine::Image* image, std::string_view set, std::string_view name);
/// The key ("<set>/<name>") SetIcon would draw, stand-in included; empty (logged) when
/// the set has neither.
std::string SpriteKey(std::string_view set, std::string_view name);
/// The text of a body element: strings as they are, numbers in default number form,
/// booleans as True or False; empty for anything else.
std::string AnyText(const std::any& value);
/// A number in default number form: whole values without a fraction ("20", "0.5").
std::string NumberText(double value);

}  // namespace screenkit
