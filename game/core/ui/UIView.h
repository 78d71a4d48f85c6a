#pragma once
/// UIView: base of every screen. Constructed once at start-up and registered with the
/// UIViewManager under its class name; the first show loads its layout onto its layer
/// (OnLoad) and registers its mediator (OnInit); later shows and hides only activate
/// and deactivate the layout root. Popups (IsNeedShowAnim) pop in over 0.4 s.
///
/// A derived view overrides OnLoad (set IsLoad, CreateView(path, layer)), OnInit (call
/// the base, set IsNeedShowAnim for a popup, register the mediator) and OnRemove
/// (remove the mediator). Main thread only.
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"
#include "game/core/ui/IFrameView.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

/// The registry key of a view class: its name without namespaces.
std::string ViewClassName(const std::type_info& type);

class UIView : public engine::Object, public IFrameView {
 public:
  UIView() = default;
  ~UIView() override;

  bool IsInit() const { return IsInit_; }
  bool IsLoad() const { return IsLoad_; }
  bool IsShow() const { return IsShow_; }
  /// The instantiated layout; nullptr before the first load (or when it failed).
  engine::GameObject* Root() const { return _root.Get(); }
  /// The key the manager registers this view under.
  std::string ViewName() const { return ViewClassName(typeid(*this)); }

  /// Show with the pop-in animation (set by popups in their OnInit).
  bool IsNeedShowAnim = false;

  void OnInit() override;
  void OnLoad(ViewCallback /*callback*/) override {}
  /// Loads and initialises on first use; a popup pops in (callback at its end), a plain
  /// view shows at once (callback now). Already showing: nothing, no callback.
  void OnShow(ViewCallback callback) override;
  /// Deactivates at once. A pop-in still running is stopped, its backdrop put back and
  /// its callback dropped; a touch-blocker hold of this view is released.
  void OnHide(ViewCallback callback) override;
  void OnDestory() override {}
  void OnRegister() override {}
  void OnRemove() override {}
  /// Reparents the layout root (keeping its local placement).
  virtual void SetParent(engine::Transform* parent);

  /// Switches the popup touch blocker on or off on behalf of this view; a hide releases
  /// the hold. Popups use this rather than the manager's unnamed switch.
  void HoldSpriteMark(bool isActive);
  /// The pop-in is running.
  bool IsPoppingIn() const { return _showTween.IsActive(); }

 protected:
  /// Pop-in of `tran` (the root): backdrop "img_bg_1" kept full size under the layer,
  /// scale 0 -> 1 over 0.4 s (back-out), then the backdrop returns and callback runs.
  void Show(engine::Transform& tran, ViewCallback callback);
  /// Pop-out: scale to 0 over 0.3 s (back-in-out), then deactivate and callback.
  void Hide(engine::Transform& tran, ViewCallback callback);
  /// Instantiates the layout at `path` as the root, under `parent`, reset to the origin
  /// and stretched over it. A missing layout is logged and leaves no root.
  void CreateView(std::string_view path, engine::Transform* parent);
  /// Top-screen insets; both act only while GameGlobalData::IsMatchTopScreen is set.
  void OpeniPhoneX(engine::RectTransform& rect);
  void SetiPhoneXBg(engine::RectTransform& rect);

  bool IsInit_ = false;  // _IsInit
  bool IsLoad_ = false;  // _IsLoad
  bool IsShow_ = false;  // _IsShow
  engine::Ref<engine::GameObject> _root;

 private:
  void FinishPopIn(bool invokeCallback);

  engine::Tween _showTween;
  engine::Tween _hideTween;
  engine::Ref<engine::Transform> _showTran;
  engine::Ref<engine::Transform> _showBg;
  ViewCallback _showCallback;
  bool _holdsSpriteMark = false;
};
