/*
 * Runs a battle from the tap on play to the return home, keeping its state in GameGlobalData, the
 * battle phase and the managers. GameStart installs the run's helpers and starts play; GameFail
 * offers a revive or asks for the result, GameSuccess saves the win and asks for it, and GameMain
 * clears everything again. Handlers pass control on by sending a notification instead of calling
 * each other. The phase is what turns away repeated or late events, so each guard has to come
 * before the first state change. Block, item and bullet managers may be null and are tested before
 * use.
 */
#include "game/battle/flow/BattleFlow.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/mvc/Notification.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/blocks/BulletManagerr.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/flow/BattleDailyFeatures.h"
#include "game/battle/flow/UnclaimedResult.h"
#include "game/battle/levels/BossLevelHelp.h"
#include "game/battle/levels/CommonLevelHelp.h"
#include "game/battle/levels/EndLessLevelHelp.h"
#include "game/battle/levels/GoldLevelHelp.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/shots/BulletManager.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/Condition.h"
#include "game/core/FsmManager.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/IGoldLevelProxy.h"
#include "game/core/Mediators.h"
#include "game/core/MergeUtils.h"
#include "game/core/dev/TestData.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/EarningTipMgr.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/VibrateUtil.h"

using G = GameGlobalData;

namespace {

void Send(const std::string& name, std::any body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

// Asks for the view first and sends the message second, so a view that starts listening when shown
// can receive it. With an empty notification name only the view is shown and the body is dropped.
void ShowView(const char* view, const std::string& notification = {}, std::any body = {}) {
  UIViewManager::Instance().ShowViewNamed(view, nullptr);
  if (!notification.empty()) Send(notification, std::move(body));
}

void HideView(const char* view) {
  UIViewManager::Instance().HideViewNamed(view);
}

// GetLayerTran hands back a reference and has no way to say "none", so HasLayer is asked first and
// a missing layer is left alone.
void SetLayerActive(int layer, bool active) {
  UIViewManager& views = UIViewManager::Instance();
  if (views.HasLayer(layer)) views.GetLayerTran(layer).GetGameObject().SetActive(active);
}

void SetLight(bool on) {
  if (engine::GameObject* light = UIViewManager::Instance().pointLight()) light->SetActive(on);
}

// The machines the boss runs on (the start-up component's, or the battle's own).
Vorskel::Framework::Fsm::FsmManager* Fsm() {
  return &BattleManagers::Fsm();
}

// Halts the blocks and the state machines only. GameFail and GamePause clear the bullets and pause
// the aircraft themselves before calling this.
void PauseBattle() {
  if (BattleManagers::cubeMgr()) BattleManagers::cubeMgr()->Pause();
  if (auto* fsm = Fsm()) fsm->Pause();
}

// Share of the level covered, or 0 while no total is set, which avoids a division by zero. For
// example, 30 of 120 gives 0.25.
float Progress() {
  return G::levelTotalProgress > 0 ? G::curlevelProgress / static_cast<float>(G::levelTotalProgress)
                                   : 0.0f;
}

}  // namespace

void BattleFlow::Execute(const engine::Notification& n) {
  const std::string& name = n.Name();
  if (name == Commands::GAME_START) {
    GameStart(n);
  } else if (name == Commands::GAME_FAIL) {
    GameFail();
  } else if (name == Commands::GAME_CONTINUE) {
    GameContinue();
  } else if (name == Commands::GAME_SUCCESS) {
    GameSuccess(n);
  } else if (name == Commands::GAME_RESULT) {
    GameResult(n.BodyAs<bool>());
  } else if (name == Commands::GAME_PAUSE) {
    GamePause();
  } else if (name == Commands::GAME_MAIN) {
    GameMain();
  }
}

void BattleFlow::GameStart(const engine::Notification& n) {
  // The body is read before anything is changed, so a notification with the wrong type throws and
  // leaves the home state as it was.
  G::gameType = n.BodyAs<LevelType>();
  BattlePhases::Set(BattlePhase::Running);
  G::isBattleWon = false;
  G::isResultOpen = false;
  G::endlessNewBest = false;
  SetLight(false);
  AudioManager::Instance().PlayBgm(TestData::NextGamingBgm());

  // From here to the air drop message the home side is switched off. GameMain switches the same
  // pieces back on, so a piece added here needs its counterpart there.
  EarningTipMgr::Instance().OnClear();
  MergeSystem::Instance().OnPause();
  SetLayerActive(G::LAYER_SPRITE_70, false);
  SetLayerActive(G::LAYER_SPRITE_75, true);
  HideView("MainView");
  HideView("TopBannerView");
  EarningBuffManager::Instance().CancelTimer();
  Send(Mediators::AirDrop_Obj_CLOSE);
  ShowView("BackgroundView", Mediators::BG_VIEW_INIT);

  // Always afresh: a rate saved by a run that was killed belongs to that run.
  GameDataHelper& data = GameDataHelper::Instance();
  G::levelDynamicRate = data.GetLevelDynamicRate(G::levelID, G::unlockID);

  PlayerManager& planes = PlayerManager::Instance();
  planes.LeaderSpawn();
  planes.LeaderRest();
  G::isBossAttack = false;

  CubeManager* cubes = BattleManagers::cubeMgr();
  GameItemMgr* items = BattleManagers::itemMgr();
  // Each case installs its own block and item helper, does the entry bookkeeping of its kind and
  // opens its own view.
  switch (G::gameType) {
    case LevelType::Level: {
      const bool past = data.IsMaxCurLevel();
      // When past is set, a row near the end of the table is reused. With 500 rows and maxLevel
      // 537 the argument is 500 + 37 - 100 = 437; over a hundred levels it runs from size - 100 to
      // size - 1.
      const LevelStruct& row =
          past
              ? data.GetLevelStruct(static_cast<int>(G::levelJson.size()) + G::maxLevel % 100 - 100)
              : data.GetCurLevelStruct();
      if (cubes) {
        // The boss test comes first, so a reused row with a boss also gets the boss helper and not
        // MaxLevelHelp.
        if (row.BossID >= 1) {
          cubes->SetCubeHelp<BossLevelHelp>();
        } else if (past) {
          cubes->SetCubeHelp<MaxLevelHelp>();
        } else {
          cubes->SetCubeHelp<CommonLevelHelp>();
        }
      }
      if (items) items->SetItemHelp<GameItemHelp>();
      ShowView("BattleView", Mediators::BATTLE_VIEW_INIT);
      AnalyzeManager::Instance().NormalBattleEnter(G::actualLevelID());
      break;
    }
    case LevelType::Gold: {
      G::isFirstGoldLevel = false;
      // A video entry spends no ticket, also one credited while the video played.
      const bool byVideo = G::goldLevelByVideo;
      // Cleared as soon as it is read, or the next entry by ticket would count as a video entry
      // too.
      G::goldLevelByVideo = false;
      // A registered proxy does the entry accounting. If it is missing or of another type the cast
      // gives null, and the free count is lowered here instead, never below zero.
      if (auto* proxy = dynamic_cast<IGoldLevelProxy*>(
              ApplicationFacade::Instance().RetrieveProxy("GoldLevelProxy"))) {
        proxy->EnterGoldLevel(byVideo);
      } else if (!byVideo && G::goldLevelFreeCount > 0) {
        --G::goldLevelFreeCount;
      }
      if (cubes) cubes->SetCubeHelp<GoldLevelHelp>();
      if (items) items->SetItemHelp<GoldGameItemHelp>();
      ShowView("BattleGoldView", Mediators::BATTLE_VIEW_INIT, 1);
      break;
    }
    case LevelType::Endless: {
      // The count stops at 3: a value of 2 still becomes 3, and 3 stays as it is.
      if (G::endlessLevelFreeCount <= 2) ++G::endlessLevelFreeCount;
      G::endlessLevelDynamicRate = data.GetEndlessLevelDynamicRate(G::unlockID);
      if (cubes) cubes->SetCubeHelp<EndLessLevelHelp>();
      if (items) items->SetItemHelp<EndlessItemHelp>();
      ShowView("BattleEndlessView", Mediators::BATTLE_VIEW_INIT);
      break;
    }
  }

  // Play starts only after the switch has installed the helpers; started earlier, the managers
  // would run with those of the previous battle.
  if (cubes) cubes->OnPlay();
  if (items) items->OnPlay();
  if (BattleManagers::bulletMgr()) BattleManagers::bulletMgr()->OnPlay();

  // The delayed result callbacks test this flag, so it stays up until GameMain lowers it.
  G::inGame = true;
  // A ticket or a free play spent here is durable now: a kill during the run keeps it spent.
  if (G::gameType != LevelType::Level) {
    if (GameManager* manager = GameManager::Find()) manager->SaveProgress();
  }
  AnalyzeManager::Instance().StartLevel();
  // One reading closes the home clock and opens the battle clock, so no time is counted twice or
  // lost between them. A start of 0 means no home stay is being measured; a start of 1000 with now
  // at 1060 adds 60.
  const double now = MergeUtils::GetCurrentTime();
  TestData::battleTime = static_cast<int64_t>(now);
  if (G::tempTimeMainStart_ > 0) G::tempTimeMain_ += now - G::tempTimeMainStart_;
  G::tempTimeMainStart_ = 0;
  G::tempTimeGameStart_ = now;
}

void BattleFlow::GameFail() {
  // One failure per run of play: none after a win, none while an offer or the result
  // is up (two blocks in one frame).
  const BattlePhase phase = BattlePhases::Current();
  if (G::isBattleWon || (phase != BattlePhase::Running && phase != BattlePhase::Intro)) return;
  // Both flags are raised together here and lowered together by GameContinue when the run is
  // revived.
  G::isDie = true;
  G::isGoldLevelWin = true;
  G::isCanPause = false;
  VibrateUtil::Heavy();
  BulletManager::Instance().Clean();
  PlayerManager::Instance().PauseLeader(false, false);
  PauseBattle();

  // Only an endless run raises the count here, so it gets one offer: the first failure takes 0 to
  // 1, and the second goes straight to the result. GameMain sets the count back to 0.
  if (G::curReviveCount < 1) {
    if (G::gameType == LevelType::Endless) ++G::curReviveCount;
    BattlePhases::Set(BattlePhase::Continue);
    ShowView("ContinueView", "CONTINUE_VIEW_INIT");
  } else {
    Send(Commands::GAME_RESULT, false);
  }
  // Every accepted failure of a level is reported, even one that a revive then undoes. The share
  // is rounded up to a whole percent, so 30 of 90 is sent as 34.
  if (G::gameType == LevelType::Level) {
    AnalyzeManager::Instance().FailLevel();
    AnalyzeManager::Instance().NormalBattleFail(G::actualLevelID(),
                                                static_cast<int>(std::ceil(100 * Progress())));
  }
}

// Takes back the stop made by GameFail: the phase, the two flags, the aircraft, the blocks and the
// state machines. Only the revive offer's phase is let through, so this does not end an ordinary
// pause.
void BattleFlow::GameContinue() {
  if (BattlePhases::Current() != BattlePhase::Continue) return;  // a late or second revive
  BattlePhases::Set(BattlePhase::Running);
  G::isDie = false;
  G::isGoldLevelWin = false;
  PlayerManager::Instance().ContinueLeader(true, true);
  if (BattleManagers::cubeMgr()) BattleManagers::cubeMgr()->OnResume();
  if (auto* fsm = Fsm()) fsm->OnResume();
}

void BattleFlow::GameSuccess(const engine::Notification& n) {
  // One win is one level and one result.
  if (!BattlePhases::IsRunning() || G::isBattleWon) return;
  // Phase and flag change before any other work, because GameFail tests both; a block touching the
  // aircraft afterwards can no longer turn the win into a loss.
  BattlePhases::Set(BattlePhase::Flyout);
  G::isBattleWon = true;
  Port<BattleDailyFeatures>::Get().GradeWin();
  G::isCanPause = false;
  if (G::gameType == LevelType::Level) {
    GameDataHelper::Instance().AddLevel(1);
    AnalyzeManager::Instance().NormalBattleWin(G::actualLevelID(), G::cubeKillCount,
                                               G::goldGainCount, G::diamondGainCount,
                                               G::planeGainCount);
  } else {
    // These kinds have no level to add. The flag stays raised until GameMain lowers it.
    G::isDie = true;
  }
  // The level's end is in memory from here on: saved with what the battle earned, so a
  // close or a kill before the result screen opens offers that result again.
  UnclaimedResult::OfBattle(true).SaveOpen();
  BulletManager::Instance().Clean();
  PlayerManager& planes = PlayerManager::Instance();
  planes.PauseLeader(false, false);

  // A body of false skips the flight and asks for the result at once. A missing body or true lets
  // the aircraft fly out first.
  if (n.HasBody() && !n.BodyAs<bool>()) {
    Send(Commands::GAME_RESULT, true);
    return;
  }
  if (engine::Transform* leader = planes.GetLeader()) {
    // The target lies 8 units beyond half the screen height, so a half height of 10 gives 18. The
    // 1 s delay and 0.45 s move end before the 2 s timer below asks for the result.
    const float y = UIViewManager::Instance().screenHeightHalf() + 8;
    engine::Tweens::LocalMoveY(*leader, y, 0.45f).SetDelay(1).SetEase(engine::Ease::InSine);
  }
  // A battle left before the flight ends (the developer panel's home) gets no result.
  engine::Timers::Current().After(2.0f, [] {
    if (G::inGame) Send(Commands::GAME_RESULT, true);
  });
}

void BattleFlow::GameResult(bool isPass) {
  // A second request is dropped here, which keeps the failure count, battleEndTimes and the
  // analytics at one entry per run.
  if (BattlePhases::Current() == BattlePhase::Result) return;
  BattlePhases::Set(BattlePhase::Result);
  G::isResultOpen = true;
  PauseBattle();
  const double now = MergeUtils::GetCurrentTime();
  // Measured from the whole second GameStart stored, then cut to whole seconds. It includes time
  // spent paused or on the revive offer.
  const int seconds = static_cast<int>(now - static_cast<double>(TestData::battleTime));
  engine::Log::Message("关卡" + std::to_string(isPass ? G::levelID : G::levelID - 1) +
                       "========战斗耗费时间 ：" + std::to_string(seconds) + " 秒");
  TestData::battleTime = 0;

  switch (G::gameType) {
    case LevelType::Endless:
      HideView("BattleEndlessView");
      if (auto* endless = BattleManagers::cubeMgr()
                              ? BattleManagers::cubeMgr()->GetLevelHelp<EndLessLevelHelp>()
                              : nullptr) {
        endless->ShowBestDistanceEffect();
      }
      AnalyzeManager::Instance().SpaceResultTime(seconds);
      AnalyzeManager::Instance().SpaceResultDistance(static_cast<int>(G::curlevelProgress));
      AnalyzeManager::Instance().SpaceResultGrade(G::unlockID);
      break;
    case LevelType::Gold:
      HideView("BattleGoldView");
      AnalyzeManager::Instance().GoldBattleOver(seconds);
      break;
    case LevelType::Level:
      // A pass clears the streak. A failure adds to it only from LEVEL_FAIL_PROGRESS upwards, so
      // an early loss leaves the count unchanged.
      if (isPass) {
        G::levelFailCount = 0;
      } else if (Progress() >= Condition::LEVEL_FAIL_PROGRESS) {
        ++G::levelFailCount;
      }
      HideView("BattleView");
      break;
  }

  PlayerManager& planes = PlayerManager::Instance();
  planes.ClearItemEffect();
  // A win waits 0.2 s for its result view. A run without a pass waits 1.3 s, which leaves room for
  // LeaderDie to be seen first.
  float delay = 0.2f;
  if (!isPass) {
    planes.LeaderDie();
    AudioManager::Instance().PlaySound(G::gameType == LevelType::Endless ? "Sound/victory"
                                                                         : "Sound/drop");
    delay = 1.3f;
  }
  if (G::gameType == LevelType::Level) ++G::battleEndTimes;
  // A run that ends without a win (a failed level, an endless run) pays its result too:
  // saved now, for a close or a kill in the moment before its screen opens.
  if (!isPass) UnclaimedResult::OfBattle(G::gameType != LevelType::Level).SaveOpen();
  // The outcome is captured by value because this handler has returned by the time the timer
  // fires. If GameMain ran in between, inGame is false and no result view opens over the home
  // screen.
  engine::Timers::Current().After(delay, [isPass] {
    if (G::inGame) ShowView("ResultView", "RESULT_VIEW_INIT", isPass);
  });
  AnalyzeManager::Instance().EndLevel(isPass);
}

void BattleFlow::GamePause() {
  // Not once the run is won, lost or on its revive offer.
  const BattlePhase phase = BattlePhases::Current();
  // Paused is let through as well, so asking again during a pause shows the pause view once more.
  if (phase != BattlePhase::Running && phase != BattlePhase::Intro &&
      phase != BattlePhase::Paused) {
    return;
  }
  BattlePhases::Pause();
  BulletManager::Instance().Clean();
  PlayerManager::Instance().PauseLeader(false, false);
  PauseBattle();
  ShowView("PauseView", Mediators::PAUSE_VIEW_INIT);
}

void BattleFlow::GameMain() {
  EffectHelper::Instance().Clean();
  if (BattleManagers::bulletMgr()) BattleManagers::bulletMgr()->OnCancel();
  PlayerManager& planes = PlayerManager::Instance();
  planes.ClearItemEffect();
  HideView("BattleGoldView");
  HideView("BattleView");
  HideView("BattleEndlessView");
  SetLight(true);
  AudioManager::Instance().PlayBgm("Sound/bgm2-1");

  // These statics outlive the battle, so whatever a run changes has to be put back here or it
  // leaks into the next one. Not all of them rest at zero: doubleGold and Bullettimes go back to
  // 1.
  G::curReviveCount = 0;
  G::levelDynamicRate = 0;
  G::subLevelProgress = 0;
  G::levelTotalProgress = 0;
  G::curlevelProgress = 0;
  G::levelProgress = 0;
  G::goldLevelReviveCount = 0;
  G::cubeKillCount = 0;
  G::goldGainCount = 0;
  G::diamondGainCount = 0;
  G::planeGainCount = 0;
  G::tempGold = 0;
  G::tempDiamond = 0;
  G::tempPlaneGift.clear();
  G::isShield = false;
  G::doubleGold = 1;
  G::isMagnet = false;
  G::isGoldLevelWin = false;
  G::isBattleWon = false;
  G::isResultOpen = false;
  G::Addfirespeed = 0;
  G::Bullettimes = 1;
  G::endlessSpeedOffset = 0;
  G::endlessNewBest = false;

  // A pause only halts the blocks and state machines; here they are ended, since the next
  // GameStart installs its helpers afresh.
  if (BattleManagers::cubeMgr()) BattleManagers::cubeMgr()->Cancel();
  if (auto* fsm = Fsm()) fsm->Shutdown();
  if (BattleManagers::itemMgr()) BattleManagers::itemMgr()->OnCancel();

  G::isDie = false;
  // From here on a result timer still pending from GameSuccess or GameResult does nothing when it
  // fires.
  G::inGame = false;
  G::isCanPause = true;
  // With no phase set, a late fail, continue, success or pause is turned away by its own guard.
  BattlePhases::Set(BattlePhase::None);
  planes.Reset(true);

  MergeSystem::Instance().OnResume();
  SetLayerActive(G::LAYER_SPRITE_70, true);
  SetLayerActive(G::LAYER_SPRITE_75, false);
  ShowView("MainView", Mediators::MAIN_VIEW_GOLD_LEVEL_STATE);
  Send(Mediators::SET_CUR_LEVEL);
  Send(Mediators::MAIN_VIEW_ENDLESS_LEVEL_STATE);
  Port<EconomyDailyFeatures>::Get().InitAirdrop();
  EarningBuffManager::Instance().RestartTimer();
  ShowView("TopBannerView");
  HideView("BackgroundView");

  const double now = MergeUtils::GetCurrentTime();
  // The reverse of the handover in GameStart: the battle clock is closed and the home clock opened
  // with the same reading.
  if (G::tempTimeGameStart_ > 0) G::tempTimeGame_ += now - G::tempTimeGameStart_;
  G::tempTimeGameStart_ = 0;
  G::tempTimeMainStart_ = now;
  Port<BattleDailyFeatures>::Get().GradeShowWin();
  Port<BattleDailyFeatures>::Get().GradeShowLevelType();
  // The battle's level and claim are durable once home, not only at the next background.
  if (GameManager* manager = GameManager::Find()) manager->SaveProgress();
}
