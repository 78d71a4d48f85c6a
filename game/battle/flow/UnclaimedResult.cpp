#include "game/battle/flow/UnclaimedResult.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/SavedKeys.h"
#include "game/core/startup/GameManager.h"
#include "game/core/ui/UIViewManager.h"

namespace {

using G = GameGlobalData;

const std::string kKind = "BattleResultKind";
const std::string kPassed = "BattleResultPassed";
const std::string kGold = "BattleResultGold";
const std::string kDiamonds = "BattleResultDiamonds";
const std::string kBoxes = "BattleResultBoxes";
const std::string kDistance = "BattleResultDistance";
const std::string* const kKeys[] = {&kKind, &kPassed, &kGold, &kDiamonds, &kBoxes, &kDistance};

// After the home screen is up and the offline check has run (0.2 s after a return).
constexpr float kOfferDelaySeconds = 0.3f;

engine::KeyValueStore& Store() {
  return engine::KeyValueStore::Shared();
}

}  // namespace

UnclaimedResult UnclaimedResult::OfBattle(bool isPass) {
  UnclaimedResult out;
  out.kind = G::gameType;
  out.isPass = isPass;
  out.gold = std::max(0.0, G::tempGold);
  if (isPass) {
    out.diamonds = std::max(0.0f, static_cast<float>(G::tempDiamond));
    out.boxes = static_cast<int>(G::tempPlaneGift.size());
  }
  out.distance = G::curlevelProgress;
  return out;
}

void UnclaimedResult::SaveOpen() const {
  SaveScope scope;
  engine::KeyValueStore& store = Store();
  store.SetInt(kKind, static_cast<int>(kind));
  store.SetInt(kPassed, isPass ? 1 : 0);
  store.SetString(kGold, GameUtils::RoundTripText(gold));
  store.SetFloat(kDiamonds, diamonds);
  store.SetInt(kBoxes, boxes);
  store.SetFloat(kDistance, distance);
  if (GameManager* manager = GameManager::Find()) manager->SaveProgress();
}

std::optional<UnclaimedResult> UnclaimedResult::ReadSaved() {
  engine::KeyValueStore& store = Store();
  if (std::none_of(std::begin(kKeys), std::end(kKeys),
                   [&store](const std::string* key) { return store.HasKey(*key); })) {
    return std::nullopt;
  }
  UnclaimedResult out;
  out.isPass = savedkeys::ReadBool(kPassed);
  out.gold = savedkeys::ReadNumberText(kGold);
  out.diamonds = savedkeys::ReadFloat(kDiamonds);
  out.boxes = savedkeys::ReadInt(kBoxes);
  out.distance = savedkeys::ReadFloat(kDistance);
  if (!store.HasKey(kKind)) {
    engine::Log::Error("UnclaimedResult: a saved result without \"" + kKind +
                       "\"; no result offered");
    return std::nullopt;
  }
  const int kind = store.GetInt(kKind, -1);
  if (!savedkeys::IsValid(kKind, kind)) {
    engine::Log::Error("UnclaimedResult: saved \"" + kKind + "\" " + std::to_string(kind) +
                       " is no battle kind; no result offered");
    return std::nullopt;
  }
  out.kind = static_cast<LevelType>(kind);
  return out;
}

void UnclaimedResult::ClearSaved() {
  engine::KeyValueStore& store = Store();
  for (const std::string* key : kKeys) store.DeleteKey(*key);
}

void UnclaimedResult::OfferSavedAtStart() {
  engine::Timers::Current().After(kOfferDelaySeconds, [] {
    // A battle started meanwhile has its own result to come.
    if (G::inGame) return;
    const std::optional<UnclaimedResult> saved = ReadSaved();
    if (!saved) return;
    // Nothing to pay (a failure pays only its gold): nothing to offer.
    if (saved->gold <= 0 && !(saved->isPass && (saved->diamonds > 0 || saved->boxes > 0))) return;
    G::gameType = saved->kind;
    G::tempGold = saved->gold;
    G::tempDiamond = saved->diamonds;
    G::tempPlaneGift.assign(static_cast<std::size_t>(saved->boxes), 0);
    G::curlevelProgress = saved->distance;
    UIViewManager::Instance().ShowViewNamed("ResultView", nullptr);
    ApplicationFacade::Instance().SendNotification(Mediators::RESULT_VIEW_INIT, saved->isPass);
  });
}
