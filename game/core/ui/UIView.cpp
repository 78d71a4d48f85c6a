/*
 * Takes a screen through load, init, show and hide. OnShow loads and initialises on demand, each
 * step guarded by its own flag, then either activates the root at once or leaves it to Show for
 * the pop-in. Show, OnHide and FinishPopIn share the tween, the references to root and backdrop,
 * and the pending callback; FinishPopIn restores the layout both when the tween ends and when a
 * hide cuts it short.
 */
#include "game/core/ui/UIView.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/mvc/Notification.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EngineExtensions.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"

namespace {
constexpr const char* kBackdrop = "img_bg_1";
constexpr float kPopInSeconds = 0.4f;
constexpr float kPopOutSeconds = 0.3f;
}  // namespace

std::string ViewClassName(const std::type_info& type) {
  std::string name = engine::detail::TypeName(type);
  const auto colon = name.rfind("::");
  // For "game::ShopView" the last "::" is at 4, so the key starts at 6 and is "ShopView"; a name
  // without a namespace is used whole.
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

UIView::~UIView() {
  // The tween's completion captures this, so it must not fire after the view is destroyed.
  _showTween.Kill();
}

void UIView::OnInit() {
  IsInit_ = true;
  engine::GameObject* root = Root();
  if (!root) return;
  if (auto* rect = engine::RectTransform::Of(*root)) {
    OpeniPhoneX(*rect);
    if (engine::Transform* bg = rect->Find(kBackdrop)) {
      if (auto* bgRect = dynamic_cast<engine::RectTransform*>(bg)) SetiPhoneXBg(*bgRect);
    }
  }
}

void UIView::OnShow(ViewCallback callback) {
  if (!IsLoad_) OnLoad(callback);
  if (!IsInit_) OnInit();
  engine::GameObject* root = Root();
  if (!root) {
    engine::Log::Error("UIView: " + ViewName() + " has no layout to show");
    return;
  }
  // Tested only after OnInit, because that is where a popup sets the flag on its first show.
  if (IsNeedShowAnim) {
    Show(root->GetTransform(), std::move(callback));
    return;
  }
  if (IsShow_) return;
  IsShow_ = true;
  root->SetActive(true);
  if (callback) callback();
}

void UIView::OnHide(ViewCallback /*callback*/) {
  // A pop-in cut short must not run its callback later: it would act (block touches,
  // fill the screen) for a view that is gone.
  if (_showTween.IsActive()) {
    // The tween is killed first so that it cannot overwrite the full scale that FinishPopIn sets.
    _showTween.Kill();
    _showCallback = nullptr;
    FinishPopIn(false);
  }
  if (IsShow_) {
    IsShow_ = false;
    if (engine::GameObject* root = Root()) root->SetActive(false);
  }
  // A closed popup no longer blocks the board, whichever way it took the blocker.
  if (_holdsSpriteMark || UIViewManager::Instance().IsSpriteMarkHeldBy(ViewName())) {
    HoldSpriteMark(false);
  }
}

void UIView::SetParent(engine::Transform* parent) {
  if (engine::GameObject* root = Root()) root->GetTransform().SetParent(parent, false);
}

void UIView::HoldSpriteMark(bool isActive) {
  _holdsSpriteMark = isActive;
  UIViewManager::Instance().SetSpriteMarkActive(isActive, ViewName());
}

void UIView::Show(engine::Transform& tran, ViewCallback callback) {
  if (IsShow_) return;
  IsShow_ = true;
  if (engine::GameObject* root = Root()) root->SetActive(true);

  _showTran = &tran;
  _showBg = nullptr;
  // Only a backdrop that is a direct child of the root is lifted out. Under the root's parent it
  // is not scaled with the popup, and as first sibling it lies behind it.
  if (engine::Transform* bg = tran.Find(kBackdrop); bg && bg->Parent() == &tran) {
    bg->SetParent(tran.Parent(), true);
    bg->SetAsFirstSibling();
    if (auto* bgRect = dynamic_cast<engine::RectTransform*>(bg)) SetiPhoneXBg(*bgRect);
    _showBg = bg;
  }
  _showCallback = std::move(callback);
  tran.SetLocalScale(engine::Vector3(0, 0, 0));
  _showTween = engine::Tweens::Scale(tran, 1.0f, kPopInSeconds)
                   .SetEase(engine::Ease::OutBack)
                   .OnComplete([this] { FinishPopIn(true); });
}

void UIView::FinishPopIn(bool invokeCallback) {
  if (engine::Transform* tran = _showTran.Get()) {
    // Full scale comes before the backdrop's return, so that it is not put back under a shrunken
    // parent when the pop-in is cut short.
    tran->SetLocalScale(engine::Vector3(1, 1, 1));
    if (engine::Transform* bg = _showBg.Get()) {
      bg->SetParent(tran, false);
      EngineExtensions::SetTransformOrigin(*bg);
      bg->SetAsFirstSibling();
    }
  }
  _showTran = nullptr;
  _showBg = nullptr;
  // The member is emptied before the call, so a callback that shows or hides this view again finds
  // no stale state.
  ViewCallback callback = std::exchange(_showCallback, nullptr);
  if (invokeCallback && callback) callback();
}

void UIView::Hide(engine::Transform& tran, ViewCallback callback) {
  _hideTween = engine::Tweens::Scale(tran, 0.0f, kPopOutSeconds)
                   .SetEase(engine::Ease::InOutBack)
                   .OnComplete([this, callback = std::move(callback)] {
                     // OnHide may have run during the pop-out; then the root is already inactive,
                     // but the callback still runs.
                     if (IsShow_) {
                       IsShow_ = false;
                       if (engine::GameObject* root = Root()) root->SetActive(false);
                     }
                     if (callback) callback();
                   });
}

void UIView::CreateView(std::string_view path, engine::Transform* parent) {
  engine::GameObject* root = engine::LayoutLoader::Instantiate(path, parent);
  if (!root) {
    engine::Log::Error("UIView: " + ViewName() + " could not load its layout \"" +
                       std::string(path) + "\"");
    return;
  }
  _root = root;
  engine::Transform& tran = root->GetTransform();
  EngineExtensions::SetTransformOrigin(tran);
  EngineExtensions::SetUIStretch(tran);
}

void UIView::OpeniPhoneX(engine::RectTransform& rect) {
  if (!GameGlobalData::IsMatchTopScreen) return;
  // On a stretched rect this leaves 14 units free at the bottom and 64 at the top: in a parent
  // 1000 high it spans 14 to 936.
  rect.SetOffsetMin(engine::Vector2(0, 14));
  rect.SetOffsetMax(engine::Vector2(0, -64));
}

void UIView::SetiPhoneXBg(engine::RectTransform& rect) {
  if (!GameGlobalData::IsMatchTopScreen) return;
  engine::Vector2 max = rect.OffsetMax();
  engine::Vector2 min = rect.OffsetMin();
  // Works from the current offsets and cancels the insets of OpeniPhoneX: a backdrop with offsets
  // 0 and 0 inside the inset root gets 64 at the top and -14 at the bottom, which reaches the
  // edges of the root's parent.
  rect.SetOffsetMax(engine::Vector2(max.x, max.y + 64));
  rect.SetOffsetMin(engine::Vector2(min.x, min.y - 14));
}
