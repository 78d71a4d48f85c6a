#pragma once
/// What the screens ask outside the game: whether a rewarded video is ready, showing one,
/// and opening a web address (the store page for a rating). The game's own,
/// GameOutside (game/services), goes to the ad manager's video placement and the
/// platform's browser; the wiring hands it over through Port<ScreenOutside> at start-up.
/// Tests hand over a fake. Screens call it through screenkit::IsVideoLoaded / ShowVideo /
/// OpenUrl (ScreenHelpers.h). Main thread only.
#include <functional>
#include <string>

#include "game/core/Port.h"

struct ScreenOutside {
  static constexpr const char* kPortName = "ScreenOutside";
  virtual ~ScreenOutside() = default;
  /// Whether a rewarded video is ready for that scene tag.
  virtual bool IsVideoLoaded(const std::string& tag) const = 0;
  /// Shows a rewarded video; `onComplete` gets whether it paid (it may run before the call
  /// returns).
  virtual void ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) = 0;
  /// Opens an http or https address (already checked).
  virtual void OpenUrl(const std::string& url) = 0;
};
