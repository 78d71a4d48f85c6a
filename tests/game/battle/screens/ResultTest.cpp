// The result screen: which rewards show and where, what each claim pays, the six-times
// offer and the endless distance block.
#include "engine/testing/NotificationRecorder.h"
#include "game/battle/screens/ResultViewMediator.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/Commands.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "tests/game/battle/screens/BattleScreensFixture.h"

namespace {

using G = GameGlobalData;
using battle_screens_test::BattleScreens;

// Tests fill the collected amounts, mode and video state first and then call Open, since the
// screen decides its cells and buttons as it opens. Every payment goes out as a command, so the
// recorded commands show what was paid without involving a wallet.
class Result : public BattleScreens {
 protected:
  Result() {
    Record({Commands::COIN_ADD_ANIM, Commands::DIAMOND_UPDATE_ANIM, Commands::PLANE_GIFT_ADD,
            Commands::GAME_MAIN, Mediators::TIP_VIEW_SHOW});
    // Blank rows replace the level table, so the results do not depend on values in the real one.
    G::levelJson.assign(50, LevelStruct{});
  }
  void Collected(double gold, float diamond, int boxes) {
    G::tempGold = gold;
    G::tempDiamond = diamond;
    // Each box gets the same id, 1; these tests look only at how many there are.
    G::tempPlaneGift.assign(static_cast<std::size_t>(boxes), 1);
  }
  ResultView& Open(bool isPass) {
    ResultView& view = Shown<ResultView>(Mediators::RESULT_VIEW_INIT, isPass);
    app.StepSeconds(0.45f);  // the pop-in
    return view;
  }
  ResultViewComponent& C() { return *Manager().GetView<ResultView>()->component; }
  // Lists the visible cells in the fixed order gold, diamond, box, each with its x position. One
  // comparison therefore checks both which rewards show and how they are laid out.
  std::vector<std::pair<std::string, float>> Cells() {
    std::vector<std::pair<std::string, float>> cells;
    for (auto [name, cell] :
         {std::pair{"gold", C().gold.Get()}, std::pair{"diamond", C().diamond.Get()},
          std::pair{"box", C().box.Get()}}) {
      if (Active(cell)) cells.emplace_back(name, cell->GetTransform().LocalPosition().x);
    }
    return cells;
  }
  // Gives 0 when no coin command was sent, so a test can read "nothing paid" without a null check.
  // It reads the last command only; tests that care about double payment use Count.
  double PaidGold() const {
    const engine::Notification* n = Last(Commands::COIN_ADD_ANIM);
    return n ? n->BodyAs<double>() : 0;
  }
};

using CellList = std::vector<std::pair<std::string, float>>;

// Diamonds and boxes were collected too, but a failure shows only the gold, centred at 0, and the
// plain claim pays it once: 500.
TEST_F(Result, AFailedLevelShowsAndPaysOnlyItsGold) {
  Collected(500, 3, 2);
  SetVideoLoaded(true);
  ResultView& view = Open(false);
  EXPECT_EQ(Cells(), (CellList{{"gold", 0}}));
  EXPECT_EQ(C().goldText->GetText(), GameUtils::DoubleToUnit3(500));
  EXPECT_TRUE(Active(C().btnReward3.Get()));
  EXPECT_FALSE(Active(C().btnReward6.Get()));
  EXPECT_EQ(C().txtTitle->GetText(), GameUtils::Format(LanguageConfig::result_title, {"1"}));
  EXPECT_EQ(C().detailText->GetText(), LanguageConfig::result_detail);
  EXPECT_FALSE(G::isCanPause);

  Tap(view, "panel/btnReward");
  EXPECT_DOUBLE_EQ(PaidGold(), 500);
  EXPECT_EQ(Count(Commands::DIAMOND_UPDATE_ANIM), 0);
  EXPECT_EQ(Count(Commands::PLANE_GIFT_ADD), 0);
  EXPECT_TRUE(G::tempPlaneGift.empty()) << "a failure's boxes are discarded";
  EXPECT_EQ(Count(Commands::GAME_MAIN), 1);
  EXPECT_FALSE(view.IsShow());
}

// The video claim multiplies what a failure shows and nothing more: 500 × 3 = 1500, with the two
// boxes still unpaid.
TEST_F(Result, AFailedLevelsVideoClaimTriplesTheGold) {
  Collected(500, 3, 2);
  SetVideoLoaded(true);
  Tap(Open(false), "panel/btnReward3");
  EXPECT_DOUBLE_EQ(PaidGold(), 1500);
  EXPECT_EQ(Count(Commands::PLANE_GIFT_ADD), 0);
}

// A pass pays all three rewards, each tripled: gold 200 × 3 = 600, diamonds 5 × 3 = 15, boxes 2 ×
// 3 = 6.
TEST_F(Result, APassShowsThreeCellsAndTheVideoPaysThreeTimesEverything) {
  G::levelID = 4;  // the flow has moved on: level 4 was just passed
  Collected(200, 5, 2);
  SetVideoLoaded(true);
  G::gameType = LevelType::Level;
  // Filled by the recorder below at the moment the box command goes out. Reading tempPlaneGift
  // after the tap would be too late, because the claim leaves it empty.
  std::vector<int> queued;
  ResultView& view = Open(true);
  // Three cells stand 230 apart around the centre.
  EXPECT_EQ(Cells(), (CellList{{"gold", -230}, {"diamond", 0}, {"box", 230}}));
  EXPECT_EQ(C().boxText->GetText(), "2");
  EXPECT_EQ(C().txtTitle->GetText(), GameUtils::Format(LanguageConfig::result_title, {"4"}));
  EXPECT_EQ(C().detailText->GetText(), LanguageConfig::result_detail_gold);
  // The wallet command would take the boxes from tempPlaneGift; read them as it would.
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<engine::testing::NotificationRecorder>(
          [&queued](const engine::Notification&) { queued = G::tempPlaneGift; },
          std::vector<std::string>{Commands::PLANE_GIFT_ADD}, "BoxReader"));
  Tap(view, "panel/btnReward3");
  EXPECT_DOUBLE_EQ(PaidGold(), 600);
  ASSERT_EQ(Count(Commands::DIAMOND_UPDATE_ANIM), 1);
  // Diamonds travel as a CoinAnimArg with the amount in its value field, while gold is sent as a
  // bare double.
  const auto& diamonds = Last(Commands::DIAMOND_UPDATE_ANIM)->BodyAs<CoinAnimArg>();
  EXPECT_DOUBLE_EQ(diamonds.value, 15);
  EXPECT_EQ(queued.size(), 6u) << "three copies of the two boxes";
  EXPECT_TRUE(G::tempPlaneGift.empty());
}

// With no boxes the third cell is hidden and the other two are placed around the centre again,
// instead of keeping their three-cell positions.
TEST_F(Result, TwoCellsSitAtMinus130And130) {
  Collected(10, 2, 0);
  Open(true);
  EXPECT_EQ(Cells(), (CellList{{"gold", -130}, {"diamond", 130}}));
}

// The gold cell stays as a "0" so the screen is not blank. Neither video button shows although a
// video is loaded, since there is nothing to multiply. The plain claim still returns to the main
// screen but sends no coin command.
TEST_F(Result, NothingCollectedShowsAZeroAndPaysNothing) {
  Collected(0, 0, 0);
  SetVideoLoaded(true);
  ResultView& view = Open(true);
  EXPECT_EQ(Cells(), (CellList{{"gold", 0}}));
  EXPECT_EQ(C().goldText->GetText(), "0");
  EXPECT_FALSE(Active(C().btnReward3.Get()));
  EXPECT_FALSE(Active(C().btnReward6.Get()));
  Tap(view, "panel/btnReward");
  EXPECT_EQ(Count(Commands::COIN_ADD_ANIM), 0);
  EXPECT_EQ(Count(Commands::GAME_MAIN), 1);
}

TEST_F(Result, TheFifthNormalBattleOffersSixTimes) {
  Collected(100, 0, 0);
  SetVideoLoaded(true);
  // At 5 the six-times button takes the place of the three-times one. The claim pays 100 × 6 = 600
  // and the counter ends at 0, so the next offer has to be built up again.
  G::battleEndTimes = 5;
  ResultView& view = Open(true);
  EXPECT_TRUE(Active(C().btnReward6.Get()));
  EXPECT_FALSE(Active(C().btnReward3.Get()));
  EXPECT_EQ(C().detailText->GetText(), LanguageConfig::result_detail_gold6);
  EXPECT_TRUE(Active(C().detailText.Get()));
  Tap(view, "panel/btnReward6");
  EXPECT_DOUBLE_EQ(PaidGold(), 600);
  EXPECT_EQ(G::battleEndTimes, 0);
}

// The hint asks for a video: it shows exactly when a video claim is offered and loaded,
// after a failure as after a pass.
struct HintCase {
  const char* name;
  bool isPass;
  double gold;
  bool videoLoaded;
  int battleEndTimes;
  bool hint;
};

// GoogleTest finds this overload through the argument's namespace and uses it to print a failing
// case by name instead of as raw bytes, so it must stay in the same namespace as HintCase.
void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.name;
}

class ResultHint : public Result, public ::testing::WithParamInterface<HintCase> {};

TEST_P(ResultHint, ShowsExactlyWhenAVideoIsOffered) {
  const HintCase c = GetParam();
  G::gameType = LevelType::Level;
  G::battleEndTimes = c.battleEndTimes;
  Collected(c.gold, 0, 0);
  SetVideoLoaded(c.videoLoaded);
  Open(c.isPass);
  EXPECT_EQ(Active(C().detailText.Get()), c.hint);
  // A claim counts as offered when its button is both visible and enabled, because without a video
  // the button can be on screen but disabled. Comparing this with the same flag as the hint keeps
  // hint and buttons in step.
  const bool offered = (Active(C().btnReward3.Get()) && C().btnReward3->Interactable()) ||
                       (Active(C().btnReward6.Get()) && C().btnReward6->Interactable());
  EXPECT_EQ(offered, c.hint);
}

// Each name becomes part of the test's name through the function at the end, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultHint,
    ::testing::Values(HintCase{"FailedWithNothingCollected", false, 0, true, 0, false},
                      HintCase{"FailedWithoutAVideo", false, 500, false, 0, false},
                      HintCase{"FailedWithAVideo", false, 500, true, 0, true},
                      HintCase{"FailedSixTimesWithAVideo", false, 500, true, 5, true},
                      HintCase{"PassedWithNothingCollected", true, 0, true, 0, false},
                      HintCase{"PassedWithoutAVideo", true, 100, false, 0, false},
                      HintCase{"PassedWithAVideo", true, 100, true, 0, true},
                      HintCase{"PassedSixTimesWithoutAVideo", true, 100, false, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
  LevelType mode;
  int battleEndTimes;
  double paid;
};

// Covers the claims that pay three times even with a high battle counter, using 100 gold so that
// each case should pay 300.
class VideoMultiplier : public Result, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(VideoMultiplier, GoldAndEndlessAlwaysTriple) {
  const ModeCase c = GetParam();
  G::gameType = c.mode;
  G::battleEndTimes = c.battleEndTimes;
  Collected(100, 0, 0);
  SetVideoLoaded(true);
  ResultView& view = Open(false);  // gold and endless pass whatever the flag
  EXPECT_FALSE(Active(C().btnReward6.Get()));
  Tap(view, "panel/btnReward3");
  EXPECT_DOUBLE_EQ(PaidGold(), c.paid);
}

// A counter of 9 is beyond the 5 that brings the six-times offer in Level mode, yet Gold and
// Endless stay at three. Level with 4 is just short of the offer.
INSTANTIATE_TEST_SUITE_P(Modes, VideoMultiplier,
                         ::testing::Values(ModeCase{LevelType::Gold, 9, 300},
                                           ModeCase{LevelType::Endless, 9, 300},
                                           ModeCase{LevelType::Level, 4, 300}));

TEST_F(Result, AVideoButtonWithoutAVideoShowsTheToast) {
  Collected(100, 0, 0);
  SetVideoLoaded(false);
  ResultView& view = Open(true);
  EXPECT_FALSE(C().btnReward3->Interactable());
  EXPECT_EQ(C().AdText->GetText(), LanguageConfig::common_loading);
  auto* mediator =
      ApplicationFacade::Instance().RetrieveMediator<ResultViewMediator>(ResultViewMediator::NAME);
  // Called on the mediator directly because the button is disabled. The click handler must itself
  // notice that there is no video: it shows the toast, pays nothing and leaves the screen open.
  mediator->ClickReward3();
  EXPECT_EQ(Last(Mediators::TIP_VIEW_SHOW)->BodyAs<std::string>(), LanguageConfig::common_noVedio);
  EXPECT_TRUE(view.IsShow());
  EXPECT_EQ(Count(Commands::COIN_ADD_ANIM), 0);
  SetVideoLoaded(true);
  // The notice updates the open screen, so the claim can be made without showing the screen again.
  Send(Mediators::AD_VIDEO_ONLOAD_NOTICE, G::AD_VEDIO);
  EXPECT_TRUE(C().btnReward3->Interactable());
  EXPECT_EQ(C().AdText->GetText(), LanguageConfig::common_getReward3);
}

// The plain claim settles the result. A video reward and a second click that come afterwards must
// neither pay again nor send the player home twice.
TEST_F(Result, AClaimPaysOnceEvenIfALateVideoResultFollows) {
  Collected(100, 0, 0);
  ResultView& view = Open(true);
  Tap(view, "panel/btnReward");
  auto* mediator =
      ApplicationFacade::Instance().RetrieveMediator<ResultViewMediator>(ResultViewMediator::NAME);
  mediator->AdCallback(true);
  mediator->ClickReward();
  EXPECT_EQ(Count(Commands::COIN_ADD_ANIM), 1);
  EXPECT_EQ(Count(Commands::GAME_MAIN), 1);
}

// The run of 1234.5 beats the best of 1000, so the record effect shows. The texts cut the distance
// to 1234, but the stored record keeps the fraction.
TEST_F(Result, EndlessShowsTheDistanceAndANewRecord) {
  G::gameType = LevelType::Endless;
  G::curlevelProgress = 1234.5f;
  G::endlessBestDistance = 1000;
  // Each row is a percentage and a distance. 1234.5 is past 500 but short of 1500, so the tip
  // takes that second row's 60.
  G::endlessBestJson = {{10, 500}, {60, 1500}, {90, 3000}};
  Open(false);
  EXPECT_EQ(C().txtTitle->GetText(), "1234KM");
  EXPECT_TRUE(Active(C().objDistance.Get()));
  EXPECT_TRUE(Active(C().objDistanceEff.Get()));
  EXPECT_FLOAT_EQ(G::endlessBestDistance, 1234.5f);
  EXPECT_EQ(C().txtBestDistance->GetText(),
            GameUtils::Format(LanguageConfig::result_best_distance, {"1234"}));
  EXPECT_EQ(C().txtBestTip->GetText(), GameUtils::Format(LanguageConfig::result_best_distance_tip,
                                                         {"<color=#1864ab>60</color>"}));
}

// The tip ranks the best distance and not this run: 5000 is beyond the last row's 3000 and gives
// 100, whereas 200 would fall under the first row. The run is no record, so the effect stays
// hidden.
TEST_F(Result, EndlessBeyondTheLastRowBeatsEveryone) {
  G::gameType = LevelType::Endless;
  G::curlevelProgress = 200;
  G::endlessBestDistance = 5000;
  G::endlessBestJson = {{10, 500}, {90, 3000}};
  Open(false);
  EXPECT_FALSE(Active(C().objDistanceEff.Get()));
  EXPECT_EQ(C().txtBestTip->GetText(), GameUtils::Format(LanguageConfig::result_best_distance_tip,
                                                         {"<color=#1864ab>100</color>"}));
}

}  // namespace

namespace {

using G = GameGlobalData;

// Records only the three payment commands; these tests compare the amounts present at opening with
// those paid at the claim.
class ResultPays : public battle_screens_test::BattleScreens {
 protected:
  ResultPays() {
    Record({Commands::COIN_ADD_ANIM, Commands::DIAMOND_UPDATE_ANIM, Commands::PLANE_GIFT_ADD});
  }
  UIView& Open(bool isPass) {
    Manager().ShowView<ResultView>(Mediators::RESULT_VIEW_INIT, isPass);
    app.StepSeconds(0.45f);
    return *Manager().GetView<ResultView>();
  }
};

// Pickups that land after the screen opened are not paid unseen.
TEST_F(ResultPays, ExactlyWhatItShows) {
  G::tempGold = 120;
  G::tempDiamond = 2;
  G::tempPlaneGift = {3};
  UIView& view = Open(true);
  G::tempGold = 900;  // collected behind the open screen
  G::tempDiamond = 7;
  G::tempPlaneGift = {3, 4, 5};
  Tap(view, "panel/btnReward");
  // The assertions on Last guard the dereference that follows: with no command recorded, Last
  // gives null.
  ASSERT_NE(Last(Commands::COIN_ADD_ANIM), nullptr);
  EXPECT_DOUBLE_EQ(Last(Commands::COIN_ADD_ANIM)->BodyAs<double>(), 120);
  ASSERT_NE(Last(Commands::DIAMOND_UPDATE_ANIM), nullptr);
  EXPECT_DOUBLE_EQ(Last(Commands::DIAMOND_UPDATE_ANIM)->BodyAs<CoinAnimArg>().value, 2);
  EXPECT_EQ(Count(Commands::PLANE_GIFT_ADD), 1);
}

// The screen opens with nothing collected. The gold and diamonds set afterwards were never shown,
// so the claim must send neither command.
TEST_F(ResultPays, AnEmptyScreenPaysNothing) {
  UIView& view = Open(true);
  G::tempGold = 500;
  G::tempDiamond = 3;
  Tap(view, "panel/btnReward");
  EXPECT_EQ(Count(Commands::COIN_ADD_ANIM), 0);
  EXPECT_EQ(Count(Commands::DIAMOND_UPDATE_ANIM), 0);
}

}  // namespace
