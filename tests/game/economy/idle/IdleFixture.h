#pragma once
// The board fixture plus the idle economy: the real gift kinds with the game's boxes and
// gift helper, earning buffs and tips on the board, the wallet's and the speed-up bank's
// command bodies, floating rewards on layer 120, and fresh economy singletons.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "engine/testing/NotificationRecorder.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameTimerHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/EarningTipMgr.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/home/EconomyStartup.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/offline/SpeedUpCommand.h"
#include "game/economy/wallet/commands/WalletCommand.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/core/FakeCommand.h"
#include "tests/game/economy/BoardFixture.h"
#include "tests/game/economy/FakeEconomyDailyFeatures.h"

namespace idle_test {

using board_test::Heard;
using board_test::PlacesAt;
using board_test::SavedBoard;

inline constexpr const char* kOneAircraft = R"([{"placeIndex":0,"id":1}])";

/// Aircraft `id` on places 0 to count - 1: with the 2 locks play leaves, a board of
/// count + 2 places is full.
inline std::string AircraftOnFirst(int count, int id = 1) {
  std::string rows = "[";
  for (int i = 0; i < count; ++i) {
    if (i) rows += ',';
    rows += R"({"placeIndex":)" + std::to_string(i) + R"(,"id":)" + std::to_string(id) + "}";
  }
  return rows + "]";
}

/// A saved board: place and lock counts, the aircraft, the highest unlocked level.
inline SavedBoard With(int placeCount, int lockCount, std::string targets = kOneAircraft,
                       int unlockID = 1) {
  SavedBoard saved;
  saved.placeCount = placeCount;
  saved.lockCount = lockCount;
  saved.targets = std::move(targets);
  saved.unlockID = unlockID;
  return saved;
}

inline void ResetEconomy() {
  EarningBuffManager::ResetForTests();
  EarningTipMgr::ResetForTests();
  PlaneUpManager::ResetForTests();
  OfflineMgr::ResetForTests();
  BehviourObjectPoolMgr::ResetForTests();
  FloatItemMgr::ResetForTests();
  GameTimerHelper::ResetForTests();
  WalletCommand::ResetForTests();
}

// The board's part of the login as the game's login command runs it; the daily
// features' part is left out.
inline void BindBoardLogin() {
  ApplicationFacade& hub = ApplicationFacade::Instance();
  FakeCommand::Bind(hub, {Commands::MAIN_LOGIN, Commands::PLANE_GIFT_AIRDROP_INIT},
                    [](const engine::Notification& n) {
                      if (n.Name() == Commands::MAIN_LOGIN) {
                        ApplicationFacade::Instance().SendNotification(
                            Commands::PLANE_GIFT_AIRDROP_INIT);
                        PlaneUpManager::Instance().InitTimes();
                        EarningBuffManager::Instance().RestartTimer();
                        return;
                      }
                      for (std::size_t i = 0; i < GameGlobalData::planeAirdropGift.size(); ++i) {
                        PlaneMGiftHelper::AddCacheOnBoard(
                            static_cast<int>(PlaneMGiftHelper::CacheWeight::Airdrop));
                      }
                    });
}

class IdleFixture : public board_test::BoardFixture {
 protected:
  IdleFixture() {
    ResetEconomy();
    InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents});
    WalletCommand::Install();
    SpeedUpCommand::Install();
    BindBoardLogin();
    Port<EconomyDailyFeatures>::Use(daily);  // again: the reset above emptied every port
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(
            idle,
            std::vector<std::string>{"SET_GOLD", "SET_DIAMOND", "SET_TEMP_GOLD", "SET_TEMP_DIAMOND",
                                     "SET_TEMP_PLANE_GIFT", "MAIN_VIEW_SET_EARNING_UP",
                                     "MAIN_VIEW_SET_GOLD_FX", "MAIN_VIEW_SET_SPEED_UP",
                                     "SUPPLYCRATE_VIEW_CALLBACK", "TOP_BANNER_UPDATE_SECOND_GOLD"},
            "IdleListener"));
  }
  ~IdleFixture() override { ResetEconomy(); }

  FakeEconomyDailyFeatures daily;

  /// Start-up's board steps with the game's gift kinds and helper.
  MergeSystem& BootIdle(const SavedBoard& saved) {
    Save(saved);
    UIViewManager& views = UIViewManager::Instance();
    for (int id : {70, 75, 120}) {
      if (!views.HasLayer(id)) views.SpawnLayer(id, id, UIViewManager::Type::Sprite);
    }
    if (!views.HasLayer(80)) views.SpawnLayer(80, 80, UIViewManager::Type::UI);
    GamePrefsHelper::Instance().LoadGlobalData();
    EarningTipMgr::Instance().Init(&views.GetLayerTran(80));
    FloatItemMgr::Instance().Init(&views.GetLayerTran(120));
    BuildMergeBoard(views.GetLayerTran(70), views.screenHeightHalf(),
                    std::make_unique<PlaneMGiftHelper>());
    MergeSystem& board = MergeSystem::Instance();
    board.SpawnSalePlace(kSaleArea);
    app.Step(3);
    return board;
  }

  PlaneMGiftHelper& Helper() { return *Board().giftMgr()->GetHelper<PlaneMGiftHelper>(); }

  /// Box kind by place index, for the boxes on the board.
  std::map<int, int> Boxes() {
    std::map<int, int> map;
    for (const MergeGiftVO& g : Board().giftMgr()->GetData()) map[g.placeIndex] = g.id;
    return map;
  }

  void Send(const std::string& name, std::any body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }
  int CountIdle(const std::string& name) const {
    int n = 0;
    for (const Heard& h : idle) n += h.name == name ? 1 : 0;
    return n;
  }

  std::vector<Heard> idle;
};

}  // namespace idle_test
