#pragma once
/// The screen interface every view of the game implements (UIView is the one base).
#include <functional>

/// A parameterless action handed to a show or hide; may be empty.
using ViewCallback = std::function<void()>;

class IFrameView {
 public:
  virtual ~IFrameView() = default;
  virtual void OnInit() = 0;
  virtual void OnLoad(ViewCallback callback) = 0;
  virtual void OnShow(ViewCallback callback) = 0;
  virtual void OnHide(ViewCallback callback) = 0;
  virtual void OnDestory() = 0;
  virtual void OnRegister() = 0;
  virtual void OnRemove() = 0;
};
