// When the rating prompt is offered.
#include "game/rewards/GradeManager.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;
using Tarnwick::GradeManager;

// ReturnHome replays what the battle flow does on the way back to the main screen, and the tests
// count how often the rating view is asked for.
class Grade : public RewardsTest {
 protected:
  Grade() {
    // An address must be set for a prompt to appear; the NoUrl cases clear it.
    G::GARDE_URL = "https://store.example/skymerge";
    RegisterScreens();
  }
  // The address is a global, so it is emptied here to keep it out of other tests.
  ~Grade() override { G::GARDE_URL.clear(); }
  GradeManager& grade() { return GradeManager::Instance(); }
  /// The battle flow's return home: "GAME_SUCCESS" when won (the level already advanced
  /// for a normal level), then the two checks of "GAME_MAIN".
  void ReturnHome(LevelType type, bool won) {
    G::gameType = type;
    if (won) {
      grade().winLv = true;
      // levelID counts from 0, so winning level 2 moves it from 1 to 2 before the checks run. Gold
      // and endless battles do not advance it.
      if (type == LevelType::Level) G::levelID += 1;
    }
    grade().GradeShowWin();
    grade().GradeShowLevelType();
  }
  int Prompts() const { return Count(Mediators::GRADE_VIEW_INIT); }
};

TEST_F(Grade, OfferedOnTheReturnAfterWinningLevelTwo) {
  ReturnHome(LevelType::Level, true);  // level 1 won
  EXPECT_EQ(Prompts(), 0);
  EXPECT_FALSE(Showing("GradeView"));
  ReturnHome(LevelType::Level, true);  // level 2 won: level 3 is current
  EXPECT_EQ(Prompts(), 1);
  EXPECT_TRUE(Showing("GradeView"));
  EXPECT_FALSE(grade().winLv);
}

// The two flags start at 1 and become 0 once the first return from that kind of battle has been
// used up.
struct TriggerCase {
  const char* name;
  int levelNumber;  // before the battle
  LevelType type;
  bool won;
  bool rated;
  bool url;
  int prompts;
  int goldFlagAfter;
  int endlessFlagAfter;
};
void PrintTo(const TriggerCase& c, std::ostream* os) {
  *os << c.name;
}

class GradeTriggers : public Grade, public testing::WithParamInterface<TriggerCase> {};

// The level prompt needs both the win and the new level. After lostLevel3 levelID is 2, just as
// after wonLevel2, but without winLv nothing is offered. winLv must be false after each return, or
// a later loss would count as a win.
TEST_P(GradeTriggers, FollowTheRules) {
  const TriggerCase& c = GetParam();
  G::levelID = c.levelNumber - 1;
  G::gradeGP = c.rated;
  if (!c.url) G::GARDE_URL.clear();
  ReturnHome(c.type, c.won);
  EXPECT_EQ(Prompts(), c.prompts);
  EXPECT_EQ(grade().isFirstFinishGoldLv, c.goldFlagAfter);
  EXPECT_EQ(grade().isFirstFinishEndlessLv, c.endlessFlagAfter);
  EXPECT_FALSE(grade().winLv);
}

// A first gold return without an address uses up its flag although no prompt appears. A player who
// has already rated keeps the flag at 1.
INSTANTIATE_TEST_SUITE_P(
    Returns, GradeTriggers,
    testing::Values(
        TriggerCase{"wonLevel2", 2, LevelType::Level, true, false, true, 1, 1, 1},
        TriggerCase{"lostLevel3", 3, LevelType::Level, false, false, true, 0, 1, 1},
        TriggerCase{"wonLevel3", 3, LevelType::Level, true, false, true, 0, 1, 1},
        TriggerCase{"wonLevel2Rated", 2, LevelType::Level, true, true, true, 0, 1, 1},
        TriggerCase{"wonLevel2NoUrl", 2, LevelType::Level, true, false, false, 0, 1, 1},
        TriggerCase{"goldFirst", 25, LevelType::Gold, false, false, true, 1, 0, 1},
        TriggerCase{"goldFirstNoUrl", 25, LevelType::Gold, true, false, false, 0, 0, 1},
        TriggerCase{"goldRated", 25, LevelType::Gold, true, true, true, 0, 1, 1},
        TriggerCase{"endlessFirst", 45, LevelType::Endless, false, false, true, 1, 1, 0},
        TriggerCase{"endlessRated", 45, LevelType::Endless, false, true, true, 0, 1, 1}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// The second return of each kind finds its flag at 0, so four returns give two prompts.
TEST_F(Grade, GoldAndEndlessOfferOnlyOnce) {
  ReturnHome(LevelType::Gold, true);
  ReturnHome(LevelType::Gold, true);
  ReturnHome(LevelType::Endless, false);
  ReturnHome(LevelType::Endless, false);
  EXPECT_EQ(Prompts(), 2);
}

TEST_F(Grade, FlagsSurviveARestart) {
  ReturnHome(LevelType::Gold, false);
  // The flags are written explicitly here, so that Init on the new instance has something to read
  // back.
  grade().Save();
  GradeManager::ResetForTests();
  grade().Init();
  EXPECT_EQ(grade().isFirstFinishGoldLv, 0);
  EXPECT_EQ(grade().isFirstFinishEndlessLv, 1);
  ReturnHome(LevelType::Gold, false);
  // The one prompt counted is from before the restart; the second gold return adds none.
  EXPECT_EQ(Prompts(), 1);
}

}  // namespace
