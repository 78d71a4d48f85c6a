/*
 * Turns game events into named analytics records and sends them through AnalyzeSdk. Most methods
 * only choose a name and their own values; Send puts the common values in front and feeds both
 * channels. Battle failures, level progress and play time take their own paths, because their
 * channels get different calls or content. The common values and the level are read from
 * GameGlobalData at the moment of sending, so an event should be sent before the state it
 * describes moves on. The play-time uploads also write back: they reset the counters they report.
 */
#include "game/services/AnalyzeManager.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"
#include "game/services/AnalyzeSdk.h"

using Tarnwick::AnalyzeSdk;

namespace {
std::string Text(int value) {
  return std::to_string(value);
}
}  // namespace

// Built anew for each event. Gold and diamond go out as shortened unit texts, not as exact
// numbers.
AnalyzeDic AnalyzeManager::GetCommon(bool temp) {
  (void)temp;
  return {{"gold", GameUtils::DoubleToUnit3(GameGlobalData::gold)},
          {"diamond", GameUtils::FloatToUnit(GameGlobalData::diamond)},
          {"level", Text(GetCurLv())}};
}

int AnalyzeManager::GetCurLv() {
  // levelID counts from zero: 0 is reported as level 1.
  return GameGlobalData::levelID + 1;
}

std::vector<std::string> AnalyzeManager::ParseList(const AnalyzeDic& dic) {
  std::vector<std::string> list;
  list.reserve(dic.size());
  // The pair {"path", "shop"} becomes "path@shop". Nothing is escaped, so an "@" inside a value
  // stays as it is.
  for (const auto& [key, value] : dic) list.push_back(key + "@" + value);
  return list;
}

double AnalyzeManager::PlayClockNow() {
  return engine::Clock::MonotonicSeconds();
}

void AnalyzeManager::Send(const std::string& name, const AnalyzeDic& values) {
  // Both channels are fed from this one list, so they report the same gold, diamond and level for
  // an event.
  AnalyzeDic d = GetCommon(false);
  d.insert(d.end(), values.begin(), values.end());
  AnalyzeSdk::Instance().OnEventByArgs(name, ParseList(d));
  AnalyzeSdk::Instance().FireBaseOnEvent(name, d);
}

void AnalyzeManager::AirdropClick() {
  Send("AirdropClick");
}
void AnalyzeManager::AirdropReward(int id) {
  Send("AirdropReward", {{"AirdropId", Text(id)}});
}
void AnalyzeManager::ShowVedio(const std::string& path) {
  Send("ShowVedio", {{"path", path}});
}
void AnalyzeManager::ShowVedioByNewGuide(const std::string& path) {
  // The event name sent differs from the method name here, and in FirstMergePlane too; reports
  // must be searched by the sent text.
  Send("ShowVedioNewGuide", {{"path", path}});
}
void AnalyzeManager::FirstMergePlane() {
  Send("MergePlaneNewGuide");
}
void AnalyzeManager::UnLockNewPlane(int id) {
  Send("UnLockNewPlane", {{"newPlaneId", Text(id)}});
}
void AnalyzeManager::ShopBuyByGold(int id) {
  Send("ShopBuyByGold", {{"shopId", Text(id)}});
}
void AnalyzeManager::ShopBuyByADS(int id) {
  Send("ShopBuyByADS", {{"shopId", Text(id)}});
}
void AnalyzeManager::ShopBuyByDiamond(int id) {
  Send("ShopBuyByDiamond", {{"shopId", Text(id)}});
}
void AnalyzeManager::Offline() {
  Send("Offline");
}
void AnalyzeManager::OfflineOf3() {
  Send("OfflineOf3");
}
void AnalyzeManager::SpeedUpDiamond() {
  Send("SpeedUpDiamond");
}
void AnalyzeManager::SpeedUpADS() {
  Send("SpeedUpADS");
}
void AnalyzeManager::SelectPlane(int id) {
  Send("SelectPlane", {{"planeId", Text(id)}});
}
void AnalyzeManager::NormalBattleEnter(int id) {
  Send("NormalBattleEnter", {{"lv", Text(id)}});
}
void AnalyzeManager::NormalBattleRevive(int id) {
  Send("NormalBattleRevive", {{"lv", Text(id)}});
}

void AnalyzeManager::NormalBattleWin(int id, int cubeNum, int goldTimes, int diamondTimes,
                                     int planeGiftTimes) {
  // The level travels under "lvid" here, while the enter, revive and fail events use "lv"; a query
  // across them needs both keys.
  Send("NormalBattleWin", {{"lvid", Text(id)},
                           {"cubeNum", Text(cubeNum)},
                           {"goldTimes", Text(goldTimes)},
                           {"diamondTimes", Text(diamondTimes)},
                           {"planeGiftTimes", Text(planeGiftTimes)}});
}

void AnalyzeManager::NormalBattleFail(int id, int progress) {
  // Assembled by hand instead of through Send, because the per-level event has to go out between
  // the two channel calls.
  AnalyzeDic d = GetCommon(false);
  d.emplace_back("lv", Text(id));
  d.emplace_back("progress", Text(progress));
  AnalyzeSdk::Instance().OnEventByArgs("NormalBattleFail", ParseList(d));
  NormalBattleFailForLv(id, progress);
  AnalyzeSdk::Instance().FireBaseOnEvent("NormalBattleFail", d);
}

void AnalyzeManager::NormalBattleFailForLv(int id, int progress) {
  // Keeps the set of event names bounded: 37 sends "level37", while 0 and 101 send nothing.
  if (id < 1 || id > 100) return;
  AnalyzeDic d = GetCommon(false);
  d.emplace_back("progress", Text(progress));
  AnalyzeSdk::Instance().OnEventByArgs("level" + Text(id), ParseList(d));
}

void AnalyzeManager::SendResult(const std::string& name, int id, bool isWin, int diamondNum,
                                int planeGiftNum) {
  // Shared by the three result events so that their keys and order stay the same; only the event
  // name tells them apart.
  Send(name, {{"lv", Text(id)},
              {"isWin", isWin ? "1" : "0"},
              {"diamondNum", Text(diamondNum)},
              {"planeGiftNum", Text(planeGiftNum)}});
}

void AnalyzeManager::ResultReward(int id, bool isWin, int diamondNum, int planeGiftNum) {
  SendResult("ResultReward", id, isWin, diamondNum, planeGiftNum);
}
void AnalyzeManager::ResultRewardFor3(int id, bool isWin, int diamondNum, int planeGiftNum) {
  SendResult("ResultRewardFor3", id, isWin, diamondNum, planeGiftNum);
}
void AnalyzeManager::ResultRewardFor6(int id, bool isWin, int diamondNum, int planeGiftNum) {
  SendResult("ResultRewardFor6", id, isWin, diamondNum, planeGiftNum);
}

void AnalyzeManager::GoldExchangeVedio() {
  Send("GoldExchangeVedio");
}
void AnalyzeManager::GoldExchangeDiamond1() {
  Send("GoldExchangeDiamond1");
}
void AnalyzeManager::GoldExchangeDiamond2() {
  Send("GoldExchangeDiamond2");
}
void AnalyzeManager::GoldExchangeDiamond3() {
  Send("GoldExchangeDiamond3");
}
void AnalyzeManager::GoldBattleEnterFree(int curTimes) {
  // The count is sent as the caller passes it, so whether it includes the current entry is decided
  // at the call.
  Send("GoldBattleEnterFree", {{"curTimes", Text(curTimes)}});
}
void AnalyzeManager::GoldBattleEnterVedio(int curTimes) {
  Send("GoldBattleEnterVedio", {{"curTimes", Text(curTimes)}});
}
void AnalyzeManager::GoldBattleRevive(int reviveTimes) {
  Send("GoldBattleRevive", {{"reviveTimes", Text(reviveTimes)}});
}
void AnalyzeManager::GoldBattleOver(int time) {
  Send("GoldBattleOver", {{"time", Text(time)}});
}
void AnalyzeManager::GoldBattleResult() {
  Send("GoldBattleResult");
}
void AnalyzeManager::GoldBattleResultFor3() {
  Send("GoldBattleResultFor3");
}
void AnalyzeManager::UnlockPlaceVedio() {
  Send("UnlockPlaceVedio");
}
void AnalyzeManager::PlaneUpShow() {
  Send("PlaneUpShow");
}
void AnalyzeManager::PlaneUpVedio() {
  Send("PlaneUpVedio");
}
void AnalyzeManager::SupplyDiamond() {
  Send("SupplyDiamond");
}
void AnalyzeManager::SupplyVedio() {
  Send("SupplyVedio");
}
void AnalyzeManager::LuckDraw() {
  Send("LuckDraw");
}
void AnalyzeManager::SignInVedio(int day) {
  Send("SignInVedio", {{"day", Text(day)}});
}
void AnalyzeManager::SignIn(int day) {
  Send("SignIn", {{"day", Text(day)}});
}
void AnalyzeManager::SceneBuy(int id) {
  Send("SceneBuy", {{"sceneId", Text(id)}});
}
void AnalyzeManager::SpaceEnterFree(int times) {
  Send("SpaceEnterFree", {{"times", Text(times)}});
}
void AnalyzeManager::SpaceEnterAD(int times) {
  Send("SpaceEnterAD", {{"times", Text(times)}});
}
void AnalyzeManager::SpaceRevive() {
  Send("SpaceRevive");
}
void AnalyzeManager::SpaceResultTime(int time) {
  // Time, distance and grade of a run are three separate events; nothing sent here links them
  // beyond the common values.
  Send("SpaceResultTime", {{"time", Text(time)}});
}
void AnalyzeManager::SpaceResultDistance(int distance) {
  Send("SpaceResultDistance", {{"distance", Text(distance)}});
}
void AnalyzeManager::SpaceResultGrade(int planeLv) {
  Send("SpaceResultGrade", {{"planelv", Text(planeLv)}});
}
void AnalyzeManager::SpaceResultReward() {
  Send("SpaceResultReward");
}
void AnalyzeManager::SpaceResultFor3() {
  Send("SpaceResultFor3");
}
void AnalyzeManager::VideoAddDiamond() {
  Send("VideoAddDiamond");
}

void AnalyzeManager::StartLevel() {
  // The level is read at the call. If levelID is raised before EndLevel or FailLevel, the finish
  // names another level than this start did.
  AnalyzeSdk::Instance().StartLevel(Text(GetCurLv()));
  AnalyzeSdk::Instance().FireBaseOnEvent("StartLv", GetCommon(false));
}

void AnalyzeManager::EndLevel(bool succ) {
  (void)succ;
  // Finishes the level whatever succ says; a lost level is reported through FailLevel instead.
  AnalyzeSdk::Instance().FinishLevel(Text(GetCurLv()));
  AnalyzeSdk::Instance().FireBaseOnEvent("EndLv", GetCommon(false));
}

void AnalyzeManager::FailLevel() {
  AnalyzeSdk::Instance().FailLevel(Text(GetCurLv()));
  AnalyzeSdk::Instance().FireBaseOnEvent("FailLv", GetCommon(false));
}

void AnalyzeManager::UploadMainTime() {
  // Both fields are passed by reference: UploadTime clears them, so a second upload without a new
  // start stamp sends nothing.
  UploadTime("UploadMainTime", GameGlobalData::tempTimeMain_, GameGlobalData::tempTimeMainStart_);
}

void AnalyzeManager::UploadBattleTime() {
  UploadTime("UploadBattleTime", GameGlobalData::tempTimeGame_, GameGlobalData::tempTimeGameStart_);
}

void AnalyzeManager::UploadTime(const std::string& name, double& accumulated,
                                double& runningStart) {
  // A start stamp of 0 means no interval is running; time accumulated earlier is still sent below.
  if (runningStart > 0) {
    double now = PlayClockNow();
    double elapsed = now - runningStart;
    // A stamp ahead of the monotonic clock was taken from the local wall clock
    // (MergeUtils::GetCurrentTime): measure it there, so a device time set back
    // cannot make it negative.
    if (runningStart > now) elapsed = MergeUtils::GetCurrentTime() - runningStart;
    if (!std::isfinite(elapsed) || elapsed < 0) {
      engine::Log::Warning(name + ": play clock went backwards, interval dropped");
      elapsed = 0;
    }
    accumulated += elapsed;
    // Marks the interval as closed, so it cannot be counted again by the next upload.
    runningStart = 0;
  }
  // A damaged total is discarded here; otherwise one NaN would spread through every later
  // addition.
  if (!std::isfinite(accumulated) || accumulated < 0) accumulated = 0;
  // Fractions are dropped, not carried over: 12.4 accumulated plus 30.9 elapsed is 43.3 and sends
  // 43. A total of 0.6 sends nothing and is cleared as well.
  double whole = std::trunc(accumulated);
  accumulated = 0;
  if (whole < 1) return;
  // Converting a double beyond the int range is undefined, so the value is capped below the 32-bit
  // maximum of 2147483647 first.
  int t = whole > 2e9 ? 2000000000 : static_cast<int>(whole);
  // This channel gets the seconds as the event's numeric value with a fixed label and no common
  // values; Firebase gets them as a "time" entry after the common ones.
  AnalyzeSdk::Instance().OnEventValue(name, {"time@使用时长"}, t);
  AnalyzeDic d = GetCommon(false);
  d.emplace_back("time", Text(t));
  AnalyzeSdk::Instance().FireBaseOnEvent(name, d);
}
