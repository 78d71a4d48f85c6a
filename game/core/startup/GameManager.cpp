/*
 * Drives the game's start, frames, pauses and quit. Awake loads the tables, then sets up the
 * facade, language, services, view layers, sound, saved data and managers in that order; Start
 * shows the home views and starts the music on the sources Awake built. Much of the work is passed
 * to the GameParts object, which must be set before Awake. Pause and quit save through Save, and a
 * return restarts the interval times and, outside play, schedules the offline check, which the
 * first iOS focus can also ask for.
 */
#include "game/core/startup/GameManager.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Condition.h"
#include "game/core/FsmManager.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameParts.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageManager.h"
#include "game/core/MergeUtils.h"
#include "game/core/SaveScope.h"
#include "game/core/Singleton.h"
#include "game/core/dev/TestView.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/UIViewManager.h"

using Vorskel::Framework::Fsm::FsmManager;

namespace {

// The first use of the slot joins ResetForTests to Singletons, and the static flag keeps that to
// one time however often the slot is asked for.
std::unique_ptr<FsmManager>& FsmSlot() {
  [[maybe_unused]] static const bool joined = Singletons::Join(&GameManager::ResetForTests);
  static std::unique_ptr<FsmManager> fsm;
  return fsm;
}

void Send(const std::string& name) { ApplicationFacade::Instance().SendNotification(name); }

}  // namespace

const std::vector<std::string>& GameManager::ClipPaths() {
  static const std::vector<std::string> paths = {
      "Sound/bgm1",      "Sound/bgm2-1",   "Sound/bgm3",      "Sound/bgm5",     "Sound/break1",
      "Sound/break2",    "Sound/button",   "Sound/change",    "Sound/drop",     "Sound/fallbox",
      "Sound/fit",       "Sound/getcoin",  "Sound/getcoins",  "Sound/getdiamond",
      "Sound/getitem",   "Sound/hitbrick", "Sound/missile",   "Sound/newplane", "Sound/notenough",
      "Sound/openbox",   "Sound/payment",  "Sound/popup",     "Sound/sprint",   "Sound/warning1",
      "Sound/warning2",  "Sound/warning3", "Sound/rush",      "Sound/bossdeath", "Sound/shine",
      "Sound/tnt",       "Sound/victory",  "Sound/coin",      "Sound/wheel",    "Sound/clock"};
  return paths;
}

// Gives nullptr before Awake has filled the slot and after Shutdown has emptied it, so callers
// must check, as Update does.
FsmManager* GameManager::FsmMgr() { return FsmSlot().get(); }

void GameManager::ResetForTests() {
  Shutdown();
}

void GameManager::Shutdown() {
  FsmSlot().reset();
}

GameParts& GameManager::Parts() const {
  if (!parts) throw std::logic_error("GameManager: no GameParts (GameScene::CreateGameManager)");
  return *parts;
}

void GameManager::Awake() {
  // Fetched first so that missing parts throw before any table is loaded or manager created.
  GameParts& steps = Parts();
  // Tables first: every later step reads them. A broken table stops start-up here, with
  // each problem logged by the loader.
  GameGlobalData::tempTimeMainStart_ = MergeUtils::GetCurrentTime();
  GameGlobalData::Load();
  GameGlobalData::WithOutSDK = withOutSDK;
  engine::Time::SetTargetFrameRate(60);

  // The hub is created as the game's own facade before anything sends through it.
  ApplicationFacade::Instance();
  LanguageManager::Instance().Init();
  steps.StartServices(*this);
  GameGlobalData::IsMatchTopScreen = false;

  UIViewManager& views = UIViewManager::Instance();
  steps.RegisterViews(views);
  for (int layer : {GameGlobalData::LAYER_UI_20, GameGlobalData::LAYER_UI_50,
                    GameGlobalData::LAYER_UI_60, GameGlobalData::LAYER_UI_80,
                    GameGlobalData::LAYER_UI_90, GameGlobalData::LAYER_UI_100,
                    GameGlobalData::LAYER_UI_110, GameGlobalData::LAYER_UI_130}) {
    views.SpawnLayer(layer, layer, UIViewManager::Type::UI);
  }
  // These layers must exist before FloatItemMgr is given the transform of LAYER_SPRITE_120 below.
  for (int layer : {GameGlobalData::LAYER_SPRITE_70, GameGlobalData::LAYER_SPRITE_75,
                    GameGlobalData::LAYER_SPRITE_120}) {
    views.SpawnLayer(layer, layer, UIViewManager::Type::Sprite);
  }
  views.SetSpriteMark(GameGlobalData::LAYER_SPRITE_70);

  AudioManager::Instance().Init(ClipPaths());
  GamePrefsHelper::Instance().LoadGlobalData();
  steps.StartDailyManagers();
  steps.BuildMergeBoard();
  FloatItemMgr::Instance().Init(&views.GetLayerTran(GameGlobalData::LAYER_SPRITE_120));
  steps.BuildBattleManagers();
  FsmSlot() = std::make_unique<FsmManager>();
  // The start height scales with the half height of the screen: 9.6 gives y -6 and 12 gives y
  // -7.5.
  const float h = views.screenHeightHalf();
  Condition::planeInitPos = {0, h * -6.0f / 9.6f, 0};
  GameDataHelper::Instance().SetSceneBuffs();

  if (isTest) {
    views.RegisterView(std::make_unique<TestView>());
    views.ShowView<TestView>();
  }
}

void GameManager::Start() {
  Send("TIMER_SPEED_UP_INT");
  Parts().ShowHomeViews();
  UIViewManager::Instance().ShowView<TipView>();
  AudioManager& audio = AudioManager::Instance();
  // The music starts even with the sound off and is then set to volume 0, so turning the sound on
  // later only has to raise the volume.
  audio.PlayBgm("Sound/bgm2-1");
  const float volume = GameGlobalData::isSound ? 1.0f : 0.0f;
  audio.SetAllVolume(volume, volume);
}

void GameManager::Update() {
  if (FsmManager* fsm = FsmMgr()) {
    fsm->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
  }
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    SaveGame();
    // Taken from the GameUtils clock because OnReturn subtracts it from that same clock; the
    // interval times use the MergeUtils one.
    _pauseTime = GameUtils::GetCurrentTime();
  } else {
    OnReturn();
  }
}

void GameManager::OnReturn() {
  Send("MAIN_LOGIN_Background");
  if (!GameGlobalData::inGame) {
    // One of the two start times is set and the other cleared, so only the interval for where the
    // player is now counts as running. The branch for play below does the reverse.
    GameGlobalData::tempTimeGameStart_ = 0;
    GameGlobalData::tempTimeMainStart_ = MergeUtils::GetCurrentTime();
    CheckOfflineEarning();
    return;
  }
  GameGlobalData::tempTimeMainStart_ = 0;
  GameGlobalData::tempTimeGameStart_ = MergeUtils::GetCurrentTime();
  // A short absence does not pause play: with _pauseTime 100, a return at 102 sends nothing and
  // one at 103 sends GAME_PAUSE, provided isCanPause is set.
  if (GameGlobalData::isCanPause && GameUtils::GetCurrentTime() - _pauseTime > 2) {
    Send("GAME_PAUSE");
  }
}

void GameManager::OnApplicationFocus(bool focused) {
  // Only iOS reports the launch and returns as focus changes.
  engine::Application* app = engine::Application::CurrentOrNull();
  if (!focused || !app || app->Platform() != "IPhonePlayer") return;
  // Only the first focus asks for the offline check here; later returns get theirs from OnReturn,
  // while the notification goes out on each focus.
  if (!_firstCheckOffline) {
    _firstCheckOffline = true;
    CheckOfflineEarning();
  }
  Send("MAIN_LOGIN_Background");
}

void GameManager::OnApplicationQuit() { SaveGame(); }

void GameManager::SaveGame() { Save(true); }

void GameManager::SaveProgress() { Save(false); }

GameManager* GameManager::Find() {
  // Looks the object up by name on each call, so it gives nullptr when no such object exists or it
  // lacks this component.
  engine::GameObject* object = engine::FindObject("GameManager");
  return object ? object->GetComponent<GameManager>() : nullptr;
}

// The scope is the first local and is therefore destroyed last, after the board, the global data,
// the managers and any play-time upload have been handled.
void GameManager::Save(bool uploadPlayTime) {
  // Durable when it ends: a phone may end an app in the background without a word.
  SaveScope scope;
  GameParts& steps = Parts();
  steps.SaveBoard();
  GamePrefsHelper::Instance().SaveGlobalData();
  steps.SaveManagers();
  // The play-time events close the running intervals: only on leaving play.
  if (uploadPlayTime) steps.UploadPlayTime();
}

void GameManager::CheckOfflineEarning() {
  // With any guide index other than -1 no check is scheduled, and the request is dropped rather
  // than kept for later.
  if (GameGlobalData::NewPlayerGuideIndex != -1) return;
  // A return and a focus change close together must not credit the time away twice.
  if (offlineCheck_ && !offlineCheck_.IsDone()) return;
  offlineCheck_ = engine::Timers::Current().After(
      0.2f,
      [this] {
        // The inner callback holds this object and a reference to its parts, so both must still
        // exist when CheckOfflineEarning calls it. It saves before it shows the offer, and through
        // SaveProgress, as play goes on and the intervals stay open.
        GameParts& steps = Parts();
        // What is offered is saved with the boxes it dropped and the time it was counted
        // to, so a close or a kill with the popup open neither loses it nor counts it twice.
        steps.CheckOfflineEarning([this, &steps](int seconds) {
          SaveProgress();
          steps.ShowOffline(seconds);
        });
      },
      engine::Ref<engine::Object>(this));
}

void GameManager::GetServerTimeCallback(const std::string& str) {
  if (str.empty()) return;
  double seconds = 0;
  auto [end, ec] = std::from_chars(str.data(), str.data() + str.size(), seconds);
  // The whole string must be a number: "12.5" passes, while "12x" stops early and is refused. The
  // finite check is needed because from_chars also accepts "inf" and "nan".
  if (ec != std::errc() || end != str.data() + str.size() || !std::isfinite(seconds) ||
      seconds <= 0) {
    engine::Log::Warning("GetServerTimeCallback: not a positive number: " + str);
    return;
  }
  // The two values belong together, since the monotonic reading marks when the server time was
  // received: 1000 stored at reading 50 corresponds to 1030 at reading 80.
  GameGlobalData::serverTime = seconds;
  GameGlobalData::serverTimeMonotonic = engine::Clock::MonotonicSeconds();
}
