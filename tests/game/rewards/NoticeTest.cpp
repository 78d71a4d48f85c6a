// The red dots: evaluated once a second and sent for each of the three buttons.
#include "game/rewards/NoticeManager.h"
#include "game/rewards/SignInManager.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;
using NoticeType = NoticeManager::NoticeType;

// Scene 1 is owned, and scenes 2 and 3 cost 30 and 50 diamonds. Three free spins are left and
// nothing is claimed yet, so without changes by the test the sign-in and wheel dots are due.
class Notices : public RewardsTest {
 protected:
  Notices() {
    SceneStruct owned{1, "a", 0, 0, 1, "", 5, "", ""};
    SceneStruct cheap{2, "b", 30, 0, 1, "", 5, "", ""};
    SceneStruct dear{3, "c", 50, 0, 1, "", 5, "", ""};
    // The dearer scene stands before the cheaper one, so with 30 diamonds the search must go on
    // past a scene the player cannot afford.
    G::sceneJson = {owned, dear, cheap};
    G::sceneBoughtIDs = {1, 4};
    G::luckDrawFreeCount = 3;
  }
  /// The states sent at the last evaluation, in order, as (type, shown).
  std::vector<std::pair<int, bool>> LastStates() const {
    std::vector<std::pair<int, bool>> states;
    // An evaluation sends three notifications, so the last three are the newest states; with fewer
    // recorded, it starts at the beginning.
    for (std::size_t i = notes.size() >= 3 ? notes.size() - 3 : 0; i < notes.size(); ++i) {
      states.emplace_back(std::any_cast<int>(notes[i].body),
                          notes[i].name == Mediators::NOTICE_SHOW);
    }
    return states;
  }
};

TEST_F(Notices, EverySecondEachDotIsSentInOrder) {
  G::diamond = 30;
  NoticeManager::Instance().Init();
  NoticeManager::Instance().Init();  // a second start-up call adds no timer
  notes.clear();
  Pass(1);
  // Two timers would have sent six by now.
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(LastStates(), (std::vector<std::pair<int, bool>>{{0, true}, {1, true}, {2, true}}));
  Pass(1);
  EXPECT_EQ(notes.size(), 6u) << "sent again whether or not anything changed";
}

TEST_F(Notices, EachDotFollowsItsCondition) {
  NoticeManager::Instance().Init();
  // One diamond short of the cheapest unowned scene.
  G::diamond = 29;
  G::luckDrawFreeCount = 0;
  SignInManager::Instance().Signin(1);
  G::diamond = 29;  // what the claim's flight would add is not part of this check
  Pass(1);
  EXPECT_EQ(LastStates(), (std::vector<std::pair<int, bool>>{{0, false}, {1, false}, {2, false}}));
  G::diamond = 50;
  Pass(1);
  EXPECT_TRUE(NoticeManager::Instance().IsShow(NoticeType::Scene));
}

// Scene 1 costs nothing and is not owned, scene 5 costs 10 and is. Neither raises the dot, even
// with 1000 diamonds.
TEST_F(Notices, FreeAndOwnedScenesNeverRaiseTheDot) {
  G::sceneJson = {SceneStruct{1, "a", 0, 0, 1, "", 5, "", ""},
                  SceneStruct{5, "e", 10, 0, 1, "", 5, "", ""}};
  G::sceneBoughtIDs = {5};
  G::diamond = 1000;
  NoticeManager::Instance().CheckShowNotice();
  EXPECT_FALSE(NoticeManager::Instance().IsShow(NoticeType::Scene));
}

// ResetShow clears only the remembered state. The three free spins are still there, so the next
// evaluation a second later turns the dot on again.
TEST_F(Notices, ResetShowLastsUntilTheNextEvaluation) {
  NoticeManager::Instance().Init();
  Pass(1);
  ASSERT_TRUE(NoticeManager::Instance().IsShow(NoticeType::LuckDraw));
  NoticeManager::Instance().ResetShow(NoticeType::LuckDraw);
  EXPECT_FALSE(NoticeManager::Instance().IsShow(NoticeType::LuckDraw));
  Pass(1);
  EXPECT_TRUE(NoticeManager::Instance().IsShow(NoticeType::LuckDraw));
}

}  // namespace
