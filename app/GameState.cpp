/*
 * Turns the running game's state into JSON, one writer per topic, and registers the writers with
 * engine::StateSnapshot under section names. A writer gets a json object by reference and assigns
 * its top-level keys there; the helpers further down return a json value that the daily writer
 * places under its own keys. The writers read the static game data directly, but go to a
 * singleton's Instance() only after HasInstance() says it exists. A part of the game that isn't
 * built therefore shows up as an empty list, zero, null or left-out keys, depending on the
 * section.
 */
#include "app/GameState.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/app/StateSnapshot.h"
#include "engine/base/Clock.h"
#include "engine/render/FrameDraws.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/Bullet.h"
#include "game/battle/BulletManager.h"
#include "game/battle/CubeManager.h"
#include "game/battle/GameItemMgr.h"
#include "game/battle/MarkerCubes.h"
#include "game/battle/Player.h"
#include "game/battle/PlayerManager.h"
#include "game/core/Condition.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeGift.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergePlaceMgr.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/GradeManager.h"
#include "game/rewards/LuckDrawProxy.h"
#include "game/rewards/SignInManager.h"
#include "game/rewards/VipManager.h"
#include "game/economy/wallet/WalletCommand.h"

namespace skymerge {
namespace {

using nlohmann::json;
using G = GameGlobalData;

// Copies the shared numbers and flags straight from the static game data, so it needs no instance
// check and works before the board or a battle exists.
void WriteValues(json& state) {
  state["values"] = {
      {"gold", G::gold},
      {"diamond", G::diamond},
      {"unlockID", G::unlockID},
      {"planeID", G::planeID},
      {"levelID", G::levelID},
      {"maxLevel", G::maxLevel},
      {"speedUpRate", G::speedUpRate},
      {"speedupTime", G::speedupTime},
      {"goldLevelFreeCount", G::goldLevelFreeCount},
      {"goldLevelAdsCount", G::goldLevelAdsCount},
      {"luckDrawFreeCount", G::luckDrawFreeCount},
      {"endlessLevelFreeCount", G::endlessLevelFreeCount},
      {"newPlayerGuideIndex", G::NewPlayerGuideIndex},
      {"isSound", G::isSound},
  };
}

// Fills two keys, the board's places and the boxes still waiting. Both start as empty arrays and
// are assigned at the end whatever was found, so a reader finds them even with no merge system,
// place manager or gift helper.
void WriteBoard(json& state) {
  json places = json::array();
  json pending = json::array();
  if (MergeSystem::HasInstance()) {
    MergeSystem& board = MergeSystem::Instance();
    if (MergePlaceMgr* placeMgr = board.placeMgr()) {
      for (MergePlace* place : placeMgr->GetPlaces()) {
        json entry = {{"index", place->index}, {"locked", place->IsLock}};
        // An empty place keeps just its index and locked flag; the absence of both "box" and
        // "aircraft" is what marks it as empty.
        if (MergeObject* object = place->GetTarget()) {
          // A gift is also a MergeObject, so it has to be tested for first: otherwise its id would
          // be written as an aircraft's. An entry gets either the box keys or the aircraft key,
          // never both.
          if (auto* gift = dynamic_cast<MergeGift*>(object)) {
            entry["box"] = gift->id;
            entry["boxAircraft"] = gift->targetID();
          } else {
            entry["aircraft"] = object->id;
          }
        }
        places.push_back(entry);
      }
    }
    if (MergeGiftMgr* gifts = board.giftMgr()) {
      if (auto* helper = gifts->GetHelper<PlaneMGiftHelper>()) {
        for (PlaneMGiftHelper::CacheWeight weight : helper->cacheList) {
          // The enum goes out as its number, in the order of the helper's cache list.
          pending.push_back(static_cast<int>(weight));
        }
      }
    }
  }
  state["board"] = places;
  state["pendingBoxes"] = pending;
}

void WriteBuffs(json& state) {
  json buffs = json::array();
  if (EarningBuffManager::HasInstance()) {
    for (const EarningBuff& buff : EarningBuffManager::Instance().buffs()) {
      buffs.push_back(
          {{"buff", buff.GetBuff()}, {"end", buff.GetOverTime()}, {"type", buff.GetType()}});
    }
  }
  state["earningBuffs"] = buffs;
}

// The battle as the player sees it: its phase, what lives and what is visible on screen
// (from the frame's draws), the running power-ups, the gun and the temporary wallet.
void WriteBattle(json& state) {
  // Indexed by the game type's number: 0 gives "level", 1 "gold", 2 "endless". The range check
  // below turns any other value into "unknown" instead of reading past the array, so a new game
  // type needs its name added here and the bound raised.
  static constexpr const char* kKinds[] = {"level", "gold", "endless"};
  const int kind = static_cast<int>(G::gameType);
  json battle = {{"running", G::inGame},
                 {"phase", BattlePhases::Name(BattlePhases::Current())},
                 {"kind", kind >= 0 && kind < 3 ? kKinds[kind] : "unknown"},
                 {"levelID", G::levelID},
                 {"level", G::actualLevelID()}};
  // Built once and used for every visibility question below, so all the visible counts describe
  // the same frame.
  const engine::FrameDraws frame = engine::FrameDraws::Build();
  // Gives 1 or 0 rather than a bool so that the result can be added to a counter.
  auto seen = [&frame](const engine::GameObject& object) {
    return frame.Visibility(object).Visible() ? 1 : 0;
  };
  int blocks = 0, blocksSeen = 0, bullets = 0, bulletsSeen = 0, pickups = 0, pickupsSeen = 0;
  if (CubeManager* cubes = BattleManagers::cubeMgr.get()) {
    for (CubeObject* cube : cubes->Cubes()) {
      // Cubes flagged dirty are left out of both counts, so the visible number can't exceed the
      // live one.
      if (cube->isDirty || dynamic_cast<MarkerCube*>(cube)) continue;  // markers are not blocks
      ++blocks;
      blocksSeen += seen(cube->GetGameObject());
    }
  }
  if (BulletManager::HasInstance()) {
    // Counts bullets of the SmallBullet type alone; a bullet must be neither dirty nor inactive in
    // the hierarchy.
    for (Bullet* bullet : BulletManager::Instance().Bullets(BulletType::SmallBullet)) {
      if (bullet->isDirty || !bullet->GetGameObject().ActiveInHierarchy()) continue;
      ++bullets;
      bulletsSeen += seen(bullet->GetGameObject());
    }
  }
  if (GameItemMgr* items = BattleManagers::itemMgr.get()) {
    for (GameItem* item : items->Items()) {
      if (!item->GetGameObject().ActiveInHierarchy()) continue;
      ++pickups;
      pickupsSeen += seen(item->GetGameObject());
    }
  }
  int aircraftSeen = 0;
  json powerUps = json::object();
  float fireInterval = 0;
  if (PlayerManager::HasInstance()) {
    PlayerManager& planes = PlayerManager::Instance();
    if (Player* leader = planes.GetLeaderObj()) {
      // The leader counts as seen only while a battle runs, whereas the fire interval is read
      // whenever there is a leader with a shooter and stays 0 otherwise.
      if (G::inGame) aircraftSeen = seen(leader->GetGameObject());
      if (leader->shooter()) fireInterval = leader->shooter()->distance();
    }
    for (const auto& [key, effect] : planes.ItemEffects()) {
      std::string name = key;  // the class's type name, less any length prefix
      // Cuts everything before the first character that isn't a digit: "12ExampleItem" becomes
      // "ExampleItem", and a name without a prefix stays whole. A key of digits alone would end up
      // empty, as find_first_not_of then returns npos and erase takes the whole string.
      name.erase(0, name.find_first_not_of("0123456789"));
      powerUps[name] = effect.timer.RemainingSeconds();
    }
  }
  battle["live"] = {{"blocks", blocks}, {"bullets", bullets}, {"pickups", pickups}};
  battle["visible"] = {{"aircraft", aircraftSeen},
                       {"blocks", blocksSeen},
                       {"bullets", bulletsSeen},
                       {"pickups", pickupsSeen}};
  battle["powerUps"] = powerUps;
  battle["fireInterval"] = fireInterval;
  battle["wallet"] = {
      {"gold", G::tempGold}, {"diamonds", G::tempDiamond}, {"boxes", G::tempPlaneGift.size()}};
  state["battle"] = battle;
}

void WriteScreens(json& state) {
  state["screens"] = UIViewManager::HasInstance() ? UIViewManager::Instance().ShownViewNames()
                                                  : std::vector<std::string>{};
  // The battle has no registration of its own: it is written with the "screens" section, under its
  // own key.
  WriteBattle(state);
}

// Unix seconds as a whole number, or null for "never" / "none".
json Stamp(double unixSeconds) {
  // Drops the fraction, so 1700000000.9 becomes 1700000000; zero and negative times become null.
  return unixSeconds > 0 ? json(static_cast<int64_t>(unixSeconds)) : json(nullptr);
}

json SignInState() {
  if (!SignInManager::HasInstance()) return nullptr;
  SignInManager& signIn = SignInManager::Instance();
  json lastDate = nullptr;
  // Without a claim time the date stays null, rather than showing the epoch's day. The date is
  // worked out with the clock's UTC offset, so it is the player's local day.
  if (signIn.signinTime > 0) {
    const engine::LocalTime t = engine::ToLocalTime(static_cast<int64_t>(signIn.signinTime),
                                                    engine::Clock::UtcOffsetSeconds());
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    lastDate = text;
  }
  return {{"dayIndex", signIn.signinDays},
          {"lastClaim", Stamp(signIn.signinTime)},
          {"lastClaimDate", lastDate},
          {"claimOpen", !signIn.IsSignIn()}};
}

// A count refilled by one every period while `refilling`, from the anchor on.
json Refill(int count, int cap, double anchor, int periodSeconds, bool refilling) {
  // Both times stay null when the count isn't refilling or has no anchor yet. With anchor 1000, a
  // period of 600 and the clock at 1300.7, the next refill is at 1600 and due in 300: the clock is
  // floored first so that the two numbers agree in whole seconds.
  json next = nullptr;
  json in = nullptr;
  if (refilling && anchor > 0) {
    const double at = anchor + periodSeconds;
    next = static_cast<int64_t>(at);
    in = static_cast<int64_t>(at - std::floor(engine::Clock::UnixSeconds()));
  }
  return {{"count", count}, {"cap", cap}, {"nextRefill", next}, {"refillIn", in}};
}

json VipState() {
  if (!VipManager::HasInstance()) return nullptr;
  const VipManager& vip = VipManager::Instance();
  return {{"level", vip.GetLv()}, {"videos", vip.GetProgress()}};
}

json AirdropState() {
  if (!AirdropManager::HasInstance()) return nullptr;
  const AirdropManager& airdrop = AirdropManager::Instance();
  // The time to the next crate is given only while one is pending; otherwise it is null, so a
  // stopped timer isn't mistaken for a countdown.
  return {
      {"unlocked", G::unlockID >= airdrop.openLv},
      {"nextCrateIn", airdrop.IsPending() ? json(airdrop.timer.RemainingSeconds()) : json(nullptr)},
      {"crateFlying", airdrop.flight.IsFlying()},
      {"rewardOpen", airdrop.isShow},
      {"crates", airdrop.times},
      {"lastKind", airdrop.lastAirDrop}};
}

json RatingState() {
  // Says only whether a store address is set, not what it is. The two prompt keys are added only
  // when the grade manager exists, so their absence differs from false.
  json state = {{"rated", G::gradeGP}, {"storeAddressSet", !G::GARDE_URL.empty()}};
  if (Tarnwick::GradeManager::HasInstance()) {
    const auto& grade = Tarnwick::GradeManager::Instance();
    state["goldLevelPromptDue"] = grade.isFirstFinishGoldLv == 1;
    state["endlessPromptDue"] = grade.isFirstFinishEndlessLv == 1;
  }
  return state;
}

void WriteDaily(json& state) {
  // Either proxy may be null; the checks below then pass false for refilling, which leaves the
  // refill times null while count and cap are still written.
  const GoldLevelProxy* gold = DailyFeatures::GoldLevel();
  const LuckDrawProxy* wheel = DailyFeatures::LuckDraw();
  state["daily"] = {
      {"signIn", SignInState()},
      {"goldTickets", Refill(G::goldLevelFreeCount, GoldLevelProxy::kCap, G::goldLevelRefreshTime,
                             GoldLevelProxy::kPeriodSeconds, gold && gold->IsTimeKeeping())},
      {"wheelSpins",
       Refill(G::luckDrawFreeCount, Condition::LUCK_DRAW_FREE_COUNT, G::luckDrawRefreshTime,
              Condition::LUCK_DRAW_TIME, wheel && wheel->IsTimeKeeping())},
      {"vip", VipState()},
      {"airdrop", AirdropState()},
      {"rating", RatingState()},
  };
}

// Gold and diamonds already in the wallet whose coins have not landed on the counter.
void WriteCoinFlights(json& state) {
  state["coinFlights"] = {{"gold", WalletCommand::GoldInFlight()},
                          {"diamonds", WalletCommand::DiamondInFlight()}};
}

}  // namespace

// The names given here are section names and need not match the JSON keys: "buffs" writes
// "earningBuffs", "board" also writes "pendingBoxes", and "screens" also writes "battle".
void RegisterGameState() {
  engine::StateSnapshot::Register("values", WriteValues);
  engine::StateSnapshot::Register("board", WriteBoard);
  engine::StateSnapshot::Register("buffs", WriteBuffs);
  engine::StateSnapshot::Register("screens", WriteScreens);
  engine::StateSnapshot::Register("daily", WriteDaily);
  engine::StateSnapshot::Register("coinFlights", WriteCoinFlights);
}

}  // namespace skymerge
