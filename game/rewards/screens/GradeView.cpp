/*
 * Collects a star choice and acts on it at submit. _tempIndex holds the choice counted from 0 and
 * is the one state behind the drawn stars; clicks change it and ShowStar redraws from it. Submit
 * and not-now both close through OnClose, which leaves the choice alone, so the next opening
 * starts from it.
 */
#include "game/rewards/screens/GradeView.h"

#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/screens/ScreenKit.h"

GradeView::GradeView()
    : ScreenView({.layout = "ui_gradeview",
                  .layer = GameGlobalData::LAYER_UI_110,
                  .popup = false,
                  .placement = Placement::Nearer15}) {}

std::unique_ptr<engine::Mediator> GradeView::MakeMediator() {
  return std::make_unique<GradeViewMediator>(*this);
}

std::vector<std::string> GradeViewMediator::ListNotificationInterests() const {
  return {Mediators::GRADE_VIEW_INIT};
}

void GradeViewMediator::OnRegister() {
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(c->submit.Get(), [this] { OnSubmit(); });
  screenkit::Bind(c->notnow.Get(), [this] { OnNotNow(); });
  for (std::size_t i = 0; i < c->btnStars.size(); ++i) {
    // The star's index is captured by value, so each button keeps its own number after the loop
    // ends.
    screenkit::Bind(c->btnStars[i].Get(), [this, i] { OnClickStar(static_cast<int>(i)); });
  }
  screenkit::SetText(c->txtTitle.Get(), LanguageConfig::grade_title);
  screenkit::SetText(c->txtContent.Get(), LanguageConfig::grade_content);
  screenkit::SetText(c->txtNotNow.Get(), LanguageConfig::grade_notnow);
  screenkit::SetText(c->txtSubmit.Get(), LanguageConfig::grade_submit);
}

void GradeViewMediator::HandleNotification(const engine::Notification& /*notification*/) {
  Block(true);
  if (_isInit) return;
  _isInit = true;
  ShowStar();
}

void GradeViewMediator::OnClickStar(int index) {
  _tempIndex = index;
  ShowStar();
}

void GradeViewMediator::ShowStar() {
  auto* c = Component();
  if (!c) return;
  for (std::size_t i = 0; i < c->imgStars.size(); ++i) {
    engine::Image* star = c->imgStars[i].Get();
    // Lights each star up to the chosen one: an index of 2 lights stars 0, 1 and 2, which makes
    // three.
    screenkit::SetActive(star ? &star->GetGameObject() : nullptr,
                         static_cast<int>(i) <= _tempIndex);
  }
}

void GradeViewMediator::OnSubmit() {
  OnClose();
  // Counted from 0, index 3 is the fourth star. Fewer stars or an empty address open no page, yet
  // the rating is still recorded below.
  if (_tempIndex >= 3 && !GameGlobalData::GARDE_URL.empty())
    screenkit::OpenUrl(GameGlobalData::GARDE_URL);
  GameGlobalData::gradeGP = true;
}

void GradeViewMediator::OnNotNow() {
  OnClose();
}

void GradeViewMediator::OnClose() {
  UIViewManager::Instance().HideView<GradeView>();
  _isInit = false;
  Block(false);
}
