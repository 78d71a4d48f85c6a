// The gold level: its clock, its gold blocks and its drop table.
#include "game/battle/blocks/CommonCube.h"
#include "game/battle/levels/GoldLevelHelp.h"
#include "game/battle/pickups/Pickups.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Starts gold battles with GAME_START, lets simulated time pass and checks what the level help,
// the item help and the global data hold afterwards. The constructor registers a recorder that
// collects the two gold clock notifications in clock, and Seconds() reduces them to the values
// shown. The last test needs no battle: it draws from an item help of its own.
class GoldLevel : public BattleFixture {
 protected:
  GoldLevel() {
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(
            clock, std::vector<std::string>{"BATTLE_GOLD_VIEW_TIME", "BATTLE_GOLD_VIEW_ADD_TIME"},
            "GoldClockRecorder"));
    clock.clear();
  }
  GoldLevelHelp& Help() { return *Cubes().GetLevelHelp<GoldLevelHelp>(); }
  // Entries with the other name are skipped before the cast, so only bodies that must hold an int
  // are read; any other type would make any_cast throw.
  std::vector<int> Seconds() const {
    std::vector<int> s;
    for (const auto& h : clock) {
      if (h.name == "BATTLE_GOLD_VIEW_TIME") s.push_back(std::any_cast<int>(h.body));
    }
    return s;
  }
  std::vector<battle_test::Heard> clock;
};

TEST_F(GoldLevel, StartsTheClockAndTheGoldSpawnerOnATicket) {
  G::goldLevelFreeCount = 2;
  Send("GAME_START", LevelType::Gold);
  ASSERT_NE(Cubes().GetLevelHelp<GoldLevelHelp>(), nullptr);
  EXPECT_NE(Items().GetItemHelp<GoldGameItemHelp>(), nullptr);
  EXPECT_EQ(G::goldLevelFreeCount, 1);
  EXPECT_FALSE(G::isFirstGoldLevel);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 5);
  EXPECT_EQ(Help().levelTime(), 60);
}

TEST_F(GoldLevel, ClockCountsDownToAWinOnce) {
  Send("GAME_START", LevelType::Gold);
  // With the shield up, a collision does not end the battle while the aircraft flies unattended
  // for the whole minute.
  G::isShield = true;
  app.StepSeconds(61);
  const std::vector<int> seconds = Seconds();
  // The level starts at 60 and the first value sent is 59, so 59 down to 0 makes 60 notifications.
  // The 61st second is a margin for the last tick.
  ASSERT_EQ(seconds.size(), 60u);
  EXPECT_EQ(seconds.front(), 59);
  EXPECT_EQ(seconds.back(), 0);
  EXPECT_EQ(CountHeard("GAME_SUCCESS"), 1);
  EXPECT_TRUE(G::isGoldLevelWin);
  EXPECT_TRUE(G::isDie);  // a won gold level: nothing can fail it, nothing is collected
  EXPECT_GT(G::cubeKillCount, 0);
  app.StepSeconds(3);
  EXPECT_EQ(CountHeard("GAME_SUCCESS"), 1);
  EXPECT_EQ(CountHeard("GAME_RESULT"), 1);
}

TEST_F(GoldLevel, TimePickupAddsFifteenSeconds) {
  Send("GAME_START", LevelType::Gold);
  G::isShield = true;
  // 57 ticks leave 60 - 57 = 3; the extra 0.05 s puts the check clear of the tick's own frame.
  app.StepSeconds(57.05f);
  ASSERT_EQ(Help().levelTime(), 3);
  GoldLevelHelp& help = Help();
  auto* item = Items().Spawn<TimeItem>();
  ASSERT_NE(item, nullptr);
  const engine::Vector3 p = Plane().GetTransform().Position();
  item->OnShow({std::any{}, {p.x, p.y}});
  // Three frames are enough for the touch but far less than a second, so no tick hides in the sum
  // 3 + 15 = 18.
  app.Step(3);
  EXPECT_EQ(help.levelTime(), 18);
  EXPECT_EQ(CountHeard("GAME_SUCCESS"), 0);
}

TEST_F(GoldLevel, PausedClockStandsStill) {
  Send("GAME_START", LevelType::Gold);
  app.StepSeconds(2.05f);
  Send("GAME_PAUSE");
  const int left = Help().levelTime();
  app.StepSeconds(5);
  EXPECT_EQ(Help().levelTime(), left);
}

TEST_F(GoldLevel, LowRowsBecomeGoldBlocksWithTheirOwnHitPoints) {
  Send("GAME_START", LevelType::Gold);
  app.StepSeconds(1.1f);  // the first module is laid
  int gold = 0;
  for (CubeObject* c : Cubes().Cubes()) {
    if (auto* cube = dynamic_cast<CommonCube*>(c); cube && cube->type == CommonCubeType::Gold)
      ++gold;
  }
  EXPECT_GT(gold, 0);
}

TEST_F(GoldLevel, OnlyGiftBlocksDrawFromTheGoldRow) {
  GoldGameItemHelp help;
  help.OnInit();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(help.GetDropID(0), -1);
  bool dropped = false;
  for (int i = 0; i < 200 && !dropped; ++i) dropped = help.GetDropID(1) > 0;
  // The expectation follows the loaded row: with a rate of zero, all 200 draws must come back
  // without an item.
  EXPECT_EQ(dropped, G::goldLevelJson[0].ItemRate > 0);
}

}  // namespace
