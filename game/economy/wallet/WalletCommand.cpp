#include "game/economy/wallet/WalletCommand.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/mvc/Notification.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/HubCommands.h"
#include "game/core/Mediators.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"
#include "game/core/float/FloatItemArg.h"
#include "game/core/sound/AudioManager.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/screens/TopBannerMediate.h"
#include "game/economy/screens/TopBannerViewComponent.h"

namespace {

double pendingGold = 0;
double pendingDiamond = 0;

void Send(const char* name) {
  ApplicationFacade::Instance().SendNotification(name);
}

void AddGold(double amount) {
  GameGlobalData::gold += amount;
  Send(Mediators::SET_GOLD);
}

void AddDiamond(float amount) {
  GameGlobalData::diamond += amount;
  Send(Mediators::SET_DIAMOND);
}

template <class T>
bool ReadNumber(const engine::Notification& n, T& out) {
  if (auto value = n.BodyNumber<T>()) {
    out = *value;
    return true;
  }
  engine::Log::Error("Wallet: \"" + n.Name() + "\" needs a number body; nothing changed");
  return false;
}

const CoinAnimArg* ReadAnim(const engine::Notification& n) {
  const CoinAnimArg* arg = n.BodyIf<CoinAnimArg>();
  if (!arg) engine::Log::Error("Wallet: \"" + n.Name() + "\" needs a CoinAnimArg; nothing changed");
  return arg;
}

// The banner's counter for gold (or diamonds), or nullptr when no banner was shown.
engine::Transform* FlightEnd(bool gold) {
  auto* banner = dynamic_cast<TopBannerMediate*>(
      ApplicationFacade::Instance().RetrieveMediator(WalletCommand::kTopBannerMediator));
  TopBannerViewComponent* counters = banner ? banner->Component() : nullptr;
  if (!counters) return nullptr;
  return gold ? counters->tranGold.Get() : counters->tranDiamond.Get();
}

// Five items from `start` to the counter, each crediting `total / 5` as it lands. An
// item that cannot be made credits its share at once, and so does a flight with no
// banner to land on: the wallet never loses what it was given.
template <class T>
void Fly(double total, engine::Vector2 start, bool gold, double& pending,
         const std::function<void(double)>& credit) {
  const double single = total / WalletCommand::kFlightCount;
  engine::Transform* end = FlightEnd(gold);
  auto* pool = BehviourObjectPoolMgr::Instance().GetPool<T>();
  if (!end || !pool) {
    engine::Log::Warning(std::string("Wallet: no ") + (end ? "flight pool" : "top banner") +
                         " for the flight; credited at once");
    credit(total);
    return;
  }
  FloatItemArg arg;
  arg.start = start;
  arg.end = end->Position().XY();
  arg.circleRadius = WalletCommand::kCircleRadius;
  arg.moveDuration = WalletCommand::kMoveSeconds;
  arg.onComplete = [single, credit, &pending] {
    pending -= single;
    credit(single);
  };
  const int a = engine::Random::Shared().Range(0, 360);
  for (int i = 0; i < WalletCommand::kFlightCount; ++i) {
    T* item = pool->Allocate();
    if (!item) {
      credit(single);
      continue;
    }
    pending += single;
    item->GetGameObject().SetActive(true);
    item->Moving(static_cast<float>(a + 90 * i), arg);
  }
  AudioManager::Instance().PlaySound("Sound/getcoins");
}

void QueueBattleBoxes() {
  std::vector<int>& planeGift = GameGlobalData::planeGift;
  planeGift.insert(planeGift.end(), GameGlobalData::tempPlaneGift.begin(),
                   GameGlobalData::tempPlaneGift.end());
  MergeGiftMgr* gifts = MergeSystem::Instance().giftMgr();
  auto* helper = gifts ? gifts->GetHelper<PlaneMGiftHelper>() : nullptr;
  if (!helper) {
    // Keep them for a later claim (and the save) rather than drop them.
    engine::Log::Error("Wallet: no gift helper on the board; battle boxes kept");
    return;
  }
  for (std::size_t i = 0; i < planeGift.size(); ++i) {
    helper->AddCache(PlaneMGiftHelper::CacheWeight::Height);
  }
  planeGift.clear();
}

}  // namespace

void WalletCommand::Install() {
  CoinCommand::SetBody(Execute);
}

double WalletCommand::GetCurOfflineEarning(const std::any& body) {
  const double earning = OfflineMgr::Instance().curOfflineEarning();
  if (const int* factor = std::any_cast<int>(&body)) return earning * *factor;
  return earning;
}

void WalletCommand::FloatGold(const CoinAnimArg& arg) {
  FloatGold(arg.value, {arg.start.x, arg.start.y});
}

void WalletCommand::FloatGold(double total, engine::Vector2 start) {
  Fly<::FloatGold>(total, start, true, pendingGold, [](double v) { AddGold(v); });
}

void WalletCommand::FloatDiamond(const CoinAnimArg& arg) {
  FloatDiamond(static_cast<float>(arg.value), {arg.start.x, arg.start.y});
}

void WalletCommand::FloatDiamond(float total, engine::Vector2 start) {
  Fly<::FloatDiamond>(total, start, false, pendingDiamond,
                      [](double v) { AddDiamond(static_cast<float>(v)); });
}

double WalletCommand::PendingGold() {
  return pendingGold;
}
float WalletCommand::PendingDiamond() {
  return static_cast<float>(pendingDiamond);
}

void WalletCommand::SavePending() {
  if (pendingGold > 0) GamePrefsHelper::Instance().SetGold(GameGlobalData::gold + pendingGold);
  if (pendingDiamond > 0) {
    GamePrefsHelper::Instance().SetDiamond(GameGlobalData::diamond + PendingDiamond());
  }
}

void WalletCommand::ResetForTests() {
  pendingGold = 0;
  pendingDiamond = 0;
}

void WalletCommand::Execute(const engine::Notification& n) {
  const std::string& name = n.Name();
  if (name == Commands::COIN_OFFLINE_ADD) {
    AddGold(GetCurOfflineEarning(n.Body()));
  } else if (name == Commands::COIN_OFFLINE_ADD_ANIM) {
    FloatGold(GetCurOfflineEarning(n.Body()), {0, 0});
  } else if (name == Commands::COIN_ADD_ANIM) {
    double amount = 0;
    if (ReadNumber(n, amount)) FloatGold(amount, {0, 0});
  } else if (name == Commands::GOLD_UPDATE) {
    double amount = 0;
    if (ReadNumber(n, amount)) AddGold(amount);
  } else if (name == Commands::GOLD_UPDATE_ANIM) {
    if (const CoinAnimArg* arg = ReadAnim(n)) FloatGold(*arg);
  } else if (name == Commands::DIAMOND_UPDATE) {
    float amount = 0;
    if (ReadNumber(n, amount)) AddDiamond(amount);
  } else if (name == Commands::DIAMOND_UPDATE_ANIM) {
    if (const CoinAnimArg* arg = ReadAnim(n)) FloatDiamond(*arg);
  } else if (name == Commands::PLANE_GIFT_ADD) {
    QueueBattleBoxes();
  } else if (name == Commands::TEMP_GOLD_ADD) {
    double amount = 0;
    if (!ReadNumber(n, amount)) return;
    GameGlobalData::tempGold += amount * GameGlobalData::sceneBuffBattleGold;
    Send(Mediators::SET_TEMP_GOLD);
  } else if (name == Commands::TEMP_DIAMOND_ADD) {
    float amount = 0;
    if (!ReadNumber(n, amount)) return;
    GameGlobalData::tempDiamond += amount;
    Send(Mediators::SET_TEMP_DIAMOND);
  } else if (name == Commands::TEMP_PLANE_GIFT_ADD) {
    GameGlobalData::tempPlaneGift.push_back(0);
    Send(Mediators::SET_TEMP_PLANE_GIFT);
  }
}
