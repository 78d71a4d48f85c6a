/*
 * Shows what a battle earned and pays it out once, plain or multiplied by a video. An init
 * notification copies the temporary wallet into dic, and both the cells on screen and the later
 * payment read dic, so the two cannot drift apart. The plain button goes straight to Claim; the
 * video buttons go through ShowVideo and AdCallback first. Claim pays, removes the saved offer and
 * leaves through Exit, which clears _isInit. That flag guards every way into a claim, so the first
 * one wins.
 */
#include "game/battle/screens/ResultViewMediator.h"

#include <algorithm>
#include <cmath>

#include "engine/mvc/Notification.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/UnclaimedResult.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/ResultView.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/SaveScope.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/DorvoAnalyticsLiteSDK.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;
namespace U = HomeScreenUtils;

constexpr const char* kTag3 = "result3";
constexpr const char* kTag6 = "result6";

using screenkit::SetActive;

// Only x and y are replaced; the cell keeps its own depth.
void PlaceAt(engine::GameObject* cell, float x, float y) {
  if (!cell) return;
  engine::Transform& tran = cell->GetTransform();
  tran.SetLocalPosition({x, y, tran.LocalPosition().z});
}

// With the default rounding mode halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4".
std::string Whole(double value) {
  return std::to_string(static_cast<long long>(std::nearbyint(value)));
}

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}
}  // namespace

ResultViewMediator::ResultViewMediator(ResultView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> ResultViewMediator::ListNotificationInterests() const {
  return {Mediators::RESULT_VIEW_INIT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

// These handlers capture this and are removed again in OnRemove. The captions set here do not
// depend on the battle, so they need no refresh on init.
void ResultViewMediator::OnRegister() {
  ResultViewComponent* c = Component();
  if (!c) return;
  screenkit::Bind(
      c->btnReward.Get(), [this] { ClickReward(); }, true);
  screenkit::Bind(
      c->btnReward3.Get(), [this] { ClickReward3(); }, true);
  screenkit::Bind(
      c->btnReward6.Get(), [this] { ClickReward6(); }, true);
  SetText(c->txtGet.Get(), LanguageConfig::common_getReward);
  SetText(c->txtNewDistance.Get(), LanguageConfig::result_new_distance);
}

void ResultViewMediator::OnRemove() {
  ResultViewComponent* c = Component();
  if (!c) return;
  screenkit::ClearClicks(c->btnReward.Get());
  screenkit::ClearClicks(c->btnReward3.Get());
  screenkit::ClearClicks(c->btnReward6.Get());
}

// The order inside each case matters. isPass comes first because InitRewardDic leaves out rewards
// of a failed level, _isInit must be true and dic filled before ShowReward refreshes the video
// buttons, and InitComponent hides what the later steps turn on again. Endless and gold runs count
// as passed; only a normal level reads the notification's body.
void ResultViewMediator::HandleNotification(const engine::Notification& n) {
  ResultViewComponent* c = Component();
  if (!c) return;
  if (n.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    RefreshAdState();
    return;
  }
  if (n.Name() != Mediators::RESULT_VIEW_INIT) return;
  G::isCanPause = false;
  switch (G::gameType) {
    case LevelType::Endless:
      isPass = true;
      _isInit = true;
      InitComponent();
      InitRewardDic();
      ShowReward();
      SetText(c->detailText.Get(), "");
      SetActive(c->objDistance.Get(), true);
      SetDistance(G::curlevelProgress);
      SetBestDistance(G::curlevelProgress);
      break;
    case LevelType::Gold:
      isPass = true;
      _isInit = true;
      InitComponent();
      SetGoldLevelTip();
      InitRewardDic();
      ShowReward();
      SetActive(c->objDistance.Get(), false);
      break;
    case LevelType::Level:
      isPass = n.BodyAs<bool>();
      _isInit = true;
      InitComponent();
      SetLevelTip();
      InitRewardDic();
      ShowReward();
      SetActive(c->objDistance.Get(), false);
      break;
  }
  // A battle's own result (not one offered again at a start, already saved).
  if (G::inGame) SaveOpenResult();
}

void ResultViewMediator::SaveOpenResult() const {
  // What InitRewardDic shows, from the same temporary wallet.
  UnclaimedResult::OfBattle(isPass).SaveOpen();
}

void ResultViewMediator::Claim(int times) {
  // The pay, the boxes, the level's end (saved on the way home) and the offer's removal:
  // one commit, so a kill leaves the claim done or still offered.
  SaveScope scope;
  GetReward(times);
  UnclaimedResult::ClearSaved();
  Exit();
}

// Brings the popup back to a blank state, since the same layout serves every battle. The row's
// height is taken from the gold cell and applied to all three, and later placements move the cells
// in x only. Without a gold cell the height is 0.
void ResultViewMediator::InitComponent() {
  ResultViewComponent* c = Component();
  if (!c) return;
  _cellY = c->gold ? c->gold->GetTransform().LocalPosition().y : 0;
  for (engine::GameObject* cell : {c->gold.Get(), c->diamond.Get(), c->box.Get()}) {
    SetActive(cell, false);
    PlaceAt(cell, 0, _cellY);
  }
  SetActive(c->btnReward3.Get(), false);
  SetActive(c->detailText.Get(), false);
  SetActive(c->btnReward6.Get(), false);
}

// Names the level just played, counted from 1. For index 4, a pass has raised levelID to 5 and a
// failure has left it at 4, and both show 5. Beyond the table, maxLevel is added on top.
void ResultViewMediator::SetLevelTip() {
  ResultViewComponent* c = Component();
  if (!c) return;
  // A pass has already moved levelID on to the next level.
  int level = isPass ? G::levelID : G::levelID + 1;
  if (GameDataHelper::Instance().IsMaxCurLevel()) level += G::maxLevel;
  SetText(c->txtTitle.Get(),
          GameUtils::Format(LanguageConfig::result_title, {std::to_string(level)}));
  // The threshold matches IsSixTimes, so the hint names the same multiple as the button that is
  // offered.
  if (isPass) {
    SetText(c->detailText.Get(), G::battleEndTimes >= 5 ? LanguageConfig::result_detail_gold6
                                                        : LanguageConfig::result_detail_gold);
  } else {
    SetText(c->detailText.Get(), LanguageConfig::result_detail);
  }
}

void ResultViewMediator::SetGoldLevelTip() {
  ResultViewComponent* c = Component();
  if (!c) return;
  SetText(c->txtTitle.Get(), LanguageConfig::result_title_gold);
  SetText(c->detailText.Get(), "");
}

void ResultViewMediator::SetDistance(float distance) {
  if (ResultViewComponent* c = Component()) {
    SetText(c->txtTitle.Get(), GameUtils::Format("{0}KM", {Whole(distance)}));
  }
}

// The effect depends on this run's distance, while the texts use the stored best from
// GameDataHelper.
void ResultViewMediator::SetBestDistance(float distance) {
  ResultViewComponent* c = Component();
  if (!c) return;
  // A new record: raised already when the run's result was saved, or beaten now.
  SetActive(c->objDistanceEff.Get(), G::endlessNewBest || G::endlessBestDistance < distance);
  const float best = GameDataHelper::Instance().GetEndlessBestDistance();
  SetText(c->txtBestDistance.Get(),
          GameUtils::Format(LanguageConfig::result_best_distance, {Whole(best)}));
  int rate = 100;
  // Takes the first row whose distance reaches the best, so the rows must be in ascending order.
  // With rows 100 at 20 and 500 at 60, a best of 300 gives 60; a best beyond the last row keeps
  // 100.
  for (const EndlessBestDistanceStruct& row : G::endlessBestJson) {
    if (row.Distance >= best) {
      rate = row.Rate;
      break;
    }
  }
  SetText(c->txtBestTip.Get(),
          GameUtils::Format(LanguageConfig::result_best_distance_tip,
                            {"<color=#1864ab>" + std::to_string(rate) + "</color>"}));
}

// The sixfold claim exists for normal levels only, once at least five battle ends have been
// counted.
bool ResultViewMediator::IsSixTimes() const {
  return G::gameType == LevelType::Level && G::battleEndTimes >= 5;
}

// Does nothing before the first init or when there is nothing to multiply. One of the two video
// buttons is shown, whether or not its video is loaded; the other stays as InitComponent left it,
// hidden.
void ResultViewMediator::RefreshAdState() {
  ResultViewComponent* c = Component();
  if (!c || !_isInit || dic.empty()) return;
  if (IsSixTimes()) {
    SetActive(c->btnReward6.Get(), true);
    const bool loaded = screenkit::IsVideoLoaded(kTag6);
    screenkit::SetVideoButton(c->btnReward6.Get(), c->AdText6.Get(), c->txtAdsAni6.Get(), loaded,
                              LanguageConfig::common_getReward6);
    SetActive(c->detailText.Get(), loaded);
  } else {
    SetActive(c->btnReward3.Get(), true);
    const bool loaded = screenkit::IsVideoLoaded(kTag3);
    screenkit::SetVideoButton(c->btnReward3.Get(), c->AdText.Get(), c->txtAdsAni.Get(), loaded,
                              LanguageConfig::common_getReward3);
    // The hint asks for the video: it shows exactly when one is offered.
    SetActive(c->detailText.Get(), loaded);
  }
}

// The order of insertion is the order of the cells from left to right. A failed level keeps its
// gold but neither lists nor pays diamonds and boxes, and empty amounts get no entry, so the count
// here decides the spacing.
void ResultViewMediator::InitRewardDic() {
  dic.clear();
  if (G::tempGold > 0) dic.emplace_back("gold", G::tempGold);
  if (G::tempDiamond > 0 && isPass) dic.emplace_back("diamond", G::tempDiamond);
  if (!G::tempPlaneGift.empty() && isPass) {
    dic.emplace_back("box", static_cast<double>(G::tempPlaneGift.size()));
  }
}

void ResultViewMediator::ShowReward() {
  ResultViewComponent* c = Component();
  if (!c) return;
  const std::size_t count = dic.size();
  float x = 0;
  float step = 0;
  // Centres the cells around 0: two stand at -130 and 130, three at -230, 0 and 230. A single cell
  // keeps x = 0 with no step.
  if (count == 2) {
    x = -130;
    step = 260;
  } else if (count == 3) {
    x = -230;
    step = 230;
  }
  // An empty result still shows a gold cell with 0. It returns before the refresh, so neither the
  // video buttons nor the hint appear, and only the plain claim is left.
  if (dic.empty()) {
    SetActive(c->gold.Get(), true);
    PlaceAt(c->gold.Get(), 0, _cellY);
    SetText(c->goldText.Get(), "0");
    return;
  }
  RefreshAdState();
  for (const auto& [key, amount] : dic) {
    engine::GameObject* cell = nullptr;
    if (key == "gold") {
      cell = c->gold.Get();
      SetText(c->goldText.Get(), GameUtils::DoubleToUnit3(amount));
    } else if (key == "diamond") {
      cell = c->diamond.Get();
      SetText(c->diamondText.Get(), GameUtils::DoubleToUnit3(amount));
    } else {
      cell = c->box.Get();
      SetText(c->boxText.Get(), std::to_string(static_cast<long long>(amount)));
    }
    SetActive(cell, true);
    PlaceAt(cell, x, _cellY);
    x += step;
  }
}

void ResultViewMediator::GetReward(int times) {
  // Exactly what the screen shows, times the claim: nothing collected after it opened.
  double gold = 0, diamonds = 0;
  std::size_t boxes = 0;
  for (const auto& [key, amount] : dic) {
    if (key == "gold") {
      gold = amount;
    } else if (key == "diamond") {
      diamonds = amount;
    } else {
      boxes = static_cast<std::size_t>(amount);
    }
  }
  if (gold > 0) U::Send(Commands::COIN_ADD_ANIM, times * gold);
  if (diamonds > 0) {
    U::Send(Commands::DIAMOND_UPDATE_ANIM,
            CoinAnimArg{static_cast<double>(times) * diamonds, {0, 0, 0}});
  }
  if (boxes > 0) {
    // The boxes are copied before the list is cleared and refilled: boxes 7 and 9 claimed three
    // times become 7, 9, 7, 9, 7, 9. The std::min keeps the copy in range should the list have
    // become shorter than the count shown.
    const std::vector<int> once(G::tempPlaneGift.begin(),
                                G::tempPlaneGift.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                               boxes, G::tempPlaneGift.size())));
    G::tempPlaneGift.clear();
    for (int i = 0; i < times; ++i) {
      G::tempPlaneGift.insert(G::tempPlaneGift.end(), once.begin(), once.end());
    }
    // The command carries no body, so the multiplied list has to be in GameGlobalData before it is
    // sent.
    U::Send(Commands::PLANE_GIFT_ADD);
  }
  // Runs on every claim, so boxes that a failed level did not list are dropped as well.
  G::tempPlaneGift.clear();
}

// Closes the offer before the main-screen command goes out, so a click or video result arriving
// from then on finds _isInit false. The multiple returns to its default of 3 for the next result.
void ResultViewMediator::Exit() {
  U::HideView("ResultView");
  _isInit = false;
  rewardTimes = 3;
  if (ResultViewComponent* c = Component()) {
    screenkit::StopDots(c->txtAdsAni.Get());
    screenkit::StopDots(c->txtAdsAni6.Get());
  }
  U::Send(Commands::GAME_MAIN);
}

// Call it before Claim: the amounts come straight from the temporary wallet, and GetReward empties
// the box list. The amounts reported are the collected ones, not multiplied; the multiple shows in
// which event is chosen.
void ResultViewMediator::SendRewardAnalytics(int times) const {
  AnalyzeManager& analyze = AnalyzeManager::Instance();
  const int id = G::levelID + 1;
  const int diamonds = static_cast<int>(G::tempDiamond);
  const int boxes = static_cast<int>(G::tempPlaneGift.size());
  if (times == 1) {
    analyze.ResultReward(id, isPass, diamonds, boxes);
  } else if (times == 3) {
    analyze.ResultRewardFor3(id, isPass, diamonds, boxes);
  } else {
    analyze.ResultRewardFor6(id, isPass, diamonds, boxes);
  }
}

void ResultViewMediator::ClickReward() {
  // Exit clears _isInit: a second press in the same frame pays nothing more.
  if (!_isInit) return;
  switch (G::gameType) {
    case LevelType::Gold:
      AnalyzeManager::Instance().GoldBattleResult();
      break;
    case LevelType::Level:
      // Reported before the claim below, while the box list is still filled.
      SendRewardAnalytics(1);
      break;
    case LevelType::Endless:
      AnalyzeManager::Instance().SpaceResultReward();
      break;
  }
  Claim(1);
}

void ResultViewMediator::ShowVideo(const char* tag) {
  // A video can outlast this mediator, so the callback checks the token first and reaches for this
  // only while it is alive.
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo(tag, [this, alive](bool reward) {
    if (!alive.expired()) AdCallback(reward);
  });
}

// Without a loaded video the press only shows a message, and the result stays open for another
// claim. The event is sent either way and records which case it was.
void ResultViewMediator::ClickReward3() {
  if (!_isInit) return;
  const bool loaded = screenkit::IsVideoLoaded(kTag3);
  if (loaded) {
    rewardTimes = 3;
    ShowVideo(kTag3);
  } else {
    screenkit::Toast(LanguageConfig::common_noVedio);
  }
  DorvoAnalyticsLiteSDK::sendEvent("[ResultView] ClickReward3 ,start ads",
                                   std::string("isAdLoad") + TrueFalse(loaded));
}

void ResultViewMediator::ClickReward6() {
  if (!_isInit) return;
  const bool loaded = screenkit::IsVideoLoaded(kTag6);
  if (loaded) {
    rewardTimes = 6;
    // The count starts over when the video starts, not when it pays. IsSixTimes is false from here
    // on, so rewardTimes has to carry the 6 to AdCallback.
    G::battleEndTimes = 0;
    ShowVideo(kTag6);
  } else {
    screenkit::Toast(LanguageConfig::common_noVedio);
  }
  DorvoAnalyticsLiteSDK::sendEvent("[ResultView] ClickReward3 ,start ads",
                                   std::string("isAdLoad") + TrueFalse(loaded));
}

// A video without reward leaves the result open, so the player can still take the plain claim or
// try again. The event is sent before that check and therefore covers unrewarded and late
// callbacks too.
void ResultViewMediator::AdCallback(bool isReward) {
  DorvoAnalyticsLiteSDK::sendEvent("[ResultView] ClickReward3 ,AdCallback ",
                                   std::string("isReward") + TrueFalse(isReward));
  // A result that was already claimed (or a late second callback) pays nothing.
  if (!isReward || !_isInit) return;
  int times = 3;
  switch (G::gameType) {
    case LevelType::Gold:
      AnalyzeManager::Instance().GoldBattleResultFor3();
      break;
    case LevelType::Endless:
      AnalyzeManager::Instance().SpaceResultFor3();
      break;
    case LevelType::Level:
      // Only normal levels can have chosen 6; gold and endless results keep the 3 set above,
      // whatever rewardTimes holds.
      times = rewardTimes;
      SendRewardAnalytics(times);
      break;
  }
  // The tag is worked out from the multiple, so the report names the video that was shown: 3 gives
  // the first tag, 6 the second.
  AnalyzeManager::Instance().ShowVedio(times == 3 ? kTag3 : kTag6);
  Claim(times);
}
