/*
 * Runs the looks carousel from its opening through the drags to the player's choice. The opening
 * notification leads to Fill, which finds the page of the aircraft in use, moves the carousel
 * there and calls UpdateDetail; OnDragEnd takes a new page and calls UpdateDetail too. They share
 * _curChooseIndex: Status derives locked, in use or selectable from it, and the buttons and
 * OnClickSelect go by that answer. _isInit is set by Fill and cleared by OnClickClose, so an
 * opening is filled once.
 */
#include "game/economy/popups/SelectViewMediator.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/sound/ButtonSound.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/popups/ScreenLook.h"
#include "game/economy/popups/SelectView.h"
#include "game/economy/popups/SelectViewComonent.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/DorvoAnalyticsLiteSDK.h"

namespace {
constexpr float kBarWidth = 394;
constexpr float kBarHeight = 20;
constexpr float kCenterScale = 1.4f;

}  // namespace

SelectViewMediator::SelectViewMediator(SelectView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> SelectViewMediator::ListNotificationInterests() const {
  return {Mediators::Select_VIEW_INIT};
}

void SelectViewMediator::OnRegister() {
  SelectViewComonent* c = Component();
  if (!c) return;
  if (c->txtTitle) c->txtTitle->SetText(LanguageConfig::select_title);
  if (c->txtPropertyFire) c->txtPropertyFire->SetText(LanguageConfig::select_PropertyFire);
  if (c->txtPropertySpeed) c->txtPropertySpeed->SetText(LanguageConfig::select_PropertySpeed);
  if (c->txtPropertyGold) c->txtPropertyGold->SetText(LanguageConfig::select_PropertyGold);
  if (c->txtBtn) c->txtBtn->SetText(LanguageConfig::select_used);
  if (c->txtBtnSelect) c->txtBtnSelect->SetText(LanguageConfig::select_select);
  if (c->txtBottomDetail) c->txtBottomDetail->SetText(LanguageConfig::select_tip);
  if (c->close)
    GameExtensions::AddListenerWithSound(
        *c->close, [this] { OnClickClose(); }, "Sound/button");
  if (c->btnSelect)
    GameExtensions::AddListenerWithSound(
        *c->btnSelect, [this] { OnClickSelect(); }, "Sound/button");
  // The callback holds a bare this, so the mediator has to outlive the carousel's use of it.
  if (c->CenterOnChild) c->CenterOnChild->dragEndCallback = [this] { OnDragEnd(); };
}

void SelectViewMediator::HandleNotification(const engine::Notification& /*notification*/) {
  Block(true);
  // A repeated notification while the popup is open leaves the page the player has dragged to.
  if (!_isInit) Fill();
}

void SelectViewMediator::Fill() {
  auto* view = GetView();
  SelectViewComonent* c = Component();
  if (!view || !c) return;
  _isInit = true;
  // Page 0 stays chosen when no row has planeID; with duplicate ids the last match wins.
  _curChooseIndex = 0;
  for (std::size_t i = 0; i < view->jsons.size(); ++i) {
    if (view->jsons[i].ID == GameGlobalData::planeID) _curChooseIndex = static_cast<int>(i);
  }
  // Has to come before UpdateDetail, which asks the carousel for its centre child.
  if (c->CenterOnChild) c->CenterOnChild->SetCurrentPageIndex(_curChooseIndex);
  // UpdateDetail returns before it reaches the bars when the table is empty; they then stay at
  // width 0.
  for (engine::Image* bar :
       {c->propertyFire.Get(), c->propertySpeed.Get(), c->propertyGold.Get()}) {
    if (bar) SetBar(*bar, 0, kBarHeight);
  }
  UpdateDetail();
  // unlockID may have risen since the cells were last painted.
  view->RefreshItems();
}

void SelectViewMediator::OnDragEnd() {
  SelectViewComonent* c = Component();
  if (!c || !c->CenterOnChild) return;
  _curChooseIndex = c->CenterOnChild->currentPage;
  UpdateDetail();
}

int SelectViewMediator::Status() const {
  auto* view = GetView();
  // With no view or a page outside the table the answer is kLocked, so a caller that rules out
  // kLocked may index jsons.
  if (!view || _curChooseIndex < 0 || _curChooseIndex >= static_cast<int>(view->jsons.size()))
    return kLocked;
  if (GameGlobalData::unlockID < view->jsons[_curChooseIndex].ID) return kLocked;
  if (GameGlobalData::planeID == _curChooseIndex + 1) return kInUse;
  return kSelectable;
}

void SelectViewMediator::UpdateDetail() {
  auto* view = GetView();
  SelectViewComonent* c = Component();
  if (!view || !c) return;
  // The old centre cell goes back to normal size before the new one is looked up, so the mediator
  // keeps one cell enlarged; this also works when both are the same cell.
  if (_centerGo) _centerGo->SetLocalScale({1, 1, 1});
  _centerGo = c->CenterOnChild ? c->CenterOnChild->GetCenterChild() : nullptr;
  if (_centerGo) _centerGo->SetLocalScale({kCenterScale, kCenterScale, kCenterScale});
  // The centre scale is already set here; texts, bars and buttons stay as they were.
  if (_curChooseIndex < 0 || _curChooseIndex >= static_cast<int>(view->jsons.size())) return;
  const MergeTargetStruct& row = view->jsons[_curChooseIndex];
  const PropertyWidths widths = PropertyBarWidths(row, kBarWidth);
  if (c->propertyFire) SetBar(*c->propertyFire, widths.fire, kBarHeight);
  if (c->propertySpeed) SetBar(*c->propertySpeed, widths.speed, kBarHeight);
  if (c->propertyGold) SetBar(*c->propertyGold, widths.gold, kBarHeight);
  if (c->txtPlane) c->txtPlane->SetText(PlaneConfig::Instance().GetPlaneName(row.Level));
  if (c->txtLevel) c->txtLevel->SetText(GameUtils::Format("Lv.{0}", {std::to_string(row.Level)}));
  if (c->txtDetail) c->txtDetail->SetText(PlaneConfig::Instance().GetPlaneDetail(row.Level));
  UpdateButtons();
}

void SelectViewMediator::UpdateButtons() {
  SelectViewComonent* c = Component();
  if (!c) return;
  const int status = Status();
  screenkit::SetActive(c->btnSelect.Get(), status == kSelectable);
  screenkit::SetActive(c->btnUsed.Get(), status == kInUse);
  if (status == kInUse && c->txtBtn) c->txtBtn->SetText(LanguageConfig::select_used);
}

void SelectViewMediator::OnClickSelect() {
  auto* view = GetView();
  // Only an unlocked aircraft can be chosen (the button is hidden for the others).
  if (!view || Status() == kLocked) return;
  const int id = view->jsons[_curChooseIndex].ID;
  SendNotification(Mediators::SET_CUR_PLANE, id);
  AnalyzeManager::Instance().SelectPlane(id);
  UpdateButtons();
  OnClickClose();
  DorvoAnalyticsLiteSDK::sendEvent("[SelectViewMediator] OnClickSelect",
                                   "planeID:" + std::to_string(id));
}

void SelectViewMediator::OnClickClose() {
  UIViewManager::Instance().HideView<SelectView>();
  // Lets the next opening run Fill again, with the planeID and unlockID of that time.
  _isInit = false;
  Block(false);
}
