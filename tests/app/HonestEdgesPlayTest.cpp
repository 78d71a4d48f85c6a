// Every rule that refuses, cuts or repairs a saved value accepts what honest play saves at
// its edge: the real program plays a returning player's save up to the last step below
// one rule's bound (the longest queue, an offer of a full board of the highest aircraft,
// the top VIP reached with every scene and a timed buff running, the speed-up bank as
// full as the shop leaves it, a box holding the highest aircraft a box can hold, ...) and
// quits; a plain restart on that save logs no warning or error and changes no saved key
// beyond what the seconds it plays earn or spend (and an unlock the quit cut short, which
// it completes). The long endless run is flown by the played tests' pilot in the game
// itself, its save then handed to the real program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/BattlePlay.h"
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

// `count` aircraft of level `id` on the first places.
std::string Aircraft(int count, int id) {
  return savedplay::OnFirstPlaces(std::vector<int>(static_cast<std::size_t>(count), id));
}

const std::string kSpeedUp = "MainCanvas/LayerUI_100/ui_speedupview/panel/";
const std::string kAirdropVideo =
    "wait 16\ntap 749 330\nwait 1\nvideo reward\ntap-object btnGetRewardADS\nwait 3\n";

struct Edge {
  const char* name;
  Save save = {};         // on top of the returning player's: where the play starts
  std::string play = {};  // up to the rule's edge; then the state is written and the run quits
  // In the played state: the edge was reached (JSON pointer, value; a number is a minimum).
  std::vector<std::pair<const char*, json>> reached = {};
  // Keys the restart's seconds may lower a little (a bank that runs down).
  std::set<std::string> draining = {};
  // Keys the days the play spent away move at the restart (each start steps the day's
  // anchor on by one day).
  std::set<std::string> newDay = {};
  int seed = 7;
  bool firstStart = false;  // `save` alone (a first start), not over the returning player's
  // Flown by the played tests' pilot in the game itself instead of played by a script: an
  // endless run from this start, revived once, its result left open.
  std::optional<battle_play::Start> flown = {};
  // What the restart looks at before its state, for values read only there (the shop's
  // prices).
  std::string look = {};
  // Keys the restart completes without a line (an unlock the quit cut short).
  std::set<std::string> completed = {};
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
    // Every place of the board holding the highest aircraft, two returns of the longest
    // absence paid at VIP 0 and the popup left open: the offer is all that its seconds pay
    // on the best board the unlocked level allows (12 x 11.8K/s x 21,600 s).
    {.name = "OfflineOfferOfTwelveOfTheHighestAircraftOpenAcrossTwoReturns",
     .save = {{"GameUnLockID", 14},
              {"GameCurPlaneID", 14},
              {"GameLevelID", 30},
              {"MergePlaceCount", 12},
              {"MergeLockPlaceCount", 0},
              {"MergeTargets", Aircraft(12, 14)}},
     .play = "wait 1\nbackground 10800\nwait-until screen OfflineView 5\nwait 1\n"
             "background 10800\nwait 1\nexpect-text " +
             kOfflineEarning + " 3.058B\n",
     .reached = {{"/pendingBoxes/11", 2}}},
    // VIP 9 one video short of the top level: the video that takes the airdrop's timed
    // earning buff (x5 for 150 s) raises it to the top, every scene owned (the largest
    // earning bonus and price discount), an aircraft bought at the discounted price; the
    // buff runs at the quit.
    {.name = "TopVipReachedByAVideoEverySceneAndATimedBuffRunning",
     .save = {{"Viplv", 9},
              {"VipProgress", 39},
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
    // the airdrop's first, their aircraft in the airdrop list...
    {.name = "AirdropBoxesQueuedOnAFullBoard",
     .save = {{"Viplv", 10},
              {"lastAirDrop", 1},
              {"MergeTargets", std::string(R"([{"placeIndex":0,"id":4},{"placeIndex":1,"id":4},)"
                                           R"({"placeIndex":2,"id":5},{"placeIndex":3,"id":6},)"
                                           R"({"placeIndex":4,"id":5},{"placeIndex":5,"id":3}])")},
              {"MergePendingGifts",
               std::string(R"([{"weight":2,"targetID":0},{"weight":2,"targetID":0}])")}},
     .play = kAirdropVideo,
     .reached = {{"/daily/airdrop/lastKind", 3}, {"/pendingBoxes/3", 3}}},
    // ...and on a board with two free places: two drop, each with the list's aircraft, and
    // two wait in the queue, their aircraft left in the list.
    {.name = "AirdropBoxesTakenOnABoardWithTwoFreePlaces",
     .save = {{"Viplv", 10}, {"lastAirDrop", 1}, {"MergeTargets", Aircraft(4, 4)}},
     .play = kAirdropVideo,
     .reached = {{"/daily/airdrop/lastKind", 3},
                 {"/board/4/boxAircraft", 3},
                 {"/board/5/boxAircraft", 3},
                 {"/pendingBoxes/1", 3}},
     .seed = 6},
    // The last of the airdrop's reward kinds, its diamonds.
    {.name = "AirdropOfDiamondsTheLastKind",
     .save = {{"Viplv", 10}, {"lastAirDrop", 1}, {"MergeTargets", Aircraft(4, 4)}},
     .play = kAirdropVideo,
     .reached = {{"/daily/airdrop/lastKind", 4}},
     .seed = 4},
    // The speed-up shop sells 150 s while the bank holds less than 1440 s: ten buys for
    // diamonds, the bank run down to 1439 s, one more buy: 1588 s (a purchase starts its
    // first second at once), the shop's screen still open at the quit.
    {.name = "SpeedUpBankAsFullAsTheShopLeavesIt",
     .save = {{"GameDiamond", 1000.0f}},
     .play = "wait 1\ntap-object btnSpeed\nwait 1\n" +
             Repeat(10, "tap-object " + kSpeedUp + "btnDiamond\nwait 0.3\n") + "wait-until text " +
             kSpeedUp + "bar/txtTime \"23:59\" 120\ntap-object " + kSpeedUp + "btnDiamond\n",
     .reached = {{"/values/speedupTime", 1588.0}, {"/values/speedUpRate", 2.0}},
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
    // VIP 9 with 38 of the 40 videos the top level asks for; the diamond "+" gives another:
    // the most videos a level counts, one short of the next.
    {.name = "VipProgressOneVideoShortOfTheTopLevel",
     .save = {{"Viplv", 9}, {"VipProgress", 38}},
     .play = "wait 1\nvideo reward\ntap-object btnAddDiamond\nwait 5\n",
     .reached = {{"/daily/vip/level", 9}, {"/daily/vip/videos", 39}}},
    // Aircraft 4 bought once for diamonds: the least diamond price a buy saves (the
    // table's times the next row's factor), and its box holds the highest aircraft a box
    // holds at level 6 (two below it, as the upgrade offer's).
    {.name = "DiamondPriceOfOneBuyAndItsBox",
     .play = "wait 1\ntap-object btnShop\nwait 1\ntap 894 715\nwait 1\ntap-object btnClose\n"
             "wait 1\n",
     .reached = {{"/values/diamond", 1.0}, {"/board/3/boxAircraft", 4}},
     .look = "tap-object btnShop\nwait 1\n"},
    // The upgrade offer taken by a video while a common box filled the last free place: its
    // box, holding the offer's aircraft (two below the unlocked level), waits in the queue.
    {.name = "UpgradeBoxQueuedOnAFullBoard",
     .save = {{"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5},)"
                                           R"({"placeIndex":2,"id":4},{"placeIndex":3,"id":3}])")}},
     .play = "wait 1\ntap-object btnBuy\nwait 1\ntap-object btnBuy\nwait 31\nvideo reward\n"
             "tap-object MainCanvas/LayerUI_110/ui_planeupview/panel/ads\nwait 5\n",
     .reached = {{"/pendingBoxes/0", 6}}},
    // The ads crate's four boxes for diamonds: one on its place, three queued on a board
    // with no other free place, each holding the crate's aircraft level.
    {.name = "SupplyCrateBoxesPlacedAndQueued",
     .play = "wait 32\ntap 272 1226\nwait 1\ntap-object btnDiamond\nwait 1\n",
     .reached = {{"/board/3/box", 1}}},
    // Level 2, just past the tutorial: a return's common boxes hold aircraft 2, the most a
    // box holds at level 2 (a common box may hold one level above its row's).
    {.name = "GiftBoxesOfTheUnlockedLevelAtLevelTwo",
     .save = {{"GameUnLockID", 2},
              {"GameCurPlaneID", 2},
              {"GameLevelID", 1},
              {"MergePlaceCount", 6},
              {"MergeTargets", Aircraft(1, 2)}},
     .play = "wait 1\nbackground 7200\nwait-until screen OfflineView 5\nwait 0.5\n"
             "tap-object btnGet\nwait 1\n",
     .reached = {{"/board/1/boxAircraft", 2}, {"/board/3/boxAircraft", 2}}},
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
    // The merge to level 11 puts aircraft 7 on sale for gold, its price still the table's
    // one its unlock saved: the least gold price play saves.
    {.name = "MergeThatPutsATablePriceOnSale",
     .save = {{"GameGold", std::string("1e9")},
              {"GameUnLockID", 10},
              {"GameCurPlaneID", 10},
              {"GameLevelID", 20},
              {"MergePlaceCount", 10},
              {"MergeTargets", Aircraft(2, 10)},
              {"MergeTargetsBuyCost7", 9880.0f}},
     .play = "wait 1\ndrag-object " + kPlace + "[0] " + kPlace +
             "[1] 0.5\nwait-until object btnCloseBottom 10\ntap-object btnCloseBottom\n"
             "wait 1\n",
     .reached = {{"/values/unlockID", 11}}},
    // The merge that reaches the table's last aircraft.
    {.name = "TheLastAircraftOfTheTableMerged",
     .save = {{"GameGold", std::string("1e30")},
              {"GameUnLockID", 49},
              {"GameCurPlaneID", 49},
              {"GameLevelID", 45},
              {"MergePlaceCount", 12},
              {"MergeLockPlaceCount", 0},
              {"MergeTargets", Aircraft(2, 49)}},
     .play = "wait 1\ndrag-object " + kPlace + "[0] " + kPlace +
             "[1] 0.5\nwait-until object btnCloseBottom 10\ntap-object btnCloseBottom\n"
             "wait 1\n",
     .reached = {{"/values/unlockID", 50}, {"/board/1/aircraft", 50}}},
    // A merge that makes a new level, the game closed before the level is unlocked (0.4 s
    // after the new aircraft lands): the board holds the aircraft one above the level, and
    // the next start unlocks it quietly.
    {.name = "MergeToANewLevelClosedBeforeItsUnlock",
     .save = {{"MergeTargets", Aircraft(2, 6)}},
     .play = "wait 1\ndrag-object " + kPlace + "[0] " + kPlace + "[1] 0.5\nwait 0.3\n",
     .reached = {{"/board/1/aircraft", 7}, {"/values/unlockID", 6}},
     .completed = {"GameUnLockID", "GameCurPlaneID"}},
    // The best results of high levels of each kind, their screens open at the quit: level
    // 46 and the boss level 45 won by aircraft 50, a level past the table and a gold level
    // flown until they crash...
    {.name = "Level46WonResultOpen",
     .save = With(kStrongest, {{"GameLevelID", 45}}),
     .play = "wait 1\ntap-object eventHandlerStart\nwait-until battle running 5\n" + kToTheResult,
     .reached = {{"/battle/phase", "result"}, {"/battle/wallet/gold", 1.0}}},
    {.name = "BossLevel45WonResultOpen",
     .save = With(kStrongest, {{"GameLevelID", 44}}),
     .play = "wait 1\ntap-object eventHandlerStart\nwait-until battle running 5\n" + kToTheResult,
     .reached = {{"/battle/phase", "result"}, {"/battle/wallet/gold", 1.0}}},
    // (the level index at the table's length: the levels past it repeat its last hundred)
    {.name = "LevelPastTheTableCrashedResultOpen",
     .save = With(kStrongest, {{"GameLevelID", 200}}),
     .play = "wait 1\ntap-object eventHandlerStart\nwait-until battle running 5\n" + kCrashed,
     .reached = {{"/battle/phase", "result"}, {"/values/levelID", 200}}},
    {.name = "GoldLevelResultOpen",
     .save = {{"GameLevelID", 45}, {"GoldLevelFreeCount", 3}},
     .play = "wait 1\ntap-object eventHandlerStartGoldLevel\nwait 0.5\ntap-object btnEnter\n"
             "wait-until battle running 5\n" +
             kCrashed,
     .reached = {{"/battle/phase", "result"}, {"/battle/kind", "gold"}}},
    // ...an endless run, the day's last free one...
    {.name = "EndlessResultOpenOfTheDaysLastFreeRun",
     .save = {{"GameLevelID", 45},
              {"EndlessFreeCount", 2},
              {"FirstEndless", 0},
              {"EndlessLevelRefreshTime", std::string("1767283200")}},
     .play = "wait 1\ntap-object eventHandlerScene\nwait-until battle running 5\n" + kCrashed,
     .reached = {{"/battle/phase", "result"},
                 {"/battle/kind", "endless"},
                 {"/values/endlessLevelFreeCount", 3}}},
    // ...and one flown for minutes by the pilot (aircraft 40 on every place; seed 8 flies
    // one of its longest), revived once.
    {.name = "EndlessRunFlownForMinutesResultOpen",
     .reached = {{"/battle/phase", "result"}, {"/battle/kind", "endless"}, {"/frame", 9000.0}},
     .flown = battle_play::Start{.levelID = 45,
                                 .unlockID = 40,
                                 .seed = 8,
                                 .lockedPlaces = 0,
                                 .aircraft = Aircraft(12, 40)}},
    // The sixth day's sign-in claimed, its stamp the clock's: the most days a quit saves
    // (the seventh's claim wraps the cycle to 0 on its screen at once).
    {.name = "SignedInTheSixthDay",
     .save = {{"signinTime", std::string("1767139200")}, {"signinDays", 5}},
     .play = "wait 1\ntap-object btnStorage\nwait 1\ntap-object btnSignIn\nwait 1\n"
             "tap-object MainCanvas/LayerUI_100/ui_signinview/panel/btnGet\nwait 2\n",
     .reached = {{"/daily/signIn/dayIndex", 6}}},
    // A first start left in the tutorial's last step (its battle to start).
    {.name = "TutorialLeftAtItsLastStep",
     .play = "wait 1\ntap-object btnBuy\nwait 1\ndrag-object " + kPlace + "[0] " + kPlace +
             "[1] 0.5\nwait 6\ntap-object btnCloseBottom\nwait 1\n",
     .reached = {{"/values/newPlayerGuideIndex", 2}},
     .firstStart = true},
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

// An endless run flown by the played tests' pilot in the game itself, revived once, its
// result left open at the quit; the store it leaves is written to folder/data as the
// program saves it. The test app's clock is at +00:00: the restart takes that zone.
class EndlessFlight : public battle_play::BattlePlay {
 public:
  void TestBody() override {}

  savedplay::Played Fly(const fs::path& folder, const battle_play::Start& start) {
    Boot(start);
    EnterBattle("endless");
    PilotUntil({"continue", "result"}, 600);
    if (Phase() == "continue") Revive();
    PilotUntil({"continue", "result"}, 600);
    savedplay::Played run;
    if (!StepUntil({"result"}, 10)) {
      run.log = "the run ends in phase " + Phase();
      return run;
    }
    App().StepSeconds(2);  // the result's screen up
    run.status = 0;
    run.state = State();
    App().App().Quit();
    const auto& values = App().Store().Values();
    savedplay::Fresh(folder, Save(values.begin(), values.end()));
    return run;
  }
};

class HonestEdge : public testing::TestWithParam<Edge> {};

TEST_P(HonestEdge, IsKeptWholeByAPlainRestart) {
  const Edge& e = GetParam();
  const fs::path folder = fs::path(TEST_WORK) / e.name;
  const std::string seed =
      std::string(" --tz ") + (e.flown ? "+00:00" : "+08:00") + " --seed " + std::to_string(e.seed);
  savedplay::Played played;
  if (e.flown) {
    played = EndlessFlight().Fly(folder, *e.flown);
  } else {
    played = savedplay::Play(folder, e.firstStart ? e.save : savedplay::ReturningPlayer(e.save),
                             e.play + "state STATE\nquit\n",
                             "--clock " + std::to_string(savedplay::kReturnClock) + seed);
  }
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
  const savedplay::Played restart =
      savedplay::PlayOn(folder, "restart", "wait 1\n" + e.look + "state STATE\nquit\n",
                        "--clock " + std::to_string(clock) + seed);
  ASSERT_EQ(restart.status, 0) << restart.log;
  ASSERT_FALSE(restart.state.is_discarded()) << restart.log;
  EXPECT_EQ(restart.state["warnings"].get<int>() + restart.state["errors"].get<int>(), 0)
      << restart.log;
  EXPECT_EQ(restart.log, "");
  const auto after = savedplay::ReadRows(folder / "data" / "store.db");

  // Two rounds of payouts (every 5 s) at the largest buffs a save can hold.
  const double earned = 2 * 5 * BoardEarning(restart.state) * 8;
  std::set<std::string> keys;
  for (const auto& [key, row] : edge) keys.insert(key);
  for (const auto& [key, row] : after) keys.insert(key);
  for (const std::string& key : keys) {
    if (key == "MergeOffline" || key.starts_with("EarningBuffCountNew")) continue;
    if (e.completed.count(key)) continue;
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
