/*
 * Runs the tutorial as a small state machine whose progress is the shared NewPlayerGuideIndex. A
 * show request draws the step at that index, and a press on the step's target hides the target
 * and, in the buy and start steps, sends a request on. The finish notification then stops the
 * finger and mask, moves the index and hides the screen. The next step does not appear by itself:
 * it waits for another show request.
 */
#include "game/economy/popups/NewPlayerGuideViewMediator.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/popups/NewPlayerGuideView.h"
#include "game/economy/popups/NewPlayerGuideViewComponent.h"

namespace {
constexpr float kFingerRise = 25;
constexpr float kFingerSeconds = 0.4f;
constexpr int kMergeStep = static_cast<int>(GuideIndexType::MergePlane);
}  // namespace

NewPlayerGuideViewMediator::NewPlayerGuideViewMediator(NewPlayerGuideView& view)
    : ScreenMediator(NAME, view) {}

std::vector<std::string> NewPlayerGuideViewMediator::ListNotificationInterests() const {
  return {Mediators::NEWPLAYERGUIDE_VIEW_SHOW, Mediators::NEWPLAYERGUIDE_FINISH};
}

void NewPlayerGuideViewMediator::OnRegister() {
  NewPlayerGuideViewComponent* c = Component();
  if (!c) return;
  if (c->txt_tip1) c->txt_tip1->SetText(LanguageConfig::guide_detail1);
  if (c->txt_tip2) c->txt_tip2->SetText(LanguageConfig::guide_detail2);
  if (c->txt_tip3) c->txt_tip3->SetText(LanguageConfig::guide_detail3);
  for (std::size_t i = 0; i < c->GuideDownCustomEventHandler.size(); ++i) {
    if (auto& target = c->GuideDownCustomEventHandler[i]) {
      const int index = static_cast<int>(i);
      // The lambda holds its own copy of the step, because the loop counter is gone by the time of
      // a press.
      target->ActionPointerDown = [this, index](engine::PointerEventData&) { OnGuideDown(index); };
    }
  }
}

void NewPlayerGuideViewMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.Name() == Mediators::NEWPLAYERGUIDE_VIEW_SHOW) {
    ShowGuide();
    return;
  }
  // The finished step, as the enum or as a plain number.
  int step = -1;
  if (const auto* type = notification.BodyIf<GuideIndexType>()) {
    step = static_cast<int>(*type);
  } else if (auto number = notification.BodyNumber<int>()) {
    step = *number;
  } else {
    engine::Log::Error("NEWPLAYERGUIDE_FINISH without a step");
    return;
  }
  FinishGuide(step);
}

void NewPlayerGuideViewMediator::ShowGuide() {
  auto* view = GetView();
  NewPlayerGuideViewComponent* c = Component();
  if (!view || !c) return;
  for (auto& panel : c->GuideObjects) {
    if (panel) panel->SetActive(false);
  }
  const int i = GameGlobalData::NewPlayerGuideIndex;
  // An index with no press target ends the tutorial. The finished state, -1, fails this test as
  // well, so a late show request just hides the screen again.
  if (i < 0 || i >= static_cast<int>(c->GuideDownCustomEventHandler.size())) {
    GameGlobalData::NewPlayerGuideIndex = -1;
    UIViewManager::Instance().HideView<NewPlayerGuideView>();
    return;
  }
  if (i < static_cast<int>(c->FingerIconTransforms.size())) {
    if (engine::Transform* finger = c->FingerIconTransforms[i].Get()) {
      // The earlier endless bounce has to go first, or it would keep moving the finger away from
      // the position set below and compete with the new one.
      engine::Tweens::Kill(*finger);
      const float y = FingerRestY(i, *finger);
      finger->SetLocalPosition({finger->LocalPosition().x, y, finger->LocalPosition().z});
      if (i != kMergeStep) {
        // With rest at y 40 the finger swings between 40 and 65, taking 0.4 s each way, until it
        // is killed.
        engine::Tweens::LocalMoveY(*finger, y + kFingerRise, kFingerSeconds)
            .SetLoops(-1, engine::LoopType::Yoyo);
      }
    }
  }
  view->HoldSpriteMark(i != kMergeStep);
  // Only this step's target takes a press (one pressed in an earlier showing comes back).
  for (std::size_t k = 0; k < c->GuideDownCustomEventHandler.size(); ++k) {
    if (auto& target = c->GuideDownCustomEventHandler[k]) {
      target->GetGameObject().SetActive(static_cast<int>(k) == i);
    }
  }
  if (i < static_cast<int>(c->GuideObjects.size()) && c->GuideObjects[i]) {
    c->GuideObjects[i]->SetActive(true);
  }
  if (c->GuideMaskComponent) c->GuideMaskComponent->StartGuide(i);
}

void NewPlayerGuideViewMediator::OnGuideDown(int index) {
  NewPlayerGuideViewComponent* c = Component();
  // A press left over from another step is dropped here. The index was taken from this same target
  // list in OnRegister, so it can be used on it directly.
  if (!c || index != GameGlobalData::NewPlayerGuideIndex) return;
  // The target goes off before anything is sent: if a receiver showed the guide again at once,
  // hiding it afterwards would switch off the fresh target.
  if (auto& target = c->GuideDownCustomEventHandler[index])
    target->GetGameObject().SetActive(false);
  // The merge step sends nothing on a press; it ends when its finish notification arrives.
  if (index == static_cast<int>(GuideIndexType::BuyPlane)) {
    SendNotification(Mediators::NEWPLAYERGUIDE_INDEXBUY);
  } else if (index == static_cast<int>(GuideIndexType::StartGame)) {
    SendNotification(Mediators::NEWPLAYERGUIDE_INDEXSTARTGAME);
  }
}

void NewPlayerGuideViewMediator::KillFingers() {
  NewPlayerGuideViewComponent* c = Component();
  if (!c) return;
  for (std::size_t i = 0; i < c->FingerIconTransforms.size(); ++i) {
    engine::Transform* finger = c->FingerIconTransforms[i].Get();
    if (!finger) continue;
    engine::Tweens::Kill(*finger);
    // Back to rest, so a later bounce does not start from mid-air.
    const float y = FingerRestY(static_cast<int>(i), *finger);
    finger->SetLocalPosition({finger->LocalPosition().x, y, finger->LocalPosition().z});
  }
}

// Records a finger's local y on the first request and returns that same value from then on, so a
// finger caught in mid-bounce cannot shift its own rest position. The first request must therefore
// come before any bounce, as it does in ShowGuide. The index must not be negative; asking for 2
// first grows the list to three entries and leaves 0 and 1 unrecorded.
float NewPlayerGuideViewMediator::FingerRestY(int index, const engine::Transform& finger) {
  if (index >= static_cast<int>(_fingerRestY.size())) _fingerRestY.resize(index + 1);
  if (!_fingerRestY[index]) _fingerRestY[index] = finger.LocalPosition().y;
  return *_fingerRestY[index];
}

void NewPlayerGuideViewMediator::FinishGuide(int index) {
  if (index < static_cast<int>(GuideIndexType::BuyPlane) ||
      index > static_cast<int>(GuideIndexType::StartGame)) {
    engine::Log::Error("NEWPLAYERGUIDE_FINISH: no step " + std::to_string(index));
    return;
  }
  // A finish for another step than the current one must not move the tutorial.
  if (index != GameGlobalData::NewPlayerGuideIndex) {
    // A repeated finish ends up here too: after step 0 the index is 1, so a second 0 no longer
    // matches.
    engine::Log::Warning("NEWPLAYERGUIDE_FINISH: step " + std::to_string(index) +
                         " is not the current step " +
                         std::to_string(GameGlobalData::NewPlayerGuideIndex) + "; ignored");
    return;
  }
  auto* view = GetView();
  NewPlayerGuideViewComponent* c = Component();
  if (!view || !c) return;
  KillFingers();
  if (index >= 0 && index < static_cast<int>(c->GuideObjects.size()) && c->GuideObjects[index]) {
    c->GuideObjects[index]->SetActive(false);
  }
  view->HoldSpriteMark(false);
  if (c->GuideMaskComponent) c->GuideMaskComponent->StopGuide();
  // Steps go 0 to 1, 1 to 2, and 2 to -1. The index moves before the screen is hidden, so code
  // that reacts to the hiding already reads the new step.
  GameGlobalData::NewPlayerGuideIndex =
      index == static_cast<int>(GuideIndexType::StartGame) ? -1 : index + 1;
  UIViewManager::Instance().HideView<NewPlayerGuideView>();
}
