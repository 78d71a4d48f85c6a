// The lucky wheel's weighted draw and its rewards.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/sound/AudioManager.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/rewards/LuckDrawProxy.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;
using Type = LuckDrawProxy::Type;

// Builds a table row in which only the id, weight, kind and value matter to these tests.
LuckDrawStruct Slot(int id, int weight, Type type = Type::Gold, double value = 0) {
  return LuckDrawStruct{id, "slot", weight, static_cast<int>(type), value, "pic"};
}

struct RollCase {
  int roll;
  int slot;
};
void PrintTo(const RollCase& c, std::ostream* os) {
  *os << "roll " << c.roll;
}

class DrawAt : public testing::TestWithParam<RollCase> {};

// Weights 10, 20 and 30 add up to limits of 10, 30 and 60. A roll must be below a slot's limit to
// win it: 9 falls in slot 0, while 10 is not below 10 and goes on to slot 1. Valid rolls run from
// 0 to 59.
TEST_P(DrawAt, FirstSlotWhoseCumulativeWeightExceedsTheRoll) {
  LuckDrawProxy proxy("LuckDrawProxy", {Slot(1, 10), Slot(2, 20), Slot(3, 30)});
  EXPECT_EQ(proxy.ProbabilityList(), (std::vector<int>{10, 30, 60}));
  EXPECT_EQ(proxy.TotalWeight(), 60);
  EXPECT_EQ(proxy.SlotForRoll(GetParam().roll), GetParam().slot);
}

// The lowest and highest roll of each slot, where an off-by-one in the comparison would show.
INSTANTIATE_TEST_SUITE_P(Weights10_20_30, DrawAt,
                         testing::Values(RollCase{0, 0}, RollCase{9, 0}, RollCase{10, 1},
                                         RollCase{29, 1}, RollCase{30, 2}, RollCase{59, 2}));

// Trying each possible roll once makes the check exact instead of statistical. A weight of 0 can
// never win: {0, 4, 0, 1} gives limits 0, 4, 4, 5, so rolls 0 to 3 go to slot 1, roll 4 goes to
// slot 3, and slots 0 and 2 get none.
TEST(Draw, EverySlotWinsWithExactlyItsWeight) {
  const std::vector<std::vector<int>> tables = {{10, 20, 30}, {5, 1}, {1, 1, 1}, {0, 4, 0, 1}};
  for (const auto& weights : tables) {
    std::vector<LuckDrawStruct> slots;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      slots.push_back(Slot(static_cast<int>(i + 1), weights[i]));
    }
    LuckDrawProxy proxy("LuckDrawProxy", slots);
    std::vector<int> wins(weights.size(), 0);
    for (int roll = 0; roll < proxy.TotalWeight(); ++roll) ++wins[proxy.SlotForRoll(roll)];
    EXPECT_EQ(wins, weights);
  }
}

class Wheel : public RewardsTest {
 protected:
  // Gives a test its own table, apart from the proxy the daily features install.
  std::unique_ptr<LuckDrawProxy> Make(std::vector<LuckDrawStruct> slots) {
    return std::make_unique<LuckDrawProxy>("LuckDrawProxy", std::move(slots));
  }
};

TEST_F(Wheel, LoadsTheSixSlotsOfTheTable) {
  LuckDrawProxy* proxy = DailyFeatures::LuckDraw();
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->luckDrawJson.size(), 6u);
  EXPECT_GT(proxy->TotalWeight(), 0);
}

TEST_F(Wheel, PlayDrawsASlotPlaysTheSoundAndTellsTheScreen) {
  auto proxy = Make({Slot(1, 10), Slot(2, 20), Slot(3, 30)});
  AudioManager::Instance().Init(AudioManager::StartupClips());
  std::vector<int> played;
  // The callback is how the screen learns the winning slot; here it collects the indexes for the
  // tally.
  proxy->onPlay = [&](int index) { played.push_back(index); };
  std::vector<int> wins(3, 0);
  for (int i = 0; i < 600; ++i) proxy->OnPlay();
  for (int index : played) ++wins[index];
  EXPECT_EQ(played.size(), 600u);
  int wheelSounds = 0;
  for (const auto& source : AudioManager::Instance().PooledSources()) {
    wheelSounds +=
        source && source->Clip() && source->Clip()->Path() == "Sound/wheel" && source->IsPlaying();
  }
  // 600 spins must not add sounds without limit: at the end exactly kMaxCopies wheel sources are
  // playing.
  EXPECT_EQ(wheelSounds, static_cast<int>(AudioManager::kMaxCopies))
      << "every spin plays the wheel, the oldest copies giving way to the newest";
  EXPECT_EQ(proxy->LastIndex(), played.back());
  // With these weights about 100, 200 and 300 wins are expected, so only the order is compared,
  // not exact numbers.
  EXPECT_LT(wins[0], wins[1]);
  EXPECT_LT(wins[1], wins[2]);
}

TEST_F(Wheel, EachSlotKindPaysItsReward) {
  // Two rows test the edges: a box count of 2.9 must give two boxes, the fraction dropped, and
  // kind 9 is not a known kind.
  auto proxy = Make({Slot(1, 1, Type::Diamond, 10), Slot(2, 1, Type::Gold, 500),
                     Slot(3, 1, Type::EarningSpeed, 60), Slot(4, 1, Type::Offline, 6),
                     Slot(5, 1, Type::AirDrop, 2.9), Slot(6, 1, static_cast<Type>(9), 1)});
  rewards_test::BootBoard();
  const double perSecond = rewards_test::BoardGoldPerSecond();
  ASSERT_GT(perSecond, 0);
  // One free spin for each of the six slots, so the count ends at 0 only if the slots that pay
  // nothing spend theirs as well.
  G::luckDrawFreeCount = 6;

  proxy->OnReward(0);
  ASSERT_EQ(Count(Commands::DIAMOND_UPDATE_ANIM), 1);
  EXPECT_FLOAT_EQ(Flying(), 10);

  notes.clear();
  proxy->OnReward(1);
  EXPECT_TRUE(notes.empty()) << "a gold slot pays nothing";

  proxy->OnReward(2);
  const std::vector<EarningBuff>& buffs = EarningBuffManager::Instance().buffs();
  ASSERT_EQ(buffs.size(), 1u);
  EXPECT_EQ(buffs[0].GetType(), EarningBuffManager::AddType_Normal);
  EXPECT_DOUBLE_EQ(buffs[0].GetBuff(), 5.0);
  // For this kind the slot's value is the buff's length in seconds, while the factor of 5 is not
  // taken from the row.
  EXPECT_NEAR(EarningBuffManager::Instance().GetNormalBuffTime(), 60.0, 1e-6);

  proxy->OnReward(3);
  // The value 6 means hours of the board's earning: 6 * 3600 = 21600 seconds.
  const double sixHours = 21600 * perSecond;
  // The screen gets its text before the coins are sent. The list was last cleared before the gold
  // slot, so this also shows that the earning-speed slot added nothing to it.
  ASSERT_EQ(NoteNames(), (std::vector<std::string>{Mediators::LUCK_DRAW_VIEW_REWARD_CONTENT,
                                                   Commands::COIN_ADD_ANIM}));
  EXPECT_EQ(std::any_cast<std::string>(notes[0].body), GameUtils::DoubleToUnit3(sixHours));
  EXPECT_DOUBLE_EQ(std::any_cast<double>(notes[1].body), sixHours);

  proxy->OnReward(4);
  EXPECT_EQ(rewards_test::PendingBoxes(),
            (std::vector<int>{GiftCacheWeight::Supply, GiftCacheWeight::Supply}));

  notes.clear();
  proxy->OnReward(5);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(G::luckDrawFreeCount, 0) << "every slot spends its spin";

  // Index 6 is one past the last slot: it is logged as an error and must not push the spin count
  // below 0.
  proxy->OnReward(6);
  EXPECT_TRUE(log.Contains("no slot 6", engine::LogLevel::Error));
  EXPECT_EQ(G::luckDrawFreeCount, 0);
}

}  // namespace
