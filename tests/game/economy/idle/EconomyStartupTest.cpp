// The idle economy inside the whole start-up: EconomyStartup builds the board with its
// gift helper, the speed-up bank resumes from the save, and a return from the background
// after ten minutes opens the offline earnings with their boxes.
#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "game/core/LanguageManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/GameModules.h"
#include "game/core/startup/GameScene.h"
#include "game/economy/offline/OfflineModule.h"
#include "game/economy/wallet/commands/WalletModule.h"
#include "tests/game/core/TestGameParts.h"
#include "tests/game/economy/idle/IdleFixture.h"

namespace idle_test {
namespace {

// Runs the economy inside the real start-up and the pause and resume cycle, with the game's parts
// replaced by ones that call the economy's own steps. The constructor prepares the scene objects
// and modules, and Start then writes the save and creates the game manager, which reads it.
// Pausing saves, the clock moves on while the game is away, and resuming checks the offline
// earnings.
class EconomyStartupTest : public IdleFixture {
 protected:
  EconomyStartupTest() {
    GameManager::ResetForTests();
    LanguageManager::ResetForTests();
    GameScene::CreateSceneObjects(app.GetScene());
    InstallModules({&EconomyWalletModule(), &EconomyOfflineModule()});
  }
  ~EconomyStartupTest() override { GameManager::ResetForTests(); }

  void Start(const SavedBoard& saved) {
    // Saved first, because the manager created next builds the board from the store.
    Save(saved);
    GameScene::CreateGameManager(app.GetScene(), parts);
    app.Step(3);
  }

  // The economy's start-up and save steps, and the offline popup recorded.
  struct EconomyParts : TestGameParts {
    std::vector<int> offlineShown;
    void StartDailyManagers() override { EarningBuffManager::Instance().Recovery(); }
    void BuildMergeBoard() override { EconomyStartup::BuildMergeBoard(); }
    void SaveBoard() override { MergeSystem::Instance().SaveMergePrefs(); }
    void SaveManagers() override { EarningBuffManager::Instance().Save(); }
    void CheckOfflineEarning(std::function<void(int)> onDue) override {
      OfflineMgr::Instance().CheckOfflineEarning(onDue);
    }
    // Records the seconds instead of opening a popup, so a test can tell whether and for how long
    // the popup was due.
    void ShowOffline(int seconds) override { offlineShown.push_back(seconds); }
  } parts;
};

TEST_F(EconomyStartupTest, SavedBankResumesAndAReturnPaysTheTimeAway) {
  // Bank and rate have to be in the store before Start, which resumes them.
  GamePrefsHelper::Instance().SetSpeedUpTime(10);
  GamePrefsHelper::Instance().SetSpeedUpRate(2);
  Start(With(6, 2));
  EXPECT_FLOAT_EQ(Board().earningSpeedRate(), 2);
  EXPECT_NE(Board().giftMgr()->GetHelper<PlaneMGiftHelper>(), nullptr);
  EXPECT_NEAR(GameGlobalData::speedupTime, 9, 0.01) << "start-up's TIMER_SPEED_UP_INT";
  app.StepSeconds(3);
  // The bank runs down one second per second of game time: 9 - 3 = 6.
  EXPECT_NEAR(GameGlobalData::speedupTime, 6, 0.01);

  EarningBuffManager::Instance().AddListAndStartBuff(0.5, 315360000);
  app.App().Pause();  // the save step
  EXPECT_EQ(Store().GetInt("EarningBuffCountNew", 0), 1);
  // The time passes between pause and resume, so the bank and the payouts do not run through it.
  engine::Clock::Advance(600);
  app.App().Resume();
  app.StepSeconds(0.3f);
  EXPECT_EQ(parts.offlineShown, std::vector<int>{600});
  // The time away is paid at the board's plain rate: neither the speed-up of 2 nor the +50 % buff
  // goes into it.
  EXPECT_DOUBLE_EQ(OfflineMgr::Instance().curOfflineEarning(), 600 * Board().GetEarningDuration());
  EXPECT_EQ(Boxes().size(), 2u);

  const double gold = GameGlobalData::gold;
  // The body is the claim's multiplier, so three times the stored offline earning is added to the
  // gold.
  Send("COIN_OFFLINE_ADD", 3);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, gold + 3 * 600 * Board().GetEarningDuration());
}

TEST_F(EconomyStartupTest, ShortAbsencePaysNothing) {
  Start(With(6, 2));
  app.App().Pause();
  // 200 s falls short of the absence that counts, while the 600 s above is enough; neither the
  // popup nor the boxes may appear.
  engine::Clock::Advance(200);
  app.App().Resume();
  app.StepSeconds(0.5f);
  EXPECT_TRUE(parts.offlineShown.empty());
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace idle_test
