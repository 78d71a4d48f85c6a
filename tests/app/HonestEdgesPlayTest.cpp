// Every rule that refuses, cuts or repairs a saved value accepts what honest play saves at
// its edge: the real program plays a returning player's save up to the edge of one rule
// (the longest queue, an offer left open across returns and a merge, the top VIP with
// every scene and a timed buff running, a full speed-up bank, ...) and quits; a plain
// restart on that save logs no warning or error and changes no saved key beyond what
// the seconds it plays earn or spend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/SavedPlay.h"
#include "tests/app/SavedRows.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;

const std::string kPlace = "LayerUI_70/default_place";
const std::string kOfflineEarning = "MainCanvas/LayerUI_100/ui_offlineview/panel/txtEarning";

std::string Repeat(int times, const std::string& text) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Aircraft 50, 49 and 48 on all 12 places: a level's blocks fall before they reach it.
const Save kStrongest = {
    {"GameUnLockID", 50},
    {"GameCurPlaneID", 50},
    {"MergePlaceCount", 12},
    {"MergeLockPlaceCount", 0},
    {"MergeTargets", std::string(R"([{"placeIndex":0,"id":50},{"placeIndex":1,"id":49},)"
                                 R"({"placeIndex":2,"id":48}])")}};
// A battle played to its result, left open at the quit.
const std::string kToTheResult =
    "wait-until battle result 300\nwait-until object btnReward 5\nwait 1\n";
// Flown in the middle lane until it crashes; the revive given up.
const std::string kCrashed =
    "wait-until battle continue 300\nwait-until object btnExit 10\ntap-object btnExit\n" +
    kToTheResult;

Save With(Save save, const Save& more) {
  for (const auto& [key, value] : more) save[key] = value;
  return save;
}

struct Edge {
  const char* name;
  Save save = {};    // on top of the returning player's: where the play starts
  std::string play;  // up to the rule's edge; the state is written and the run quits after it
  // In the played state: the edge was reached (JSON pointer, value; a number is a minimum).
  std::vector<std::pair<const char*, json>> reached = {};
  // Keys the restart's seconds may lower a little (a bank that runs down).
  std::set<std::string> draining = {};
  // Keys the days the play spent away move at the restart (each start steps the day's
  // anchor on by one day).
  std::set<std::string> newDay = {};
  int seed = 7;
};

void PrintTo(const Edge& e, std::ostream* os) {
  *os << e.name;
}

const Edge kEdges[] = {
    // A finger held through a return merges two aircraft 5 before the popup opens; an hour
    // more away adds to the offer; the popup is left open at the quit. The offer is more
    // than what its seconds pay on the board now.
    {.name = "OfflineOfferOpenAcrossReturnsAndAMerge",
     .save = {{"MergeTargets", std::string(R"([{"placeIndex":0,"id":5},{"placeIndex":1,"id":5},)"
                                           R"({"placeIndex":2,"id":6}])")}},
     .play = "wait 1\ndown-object " + kPlace + "[0]\nmove-object " + kPlace +
             "[0]\nbackground 1800\nmove-object " + kPlace + "[1]\nup-object " + kPlace +
             "[1]\nwait-until screen OfflineView 5\nwait 1\nbackground 3600\nwait 1\n"
             "expect-text " +
             kOfflineEarning + " 608.4K\n",
     .reached = {{"/board/1/aircraft", 6}}},
    // The top VIP level with every scene owned (the largest earning bonus and price
    // discount), an aircraft bought at the discounted price, and the airdrop's timed
    // earning buff (x5 for 150 s) running at the quit.
    {.name = "TopVipEverySceneAndATimedBuffRunning",
     .save = {{"Viplv", 10},
              {"BoughtSceneIDsCount", 6},
              {"BoughtSceneIDs0", 1},
              {"BoughtSceneIDs1", 4},
              {"BoughtSceneIDs2", 2},
              {"BoughtSceneIDs3", 3},
              {"BoughtSceneIDs4", 5},
              {"BoughtSceneIDs5", 6},
              {"lastAirDrop", 2}},
     .play = "wait 1\ntap-object btnBuy\nwait 26\ntap 1050 330\nwait 1\nvideo reward\n"
             "tap-object btnGetRewardADS\nwait 5\n",
     .reached = {{"/daily/vip/level", 10}, {"/earningBuffs/1/buff", 5.0}}},
    // Two weeks of returns two hours apart to a full board, each offer claimed: the six
    // boxes of each return queue, far past the thousand an older start refused.
    {.name = "LongestQueueOfTwoWeeksOfReturns",
     .save = {{"GameUnLockID", 5},
              {"GameCurPlaneID", 5},
              {"MergePlaceCount", 7},
              {"MergeTargets", std::string(R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1},)"
                                           R"({"placeIndex":2,"id":2},{"placeIndex":3,"id":3},)"
                                           R"({"placeIndex":4,"id":4}])")}},
     .play = Repeat(168,
                    "background 7200\nwait-until screen OfflineView 5\nwait 0.5\n"
                    "tap-object btnGet\nwait 1\n"),
     .reached = {{"/pendingBoxes/1007", 2}},
     .newDay = {"DayRefreshTime"}},
    // The airdrop's four boxes on a full board with two common boxes waiting: all queued,
    // the airdrop's first, their aircraft in the airdrop list.
    {.name = "AirdropBoxesQueuedOnAFullBoard",
     .save = {{"Viplv", 10},
              {"lastAirDrop", 1},
              {"MergeTargets", std::string(R"([{"placeIndex":0,"id":4},{"placeIndex":1,"id":4},)"
                                           R"({"placeIndex":2,"id":5},{"placeIndex":3,"id":6},)"
                                           R"({"placeIndex":4,"id":5},{"placeIndex":5,"id":3}])")},
              {"MergePendingGifts",
               std::string(R"([{"weight":2,"targetID":0},{"weight":2,"targetID":0}])")}},
     .play = "wait 16\ntap 749 330\nwait 1\nvideo reward\ntap-object btnGetRewardADS\nwait 3\n",
     .reached = {{"/daily/airdrop/lastKind", 3}, {"/pendingBoxes/3", 3}}},
    // The speed-up shop sells until the bank holds 1440 s: ten buys for diamonds fill it.
    {.name = "SpeedUpBankFull",
     .save = {{"GameDiamond", 1000.0f}},
     .play =
         "wait 1\ntap-object btnSpeed\nwait 1\n" +
         Repeat(12,
                "tap-object MainCanvas/LayerUI_100/ui_speedupview/panel/btnDiamond\nwait 0.3\n") +
         "tap-object MainCanvas/LayerUI_100/ui_speedupview/panel/btnClose\nwait 1\n",
     .reached = {{"/values/speedupTime", 1440.0}, {"/values/speedUpRate", 2.0}},
     .draining = {"SpeedUpTime"}},
    // Every spin of the day taken (videos at the top VIP level, which count for nothing
    // more), the wheel's prizes paid.
    {.name = "EveryWheelSpinOfTheDay",
     .save = {{"Viplv", 10}},
     .play = "wait 1\ntap-object btnLuckyDraw\nwait 1\n" +
             Repeat(3,
                    "video reward\n"
                    "tap-object MainCanvas/LayerUI_100/ui_luckdrawview/objLuckDraw/btnAds\n"
                    "wait-until object objReward 12\nwait 1\ntap-object btnRewardClose\nwait 1\n"),
     .reached = {{"/values/luckDrawFreeCount", 0}}},
    // VIP 1 with one of the three videos VIP 2 asks for; the diamond "+" gives another:
    // one short of the next level.
    {.name = "VipProgressOneVideoShortOfTheNextLevel",
     .save = {{"Viplv", 1}, {"VipProgress", 1}},
     .play = "wait 1\nvideo reward\ntap-object btnAddDiamond\nwait 5\n",
     .reached = {{"/daily/vip/level", 1}, {"/daily/vip/videos", 2}}},
    // Aircraft 4 bought twice for diamonds: its diamond price above the table's.
    {.name = "DiamondPriceRaisedByBuys",
     .play = "wait 1\ntap-object btnShop\nwait 1\ntap 894 715\nwait 1\ntap 894 715\nwait 1\n"
             "tap-object btnClose\nwait 1\n",
     .reached = {{"/values/diamond", 1.0}}},
    // The ads crate's four boxes for diamonds: one on its place, three queued on a board
    // with no other free place, each holding the crate's aircraft level.
    {.name = "SupplyCrateBoxesPlacedAndQueued",
     .play = "wait 32\ntap 272 1226\nwait 1\ntap-object btnDiamond\nwait 1\n",
     .reached = {{"/board/3/box", 1}}},
    // The board at its two ends: its first 6 places full at level 3, the merge that made
    // the level just closed...
    {.name = "BoardOfSixPlacesAtLevelThree",
     .save = {{"GameUnLockID", 2},
              {"GameCurPlaneID", 2},
              {"MergePlaceCount", 6},
              {"MergeLockPlaceCount", 0},
              {"MergeTargets", std::string(R"([{"placeIndex":0,"id":2},{"placeIndex":1,"id":2},)"
                                           R"({"placeIndex":2,"id":2},{"placeIndex":3,"id":1},)"
                                           R"({"placeIndex":4,"id":1},{"placeIndex":5,"id":1}])")}},
     .play = "wait 1\ndrag-object " + kPlace + "[0] " + kPlace +
             "[1] 0.5\nwait-until object btnCloseBottom 10\ntap-object btnCloseBottom\n"
             "wait 1\n",
     .reached = {{"/values/unlockID", 3}, {"/board/5/aircraft", 1}}},
    // ...and all 12, the last opened by the merge that reached level 14.
    {.name = "BoardOfTwelvePlacesAtLevelFourteen",
     .save = {{"GameGold", std::string("1e9")},
              {"GameUnLockID", 13},
              {"GameCurPlaneID", 13},
              {"GameLevelID", 30},
              {"MergePlaceCount", 11},
              {"MergeLockPlaceCount", 0},
              {"MergeTargets",
               std::string(R"([{"placeIndex":0,"id":13},{"placeIndex":1,"id":13},)"
                           R"({"placeIndex":2,"id":12},{"placeIndex":3,"id":11}])")}},
     .play = "wait 1\ndrag-object " + kPlace + "[0] " + kPlace +
             "[1] 0.5\nwait-until object btnCloseBottom 10\ntap-object btnCloseBottom\n"
             "wait 1\n",
     .reached = {{"/values/unlockID", 14}, {"/board/11/locked", false}}},
    // The best results of high levels of each kind, their screens open at the quit: level
    // 46 and the boss level 45 won by aircraft 50, a gold level and an endless run of
    // level 46's player, flown until they crash.
    {.name = "Level46WonResultOpen",
     .save = With(kStrongest, {{"GameLevelID", 45}}),
     .play = "wait 1\ntap-object eventHandlerStart\nwait-until battle running 5\n" + kToTheResult,
     .reached = {{"/battle/phase", "result"}, {"/battle/wallet/gold", 1.0}}},
    {.name = "BossLevel45WonResultOpen",
     .save = With(kStrongest, {{"GameLevelID", 44}}),
     .play = "wait 1\ntap-object eventHandlerStart\nwait-until battle running 5\n" + kToTheResult,
     .reached = {{"/battle/phase", "result"}, {"/battle/wallet/gold", 1.0}}},
    {.name = "GoldLevelResultOpen",
     .save = {{"GameLevelID", 45}, {"GoldLevelFreeCount", 3}},
     .play = "wait 1\ntap-object eventHandlerStartGoldLevel\nwait 0.5\ntap-object btnEnter\n"
             "wait-until battle running 5\n" +
             kCrashed,
     .reached = {{"/battle/phase", "result"}, {"/battle/kind", "gold"}}},
    {.name = "EndlessResultOpen",
     .save = {{"GameLevelID", 45}, {"EndlessFreeCount", 0}},
     .play = "wait 1\ntap-object eventHandlerScene\nwait 0.5\ntap-object btnFirstEnter\n"
             "wait-until battle running 5\n" +
             kCrashed,
     .reached = {{"/battle/phase", "result"}, {"/battle/kind", "endless"}}},
    // Today's sign-in claimed: its stamp is the clock's.
    {.name = "SignedInToday",
     .save = {{"signinTime", std::string("1767139200")}, {"signinDays", 2}},
     .play = "wait 1\ntap-object btnStorage\nwait 1\ntap-object btnSignIn\nwait 1\n"
             "tap-object MainCanvas/LayerUI_100/ui_signinview/panel/btnGet\nwait 2\n",
     .reached = {{"/daily/signIn/dayIndex", 3}}},
};

// A saved number as the row holds it ("2:'1490'" or "1:2.0").
double Number(const std::string& row) {
  std::string literal = row.substr(row.find(':') + 1);
  if (!literal.empty() && literal.front() == '\'') literal = literal.substr(1, literal.size() - 2);
  return std::stod(literal);
}

// The saved earning buffs as a set: the long-lived one is given again at every start (its
// end, a long way off, counted from that start), so only its value is compared.
std::multiset<std::string> Buffs(const std::map<std::string, std::string>& rows) {
  std::multiset<std::string> buffs;
  for (const auto& [key, row] : rows) {
    if (!key.starts_with("EarningBuffCountNew") || key == "EarningBuffCountNew") continue;
    std::string text = row.substr(row.find(':') + 1);
    if (text.ends_with("_1'")) text = text.substr(0, text.find('_')) + "_long-lived";
    buffs.insert(text);
  }
  return buffs;
}

// Gold per second of the aircraft on the snapshot's board, from the aircraft table.
double BoardEarning(const json& state) {
  std::ifstream in(fs::path(APP_SCRIPTS) / ".." / ".." / ".." / "assets" / "Json" /
                   "MergeTarget.json");
  const json table = json::parse(in, nullptr, false);
  double perSecond = 0;
  for (const json& place : state["board"]) {
    if (!place.contains("aircraft")) continue;
    const std::string earning = table[place["aircraft"].get<int>() - 1]["Earning"];
    std::istringstream text(earning);
    double value = 0;
    char unit = 0;
    text >> value >> unit;
    const std::string units = "KMBT";
    const auto at = units.find(unit);
    perSecond += value * (at == std::string::npos ? 1 : std::pow(1000.0, double(at + 1)));
  }
  return perSecond;
}

class HonestEdge : public testing::TestWithParam<Edge> {};

TEST_P(HonestEdge, IsKeptWholeByAPlainRestart) {
  const Edge& e = GetParam();
  const fs::path folder = fs::path(TEST_WORK) / e.name;
  const std::string seed = " --tz +08:00 --seed " + std::to_string(e.seed);
  const savedplay::Played played =
      savedplay::Play(folder, savedplay::ReturningPlayer(e.save), e.play + "state STATE\nquit\n",
                      "--clock " + std::to_string(savedplay::kReturnClock) + seed);
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.state.is_discarded()) << played.log;
  for (const auto& [pointer, value] : e.reached) {
    const json::json_pointer at(pointer);
    ASSERT_TRUE(played.state.contains(at)) << pointer << " missing";
    if (value.is_number_float()) {
      EXPECT_GE(played.state[at].get<double>(), value.get<double>()) << pointer;
    } else {
      EXPECT_EQ(played.state[at], value) << pointer;
    }
  }
  const auto edge = savedplay::ReadRows(folder / "data" / "store.db");

  // Started again a second after the quit: no absence to pay, the same day.
  const long clock = static_cast<long>(played.state["clock"].get<double>()) + 1;
  const savedplay::Played restart = savedplay::PlayOn(
      folder, "restart", "wait 1\nstate STATE\nquit\n", "--clock " + std::to_string(clock) + seed);
  ASSERT_EQ(restart.status, 0) << restart.log;
  ASSERT_FALSE(restart.state.is_discarded()) << restart.log;
  EXPECT_EQ(restart.state["warnings"], 0) << restart.log;
  EXPECT_EQ(restart.state["errors"], 0) << restart.log;
  EXPECT_EQ(restart.log, "");
  const auto after = savedplay::ReadRows(folder / "data" / "store.db");

  // Two rounds of payouts (every 5 s) at the largest buffs a save can hold.
  const double earned = 2 * 5 * BoardEarning(restart.state) * 8;
  std::set<std::string> keys;
  for (const auto& [key, row] : edge) keys.insert(key);
  for (const auto& [key, row] : after) keys.insert(key);
  for (const std::string& key : keys) {
    if (key == "MergeOffline" || key.starts_with("EarningBuffCountNew")) continue;
    ASSERT_TRUE(edge.count(key) && after.count(key))
        << key << (edge.count(key) ? " is gone" : " is new");
    if (key == "GameGold") {
      const double gold = Number(edge.at(key));
      EXPECT_GE(Number(after.at(key)), gold) << key;
      EXPECT_LE(Number(after.at(key)), gold + earned) << key;
    } else if (e.newDay.count(key)) {
      EXPECT_GT(Number(after.at(key)), Number(edge.at(key))) << key;
    } else if (e.draining.count(key)) {
      EXPECT_LE(Number(after.at(key)), Number(edge.at(key))) << key;
      EXPECT_GE(Number(after.at(key)), Number(edge.at(key)) - 5) << key;
    } else {
      EXPECT_EQ(after.at(key), edge.at(key)) << key;
    }
  }
  EXPECT_EQ(Buffs(after), Buffs(edge));
}

INSTANTIATE_TEST_SUITE_P(Edges, HonestEdge, testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
