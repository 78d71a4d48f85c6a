/*
 * Turns the loaded tables into the board's own records and brings the board up in a fixed order.
 * BuildMergeBoardOnScreen supplies the layer and screen size, and BuildMergeBoard then sets the
 * rule and event, creates places and aircraft, adds gifts and starts the board. The tables must be
 * loaded first, since empty ones yield empty record lists.
 */
#include "game/economy/MergeBoardStartup.h"

#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/GameMergeRule.h"
#include "game/economy/IMergeEvent.h"
#include "game/economy/MergeSystem.h"

std::vector<MergeTargetData> MergeTargetDataFromTables() {
  std::vector<MergeTargetData> datas;
  for (const MergeTargetStruct& row : GameGlobalData::mergeTargetJson) {
    MergeTargetData d;
    d.id = row.ID;
    d.mergeID = row.MergeID;
    d.prefabeName = row.PrefabeName;
    d.earning = row.Earning;
    d.goldCost = row.GoldCost;
    d.earningDistance = static_cast<float>(row.EarningDistance);
    d.diamondCost = static_cast<float>(row.DiamondCost);
    d.autoBagMinLevel = row.AutoBagMinLevel;
    d.battleMinLevel = row.BattleMinLevel;
    datas.push_back(d);
  }
  return datas;
}

std::vector<MergeGiftData> MergeGiftDataFromTables() {
  std::vector<MergeGiftData> gifts;
  for (const MergeGiftStruct& row : GameGlobalData::mergeGiftJson) {
    // The braces fill MergeGiftData by position, so this order must follow the struct's fields.
    // Row order matters too: MergeGiftMgr uses a box's kind as an index into this list.
    gifts.push_back({row.ID, row.WaitTime, row.ChildID, row.PrefabeName});
  }
  return gifts;
}

MergePlaceSetting MergePlaceSettingFor(float h) {
  MergePlaceSetting s;
  s.maxCount = MergeSystem::MAX_PLACE_COUNT;
  s.initX = -4.08f;
  // Three rows of places fit between the side buttons and the start buttons below.
  s.inttY = h * -0.64f / 9.6f;
  s.rowOffest = 2.66f;
  // Vertical values scale with the half height while horizontal ones stay fixed. At 9.6 the column
  // offset is 2.05 and at 12 it is 2.5625.
  s.columnOffset = h * 2.05f / 9.6f;
  return s;
}

void BuildMergeBoard(engine::Transform& layer, float screenHeightHalf,
                     std::unique_ptr<IMergeGiftHelper> giftHelper) {
  MergeSystem& board = MergeSystem::Instance();
  // The rule and event go in before the calls below, so whatever those calls ask or report already
  // finds them.
  board.SetMergeRule(std::make_unique<GameMergeRule>());
  auto event = std::make_unique<MergeEvent>();
  event->setOnTargetChangeComplete([] {
    ApplicationFacade::Instance().SendNotification(Mediators::TOP_BANNER_UPDATE_SECOND_GOLD);
  });
  board.SetMergeEvent(std::move(event));
  board.Init(layer, MergeTargetDataFromTables());
  board.InitPlaceAndTarget(MergePlaceSettingFor(screenHeightHalf));
  board.InitGift(MergeGiftDataFromTables(), std::move(giftHelper));
  board.Start();
  // Applied last, on a started board; without remaining speed-up time the board keeps its own
  // rate.
  if (GameGlobalData::speedupTime > 0) board.SetEarningTime(GameGlobalData::speedUpRate);
}

void BuildMergeBoardOnScreen(std::unique_ptr<IMergeGiftHelper> giftHelper) {
  UIViewManager& views = UIViewManager::Instance();
  BuildMergeBoard(views.GetLayerTran(GameGlobalData::LAYER_SPRITE_70), views.screenHeightHalf(),
                  std::move(giftHelper));
}
