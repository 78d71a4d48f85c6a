/*
 * Handles presses on a locked place and draws its ring, level badge and lock. SetPlaceEnableClick
 * sets the lock state, the icon and the collider together, and OnMouseDownEvent reads that state
 * before it offers the video. The place never unlocks itself: a rewarded video passes the request
 * to the board. Missing child components are tolerated, so a layout may leave any of them out.
 */
#include "game/economy/PlaneMPlace.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/economy/IMergeBoard.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeManager.h"

namespace {
constexpr const char* kUnlockPlaceTag = "unlockPlace";
}

void PlaneMPlace::OnMouseDownEvent() {
  if (!IsLock) return;
  if (GameGlobalData::NewPlayerGuideIndex != -1) return;
  auto& ads = Tarnwick::AdManager::Instance();
  if (!ads.IsLoad(GameGlobalData::AD_VEDIO, kUnlockPlaceTag)) {
    ApplicationFacade::Instance().SendNotification(Mediators::TIP_VIEW_SHOW,
                                                   LanguageConfig::common_noVedio);
    return;
  }
  // The video can outlast the board, so the callback holds a Ref and asks it again instead of
  // keeping `this`.
  engine::Ref<PlaneMPlace> self(this);
  ads.ShowVideo(GameGlobalData::AD_VEDIO, kUnlockPlaceTag, [self](bool rewarded) {
    if (!rewarded) return;
    AnalyzeManager::Instance().UnlockPlaceVedio();
    AnalyzeManager::Instance().ShowVedio(kUnlockPlaceTag);
    // A place gone with its board has nothing left to unlock.
    if (PlaneMPlace* place = self.Get()) place->Board().UnlockPlaceByAD();
  });
}

void PlaneMPlace::OnSelected(std::any object) {
  // The pointer form of any_cast gives null for a payload that is not a bool, which then counts as
  // off instead of throwing.
  const bool* on = std::any_cast<bool>(&object);
  engine::Transform* ring = tranLine.Get();
  if (!ring) return;
  if (on && *on) {
    // A second "on" must not stack another endless pulse, and a killed one stops at any size
    // between 1 and 1.3, hence the reset to 1 before the new tween.
    engine::Tweens::Kill(*ring);
    ring->GetGameObject().SetActive(true);
    ring->SetLocalScale(engine::Vector3::One());
    engine::Tweens::Scale(*ring, 1.3f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
  } else {
    engine::Tweens::Kill(*ring);
    ring->GetGameObject().SetActive(false);
  }
}

bool PlaneMPlace::IsRingShown() const {
  engine::Transform* ring = tranLine.Get();
  return ring && ring->GetGameObject().ActiveSelf();
}

void PlaneMPlace::SetPlaceEnableClick(bool isEnable) {
  if (engine::BoxCollider2D* collider = placeBoxCollider2D.Get()) collider->SetEnabled(isEnable);
  if (engine::GameObject* lock = placeLockIcon.Get()) lock->SetActive(isEnable);
  IsLock = isEnable;
  if (engine::TextMesh* text = txtFreeOpen.Get()) text->SetText(LanguageConfig::main_freeopen);
}

void PlaneMPlace::SetLevel(int level) {
  // Kept before the text is looked up, so ShownLevel answers even on a layout without a badge. Any
  // negative becomes -1.
  _shownLevel = level < 0 ? -1 : level;
  engine::TextMesh* text = txtLevel.Get();
  if (!text) return;
  engine::Transform* badge = text->GetTransform().Parent();
  engine::GameObject& shown = badge ? badge->GetGameObject() : text->GetGameObject();
  shown.SetActive(level >= 0);
  if (level >= 0) text->SetText(std::to_string(level));
}
