/*
 * Keeps a bank of speed-up seconds in GameGlobalData and counts it down once a second. A purchase
 * fills the bank and sets the board's earning factor, then sends the start notification, which
 * comes back through Execute to RunBank and starts the timer. OnCountdown drains the bank and,
 * once it is empty, puts the factor back to 1 and cancels the timer.
 */
#include "game/economy/offline/SpeedUpCommand.h"

#include <any>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/mvc/Notification.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameTimerHelper.h"
#include "game/core/IGoldLevelProxy.h"
#include "game/core/Mediators.h"
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/offline/TimerCommand.h"

namespace {

void Send(const char* name) {
  ApplicationFacade::Instance().SendNotification(name);
}

// The pointer form of any_cast gives null on another type instead of throwing, so a wrong body
// ends in false with both outputs untouched. A vector needs at least two elements; further ones
// are ignored.
bool ReadPurchase(const std::any& body, int& seconds, int& rate) {
  if (const auto* v = std::any_cast<std::vector<int>>(&body); v && v->size() >= 2) {
    seconds = (*v)[0];
    rate = (*v)[1];
    return true;
  }
  if (const auto* p = std::any_cast<std::pair<int, int>>(&body)) {
    seconds = p->first;
    rate = p->second;
    return true;
  }
  return false;
}

void AddToBank(const engine::Notification& n) {
  int seconds = 0, rate = 1;
  if (!ReadPurchase(n.Body(), seconds, rate) || seconds < 0 || rate < 1) {
    engine::Log::Error("TIMER_SPEED_UP: the body is not {seconds >= 0, rate >= 1}; ignored");
    return;
  }
  GameGlobalData::speedupTime += seconds;
  // The rate is taken only while the factor is 1: buying {150, 3} during a running factor of 2
  // adds 150 seconds at 2.
  if (GameGlobalData::speedUpRate == 1) GameGlobalData::speedUpRate = static_cast<float>(rate);
  MergeSystem::Instance().SetEarningTime(GameGlobalData::speedUpRate);
  Send(Mediators::TOP_BANNER_UPDATE_SECOND_GOLD);
  Send(Commands::TIMER_SPEED_INIT);
}

void RunBank() {
  if (GameGlobalData::speedupTime > 0) {
    Send(Mediators::MAIN_VIEW_SET_SPEED_UP);
    GameGlobalData::speedupTime = std::max(0.0, GameGlobalData::speedupTime - 1);
  }
  GameTimerHelper& timers = GameTimerHelper::Instance();
  // Registered once, then restarted by each Play. With an empty bank the timer still runs: its
  // first full second finds nothing left, resets the factor and cancels itself.
  if (!timers.HasTimer(GameTimers::GAMETIMER_SPEED_UP)) {
    timers.Register(GameTimers::GAMETIMER_SPEED_UP, SpeedUpCommand::OnCountdown);
  }
  timers.Play(GameTimers::GAMETIMER_SPEED_UP, 1.0f);
  Port<EconomyDailyFeatures>::Get().LuckDrawTimerPlay();
  ApplicationFacade& hub = ApplicationFacade::Instance();
  if (auto* gold = dynamic_cast<IGoldLevelProxy*>(hub.RetrieveProxy("GoldLevelProxy"))) {
    gold->TimerPlay();
  }
}

}  // namespace

void SpeedUpCommand::Install() {
  TimerCommand::Register(ApplicationFacade::Instance());
}

void SpeedUpCommand::Execute(const engine::Notification& notification) {
  const std::string& name = notification.Name();
  if (name == Commands::TIMER_SPEED_UP) {
    AddToBank(notification);
  } else if (name == Commands::TIMER_SPEED_INIT) {
    RunBank();
  }
}

void SpeedUpCommand::OnCountdown(float elapsed) {
  // Steps inside a second are skipped, so the bank loses one second per full second counted.
  if (elapsed < 1.0f) return;
  if (GameGlobalData::speedupTime > 0) {
    GameGlobalData::speedupTime = std::max(0.0, GameGlobalData::speedupTime - 1);
  }
  if (GameGlobalData::speedupTime <= 0) {
    GameGlobalData::speedUpRate = 1;
    MergeSystem::Instance().SetEarningTime(1);
    GameTimerHelper::Instance().Cancel(GameTimers::GAMETIMER_SPEED_UP);
    Send(Mediators::TOP_BANNER_UPDATE_SECOND_GOLD);
  }
  Send(Mediators::MAIN_VIEW_SET_SPEED_UP);
}
