// The daily features inside the whole game, as the desktop program builds it: a returning
// player's save, the simulated publisher ad SDK, the finger on the real buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/GameWiring.h"
#include "engine/android/AdSdkSimulator.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/android/HostActivity.h"
#include "engine/app/SceneScriptHost.h"
#include "engine/base/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIView.h"
#include "game/core/ui/UIViewManager.h"
#include "tests/app/WholeGame.h"

namespace {

using G = GameGlobalData;
using engine::android::AdEvent;

constexpr double kStart = 1773136800;  // 2026-03-10 10:00 UTC

class Daily : public testing::Test {
 protected:
  ~Daily() override { EndWholeGame(game_); }

  /// Boots the game on a returning player's save (tutorial done, aircraft level 6
  /// unlocked, level number 3, VIP 1 with the next level 3 videos away), changed by
  /// `save` first.
  void Boot(const std::function<void(engine::MemoryStore&)>& save = {}) {
    engine::testing::TestAppOptions options;
    options.unixSeconds = kStart;
    app = std::make_unique<engine::testing::TestApp>(options);
    engine::MemoryStore& store = app->Store();
    store.SetInt("PlayerNewGuideIndex", -1);
    store.SetInt("GameUnLockID", 6);
    store.SetInt("MergePlaceCount", 8);  // the places level 6 opens
    store.SetInt("GameLevelID", 2);
    store.SetInt("Viplv", 1);
    store.SetString("MergeOffline", std::to_string(static_cast<long long>(kStart - 60)));
    store.SetString("MergeTargets", R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5}])");
    if (save) save(store);
    if (beforeStart) beforeStart(app->App().GetAndroid());
    game_ = std::make_unique<skymerge::WiredGame>(app->App());
    Settle();
  }

  engine::android::AdSdkSimulator& Ads() { return app->App().GetAndroid().Ads(); }

  /// A few frames for what the host's UI thread and the ad SDK's worker hand to the main
  /// thread (each frame first waits for them).
  void Settle() { app->Step(4); }
  void Wait(float seconds) {
    app->StepSeconds(seconds);
    Settle();
  }

  bool Shown(const std::string& view) {
    const auto names = UIViewManager::Instance().ShownViewNames();
    return std::find(names.begin(), names.end(), view) != names.end();
  }

  /// A tap on the active object of that name (or path), where a script taps it.
  void TapObject(const std::string& name) {
    const auto point = engine::SceneScriptHost(app->App()).ScreenPointOf(name);
    ASSERT_TRUE(point) << name;
    app->Tap(*point);
    Settle();
  }

  /// A tap on an object of a shown screen, by its path under the screen's root.
  void TapIn(const std::string& view, const std::string& path) {
    UIView* screen = UIViewManager::Instance().GetView(view);
    ASSERT_TRUE(screen && screen->Root()) << view;
    engine::GameObject* object = engine::FindChild(*screen->Root(), path);
    ASSERT_NE(object, nullptr) << view << "/" << path;
    auto* rect = dynamic_cast<engine::RectTransform*>(&object->GetTransform());
    ASSERT_NE(rect, nullptr) << path;
    app->Tap(rect->ScreenRect().Center());
    Settle();
  }

  /// The text an object of a screen shows.
  std::string TextIn(const std::string& view, const std::string& path) {
    UIView* screen = UIViewManager::Instance().GetView(view);
    if (!screen || !screen->Root()) return "<no screen " + view + ">";
    engine::GameObject* object = engine::FindChild(*screen->Root(), path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<no text " + path + ">";
  }

  /// The text of the active object of that name.
  std::string TextOf(const std::string& name) {
    return engine::SceneScriptHost(app->App()).TextOf(name).value_or("<no text " + name + ">");
  }

  /// The game goes to the background for that long, then comes back.
  void Background(double seconds) {
    app->App().Pause();
    engine::Clock::Advance(seconds);
    app->App().Resume();
    Wait(1);
  }

  /// Rewarded videos play for that long, as in the window.
  void VideoSeconds(float seconds) {
    auto options = Ads().Options();
    options.videoSeconds = seconds;
    Ads().SetOptions(options);
  }

  /// The next rewarded video plays to its end and is closed.
  void NextVideoRewarded() {
    Ads().ScriptShow({AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed});
  }

  std::unique_ptr<engine::testing::TestApp> app;
  std::unique_ptr<skymerge::WiredGame> game_;
  /// Sets up the Android side (host switches, ad SDK) before the game starts.
  std::function<void(engine::android::AndroidPlatform&)> beforeStart;
};


// Battles started before the first crate, while a crate flies and while one is pending:
// after each return home the schedule starts again and a crate comes 15 s later. Each
// crate is tapped and its reward screen closed, which books the next one 60 s later.
TEST_F(Daily, AirdropsComeBackAfterEveryBattle) {
  Boot();
  struct Round {
    float homeSeconds;  // at home before the battle
    bool crateFlying;   // a crate is in the air when the battle starts
  };
  for (const Round& round : {Round{5, false}, Round{61, true}, Round{30, false}}) {
    Wait(round.homeSeconds);
    ASSERT_EQ(Shown("AirdropObj"), round.crateFlying) << round.homeSeconds;
    TapObject("eventHandlerStart");
    ASSERT_TRUE(G::inGame);
    EXPECT_FALSE(Shown("AirdropObj")) << "the battle closes the crate";
    TapObject("btnPause");
    // Long enough for a pending crate and a flight's own next-crate step to fall inside.
    Wait(70);
    EXPECT_FALSE(Shown("AirdropObj")) << "no crate over the battle";
    TapObject("btnBack");
    ASSERT_FALSE(G::inGame);
    Wait(14);
    EXPECT_FALSE(Shown("AirdropObj")) << "not before 15 s";
    Wait(2);
    EXPECT_TRUE(Shown("AirdropObj")) << "15 s after the return home";
    TapObject("btnOpen");
    // The tapped crate's reward screen, closed without a claim, asks for the next crate.
    ASSERT_TRUE(Shown("AirdropView"));
    TapIn("AirdropView", "panel/close");
  }
}


// Level number 21, no ticket, the next one due 3 s from now: a video entry whose video
// plays through that credit still leaves the credited ticket.
TEST_F(Daily, AGoldLevelPaidByAVideoKeepsATicketCreditedDuringIt) {
  Boot([](engine::MemoryStore& store) {
    store.SetInt("GameLevelID", 20);
    store.SetInt("FirstGoldLevel", 0);
    store.SetInt("GoldLevelFreeCount", 0);
    store.SetString("GoldLevelRefreshTime", std::to_string(static_cast<long long>(kStart) - 28797));
  });
  ASSERT_EQ(G::goldLevelFreeCount, 0);
  VideoSeconds(6);
  NextVideoRewarded();
  TapObject("eventHandlerStartGoldLevel");
  Wait(4);
  ASSERT_FALSE(G::inGame) << "the video still plays";
  EXPECT_EQ(G::goldLevelFreeCount, 1) << "credited during the video";
  Wait(3);     // the video ends and its close is handled
  Wait(0.5f);  // the entry follows the close
  ASSERT_TRUE(G::inGame);
  ASSERT_EQ(G::gameType, LevelType::Gold);
  EXPECT_EQ(G::goldLevelFreeCount, 1) << "the video paid for the entry";

  // Home again, the next entry spends the ticket.
  Wait(1);
  TapObject("btnPause");
  TapObject("btnBack");
  ASSERT_FALSE(G::inGame);
  TapObject("eventHandlerStartGoldLevel");
  ASSERT_TRUE(G::inGame);
  EXPECT_EQ(G::goldLevelFreeCount, 0);
}

// A spin spends a free spin when its reward panel opens; the refill counts from then, so
// the time the panel stays open counts too. Across a background return the wheel panel
// shows the spins credited meanwhile.
TEST_F(Daily, TheWheelRefillCountsFromTheSpendAndAcrossABackgroundReturn) {
  Boot();
  ASSERT_EQ(G::luckDrawFreeCount, 3);
  TapObject("btnLuckyDraw");
  ASSERT_TRUE(Shown("LuckDrawView"));
  EXPECT_EQ(TextIn("LuckDrawView", "objLuckDraw/txtFreeTip"), "Free spins: 3/3");
  NextVideoRewarded();
  TapIn("LuckDrawView", "objLuckDraw/btnAds");
  Wait(4);  // the wheel turns for 3 s, the panel opens 0.2 s later
  ASSERT_EQ(G::luckDrawFreeCount, 2);
  Wait(100);  // the reward panel stays open
  TapIn("LuckDrawView", "objReward/btnRewardClose");
  EXPECT_NEAR(G::luckDrawCurTime, 21600 - 100, 3);
  EXPECT_EQ(TextIn("LuckDrawView", "objLuckDraw/txtFreeTip"), "Free spins: 2/3");

  // Spin again and leave the reward panel open while the game is away for six hours.
  NextVideoRewarded();
  TapIn("LuckDrawView", "objLuckDraw/btnAds");
  Wait(4);
  ASSERT_EQ(G::luckDrawFreeCount, 1);
  Background(6 * 3600);
  EXPECT_EQ(G::luckDrawFreeCount, 2) << "the first spin's six hours are up";
  TapIn("LuckDrawView", "objReward/btnRewardClose");
  EXPECT_EQ(TextIn("LuckDrawView", "objLuckDraw/txtFreeTip"), "Free spins: 2/3");
  EXPECT_NEAR(G::luckDrawCurTime, 21600 - 110, 6) << "counted from the first spin";
  Background(6 * 3600);
  EXPECT_EQ(G::luckDrawFreeCount, 3);
  EXPECT_EQ(TextIn("LuckDrawView", "objLuckDraw/txtFreeTip"), "Free spins: 3/3")
      << "the open wheel follows the return";
}


// VIP 0, where one video reaches VIP 1 (10 diamonds): the revive video's level-up waits
// through a background return in the battle, the pause and the result, and opens at home.
TEST_F(Daily, TheVipPopupAfterAReviveVideoOpensOnlyAtHome) {
  Boot([](engine::MemoryStore& store) {
    store.SetInt("Viplv", 0);
    store.SetFloat("GameDiamond", 7);
  });
  TapObject("eventHandlerStart");
  ASSERT_TRUE(G::inGame);
  for (int i = 0; i < 600 && !Shown("ContinueView"); ++i) Wait(0.5f);
  ASSERT_TRUE(Shown("ContinueView")) << "the aircraft was never hit";
  Wait(0.5f);
  NextVideoRewarded();
  TapIn("ContinueView", "panel/btnContinue");
  Wait(1);
  ASSERT_FALSE(Shown("ContinueView")) << "revived";
  EXPECT_FLOAT_EQ(G::diamond, 17) << "VIP 1's diamonds, at once";
  EXPECT_FALSE(Shown("RewardTipView")) << "not over the battle";

  Background(10);  // the return refreshes the main screen's gold-level entry
  EXPECT_TRUE(Shown("PauseView"));
  EXPECT_FALSE(Shown("RewardTipView")) << "not over the paused battle";
  TapObject("btnBack");
  ASSERT_FALSE(G::inGame);
  EXPECT_TRUE(Shown("RewardTipView")) << "at home";
  EXPECT_EQ(TextIn("RewardTipView", "panel/txtReward"), "10");
  TapIn("RewardTipView", "panel/btnClose");
  Wait(2);
  EXPECT_FALSE(Shown("RewardTipView"));
  EXPECT_FLOAT_EQ(G::diamond, 17) << "paid once";
}


// An endless run's result with 5 diamonds, claimed x3 after a video, at VIP 0 where that
// video reaches VIP 1: the wallet gets the claim's 15 and VIP 1's own 10, each once, and
// the VIP popup that opens at home names those 10.
TEST_F(Daily, AnEndlessX3ClaimPaysItsFifteenAndTheVideoPaysVipOnce) {
  Boot([](engine::MemoryStore& store) {
    store.SetInt("GameLevelID", 35);
    store.SetInt("FirstEndless", 0);
    store.SetInt("Viplv", 0);
  });
  TapObject("eventHandlerScene");
  ASSERT_TRUE(G::inGame);
  ASSERT_EQ(G::gameType, LevelType::Endless);
  for (int i = 0; i < 600 && !Shown("ContinueView"); ++i) Wait(0.5f);
  ASSERT_TRUE(Shown("ContinueView")) << "the aircraft was never hit";
  G::tempDiamond = 5;  // what the run picked up
  G::tempGold = 0;
  G::tempPlaneGift.clear();
  // No revive: once the offer's count-down has run out, the exit.
  Wait(8);
  TapIn("ContinueView", "panel/btnExit");
  for (int i = 0; i < 10 && !Shown("ResultView"); ++i) Wait(0.5f);
  ASSERT_TRUE(Shown("ResultView"));
  Wait(1);
  ASSERT_FLOAT_EQ(G::diamond, 0);
  NextVideoRewarded();
  TapIn("ResultView", "panel/btnReward3");
  Wait(3);
  EXPECT_FALSE(G::inGame);
  EXPECT_FLOAT_EQ(G::diamond, 25) << "VIP 1's 10 and the claim's 15, each credited at once";
  EXPECT_TRUE(Shown("RewardTipView"));
  EXPECT_EQ(TextIn("RewardTipView", "panel/txtReward"), "10");
  EXPECT_EQ(app->Store().GetInt("Viplv", 0), 1);
  TapIn("RewardTipView", "panel/btnClose");
  Wait(5);
  EXPECT_FLOAT_EQ(G::diamond, 25) << "nothing more";
  app->App().Pause();  // the save
  EXPECT_FLOAT_EQ(app->Store().GetFloat("GameDiamond", 0), 25);
}


// The rating prompt's store page comes from the environment. With one set, the first
// return from a gold level (here left by the pause screen) offers the rating; five stars
// open the page and the rating is kept. The log shows the page without its credentials or
// query.
TEST_F(Daily, WithARatingAddressTheFirstReturnFromAGoldLevelOffersTheRating) {
  setenv("SKYMERGE_RATING_URL", "https://user:password@store.example/skymerge?token=t0k3n", 1);
  Boot([](engine::MemoryStore& store) {
    store.SetInt("GameLevelID", 20);
    store.SetInt("FirstGoldLevel", 0);
  });
  unsetenv("SKYMERGE_RATING_URL");
  TapObject("eventHandlerStartGoldLevel");
  ASSERT_TRUE(G::inGame);
  Wait(1);
  TapObject("btnPause");
  TapObject("btnBack");
  ASSERT_FALSE(G::inGame);
  ASSERT_TRUE(Shown("GradeView"));
  TapIn("GradeView", "panel/btnStar5");
  TapIn("GradeView", "panel/submit");
  EXPECT_FALSE(Shown("GradeView"));
  EXPECT_TRUE(app->Log().Contains("no browser on this platform for https://store.example/skymerge"));
  EXPECT_FALSE(app->Log().Contains("password"));
  EXPECT_FALSE(app->Log().Contains("t0k3n"));
  app->App().Pause();  // the save
  EXPECT_EQ(app->Store().GetInt("GradeGP", 0), 1);
}

// Without one (the default) the prompt never opens; the first return is still spent.
TEST_F(Daily, WithoutARatingAddressNoRatingIsOffered) {
  unsetenv("SKYMERGE_RATING_URL");
  Boot([](engine::MemoryStore& store) {
    store.SetInt("GameLevelID", 20);
    store.SetInt("FirstGoldLevel", 0);
  });
  TapObject("eventHandlerStartGoldLevel");
  Wait(1);
  TapObject("btnPause");
  TapObject("btnBack");
  ASSERT_FALSE(G::inGame);
  EXPECT_FALSE(Shown("GradeView"));
  app->App().Pause();
  EXPECT_EQ(app->Store().GetInt("isFirstFinishGoldLv", 1), 0);
}


// The host activity's ad test switch hands out free rewards: a normal build says so.
TEST_F(Daily, AdTestModeFromTheHostIsLoggedAsAWarning) {
  beforeStart = [](engine::android::AndroidPlatform& android) {
    auto answers = android.Host().Answers();
    answers.adTest = true;
    android.Host().SetAnswers(answers);
  };
  Boot();
  EXPECT_TRUE(app->Log().Contains("test mode", engine::LogLevel::Warning));
}

// An ad SDK that never answers its start: after the time-out the game goes on without
// ads, and a reward button answers that no video is there.
TEST_F(Daily, AnAdStartThatNeverAnswersTimesOut) {
  beforeStart = [](engine::android::AndroidPlatform& android) {
    auto options = android.Ads().Options();
    options.initAnswers = false;
    android.Ads().SetOptions(options);
  };
  Boot();
  EXPECT_FALSE(G::InitAd);
  Wait(16);
  EXPECT_TRUE(app->Log().Contains("did not answer its start", engine::LogLevel::Warning));
  EXPECT_TRUE(G::InitAd);
  TapObject("btnLuckyDraw");
  TapIn("LuckDrawView", "objLuckDraw/btnAds");
  EXPECT_TRUE(Shown("TipView"));
  EXPECT_EQ(G::luckDrawFreeCount, 3);
  TapIn("LuckDrawView", "objLuckDraw/btnClose");
  EXPECT_FALSE(Shown("LuckDrawView"));
}


// One ticket held, its refill 100 s under way: eight hours in the background credit one,
// the main screen shows it, and the part period already served carries on; another
// sixteen fill up to three and the countdown stops.
TEST_F(Daily, GoldLevelTicketsAcrossBackgroundReturns) {
  Boot([](engine::MemoryStore& store) {
    store.SetInt("GameLevelID", 20);
    store.SetInt("FirstGoldLevel", 0);
    store.SetInt("GoldLevelFreeCount", 1);
    store.SetString("GoldLevelRefreshTime", std::to_string(static_cast<long long>(kStart) - 100));
  });
  Wait(1);
  EXPECT_EQ(TextOf("txtGoldLevelFreeCount"), "(1/3)");
  EXPECT_NEAR(G::goldLevelCurTime, 28800 - 101, 2);
  Background(8 * 3600);
  EXPECT_EQ(G::goldLevelFreeCount, 2);
  EXPECT_EQ(TextOf("txtGoldLevelFreeCount"), "(2/3)");
  EXPECT_NEAR(G::goldLevelCurTime, 28800 - 103, 3);
  Background(16 * 3600);
  EXPECT_EQ(G::goldLevelFreeCount, 3);
  EXPECT_EQ(TextOf("txtGoldLevelFreeCount"), "(3/3)");
  EXPECT_EQ(app->GetScene().Find("txtGoldLevelTime"), nullptr) << "no countdown at three";
  Wait(5);
  EXPECT_EQ(G::goldLevelFreeCount, 3);
}


// A spin whose video the SDK fails to show: nothing is spent, the wheel can be closed,
// and the next spin's video plays.
TEST_F(Daily, TheWheelAfterAVideoThatFailsToShow) {
  Boot();
  TapObject("btnLuckyDraw");
  Ads().ScriptShow({AdEvent::Error});
  TapIn("LuckDrawView", "objLuckDraw/btnAds");
  Wait(2);
  EXPECT_EQ(G::luckDrawFreeCount, 3);
  TapIn("LuckDrawView", "objLuckDraw/btnClose");
  EXPECT_FALSE(Shown("LuckDrawView")) << "the wheel closes";
  TapObject("btnLuckyDraw");
  NextVideoRewarded();
  TapIn("LuckDrawView", "objLuckDraw/btnAds");
  Wait(4);
  EXPECT_EQ(G::luckDrawFreeCount, 2) << "the next video spins";
}

}  // namespace
