// The home screen's daily features as a player meets them: the real program on a real
// save of a returning player (savedplay::ReturningPlayer), one short session per case, checked on
// the texts the player reads and on the state the session ends with.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/SavedPlay.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;

struct Session {
  const char* name;
  Save save = {};  // on top of the returning player's
  const char* lang;
  int seed;
  const char* script;  // STATE is replaced by the state file's path
  std::vector<std::pair<const char*, json>> state = {};  // JSON pointer, value at the end
};

void PrintTo(const Session& s, std::ostream* os) {
  *os << s.name;
}

const Session kSessions[] = {
    // The crate comes 15 s after the start and swings from one edge to the other every
    // 6 s; a tap where it has swung to opens its reward.
    {.name = "AirdropCrateFromTheRightSwingsBackToTheRight",
     .lang = "en",
     .seed = 7,
     .script = "wait 27\ntap 1050 330\nwait 1\nstate STATE\n",
     .state = {{"/daily/airdrop/rewardOpen", true}}},
    {.name = "AirdropCrateFromTheLeftSwingsToTheRight",
     .lang = "en",
     .seed = 3,
     .script = "wait 21\ntap 1050 260\nwait 1\nstate STATE\n",
     .state = {{"/daily/airdrop/rewardOpen", true}}},
    // Short of gold for the next aircraft: the buy button offers the gold exchange, whose
    // captions say how many hours of earning each offer pays.
    {.name = "GoldExchangeCaptionsSayTheHours",
     .save = {{"GameGold", std::string("10")}},
     .lang = "en",
     .seed = 7,
     .script = "wait 1\ntap-object btnBuy\nwait 1\n"
               "expect-text txt_earing_1 360K\n"
               "expect-text txt_detail1 1 hour of earnings\n"
               "expect-text txt_detail2 1 hour of earnings\n"
               "expect-text txt_detail3 2 hours of earnings\n"
               "expect-text txt_detail4 4 hours of earnings\n"
               "tap-object btn_buy3\nwait 2\nstate STATE\n",
     .state = {{"/values/diamond", 64.0}, {"/values/gold", 720000.0 + 10}}},
    {.name = "GoldExchangeCaptionsSayTheHoursInChinese",
     .save = {{"GameGold", std::string("10")}},
     .lang = "cn",
     .seed = 7,
     .script = "wait 1\ntap-object btnBuy\nwait 1\n"
               "expect-text txt_detail1 立即获得1小时收益\n"
               "expect-text txt_detail3 立即获得2小时收益\n"
               "expect-text txt_detail4 立即获得4小时收益\n"
               "state STATE\n",
     .state = {{"/values/diamond", 100.0}}},
    // The ads crate lands on the one free place, 3, after 30 s; its popup says what it
    // holds, and 20 diamonds give that: one box on its place, three waiting for places.
    {.name = "SupplyCrateSaysAndGivesFourAircraft",
     .save = {{"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5},)"
                                           R"({"placeIndex":2,"id":4},{"placeIndex":4,"id":3},)"
                                           R"({"placeIndex":5,"id":2}])")}},
     .lang = "en",
     .seed = 7,
     .script = "wait 32\ntap 272 1226\nwait 1\n"
               "expect-text txtDetial Get 4 aircraft!\n"
               "tap-object btnDiamond\nwait 1\nstate STATE\n",
     .state = {{"/values/diamond", 80.0},
               {"/board/3/box", 1},
               {"/pendingBoxes", json::array({5, 5, 5, 2})}}},
    // The wheel's earnings x5 for 60 s (seed 2), then a battle that outlasts it: back home
    // the label and the banner's gold per second are at the base rate again (VIP 1 +5 %).
    {.name = "WheelEarningsEndedInABattleLeaveTheHomeAtTheBaseRate",
     .save = {{"Viplv", 1}, {"VipProgress", 1}},
     .lang = "en",
     .seed = 2,
     .script = "wait 1\ntap-object btnLuckyDraw\nwait 1\n"
               "tap-object MainCanvas/LayerUI_100/ui_luckdrawview/objLuckDraw/btnAds\nwait 8\n"
               "tap-object MainCanvas/LayerUI_100/ui_luckdrawview/objReward/btnRewardClose\n"
               "wait 1\ntap-object MainCanvas/LayerUI_100/ui_luckdrawview/objLuckDraw/btnClose\n"
               "wait 1\nexpect-text txtEarning Earnings 610%\nexpect-text txtSecoundGold 605/s\n"
               "tap-object eventHandlerStart\nwait 3\nbackground 70\nwait 1\n"
               "tap-object btnBack\nwait 1\n"
               "expect-text txtEarning Earnings 110%\nexpect-text txtSecoundGold 104/s\n"
               "state STATE\n",
     .state = {{"/battle/phase", "none"}}},
    // Level 20 is played with the gold level still locked: it opens after it.
    {.name = "GoldLevelLockedAtLevelTwentySaysAfterLevelTwenty",
     .save = {{"GameLevelID", 19}},
     .lang = "en",
     .seed = 7,
     .script = "wait 1\nexpect-text txtGoldLevelFreeCount After level 20\n"
               "tap-object eventHandlerStartGoldLevel\nwait 1\nstate STATE\n",
     .state = {{"/battle/running", false}}},
};

class HomeFeatures : public testing::TestWithParam<Session> {};

TEST_P(HomeFeatures, PlayAsThePlayerReadsThem) {
  const Session& s = GetParam();
  const savedplay::Played played =
      savedplay::Play(fs::path(TEST_WORK) / s.name, savedplay::ReturningPlayer(s.save), s.script,
                      "--clock " + std::to_string(savedplay::kReturnClock) +
                          " --tz +08:00 --seed " + std::to_string(s.seed) + " --lang " + s.lang);
  ASSERT_EQ(played.status, 0) << played.log;
  const json& end = played.state;
  ASSERT_FALSE(end.is_discarded()) << "no state written:\n" << played.log;
  for (const auto& [pointer, value] : s.state) {
    const json::json_pointer at(pointer);
    ASSERT_TRUE(end.contains(at)) << pointer << " missing";
    if (value.is_number_float()) {
      EXPECT_NEAR(end[at].get<double>(), value.get<double>(), 0.5) << pointer;
    } else {
      EXPECT_EQ(end[at], value) << pointer;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sessions, HomeFeatures, testing::ValuesIn(kSessions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
