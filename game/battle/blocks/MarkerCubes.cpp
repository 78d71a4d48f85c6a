/*
 * Moves the invisible-rule blocks of a level down the lane and fires OnBorder when one reaches the
 * height its class returns from Border. MarkerCube holds the common fall and check; the subclasses
 * supply the height and the action, and OnBorder overrides end in OnClear so that the action
 * happens once per block. The finish line instead acts on contact with the aircraft.
 */
#include "game/battle/blocks/MarkerCubes.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageManager.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"

namespace {
float HalfScreen() {
  return UIViewManager::Instance().screenHeightHalf();
}
}  // namespace

void MarkerCube::OnInit(CubeArg data) {
  isDirty = false;
  tran->SetLocalPosition(GridPosition(wide, height, data.columnIndex, data.rowIndex));
  // Border() depends on the measured height, so MeasureSize must have run in OnAwake by now.
  _border = Border();
}

void MarkerCube::OnUpdate(float time) {
  if (isDirty) return;
  tran->SetLocalPosition(tran->LocalPosition() -
                         engine::Vector3{0, GameGlobalData::cubeMoveSpeed * time, 0});
  if (tran->LocalPosition().y <= _border) OnBorder();
}

float ProgressCube::Border() const {
  // With height 2 and a half screen of 10 this is -7: the row counts while the block's lower edge
  // is still one block height above the bottom of the screen.
  return height * 1.5f - HalfScreen();
}

void ProgressCube::OnBorder() {
  GameDataHelper::Instance().AddLevelProgress(1);
  OnClear();
}

float BorderCube::Border() const {
  // This is the height GridPosition gives row 0, so a border block placed in row 3 fires after
  // falling three block heights, just as it is about to enter the screen.
  return HalfScreen() + height * 0.5f;
}

void BorderCube::OnBorder() {
  ++GameGlobalData::subLevelProgress;
  OnClear();
}

void BorderCube::OnTrigger(engine::Collider2D& col) {
  if (isDirty || !col.GetGameObject().CompareTag("Plane") || GameGlobalData::isDie ||
      GameGlobalData::isBattleWon) {
    return;
  }
  ApplicationFacade::Instance().SendNotification(Commands::GAME_FAIL);
}

float EmptyCube::Border() const {
  return -height * 0.5f - HalfScreen();
}

void EndCube::OnAwake() {
  MarkerCube::OnAwake();
  // The path is built once, when the object awakes, so a later change of language does not reach
  // this block.
  _effectPaht = "Effect/eff_gaming_pass_" + LanguageManager::Instance().language;
}

float EndCube::Border() const {
  return -height * 0.5f - HalfScreen();
}

void EndCube::OnInit(CubeArg data) {
  isDirty = false;
  _isPass = false;
  // Centred across the screen; the column in `data` is ignored and only the row counts.
  tran->SetLocalPosition({0, HalfScreen() + height * 0.5f + height * data.rowIndex, 0});
  _border = Border();
}

void EndCube::OnTrigger(engine::Collider2D& col) {
  // One win per battle: another finish line meeting the flying aircraft does nothing.
  if (isDirty || _isPass || !col.GetGameObject().CompareTag("Plane") || GameGlobalData::isDie ||
      GameGlobalData::isBattleWon) {
    return;
  }
  _isPass = true;
  if (auto* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>(_effectPaht)) {
    effect->GetTransform().SetParent(
        &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75), false);
    // Sets a world position at the centre of the scene but keeps the effect's own z, so its depth
    // does not change.
    effect->GetTransform().SetPosition({0, 0, effect->GetTransform().Position().z});
    effect->OnPlay();
  }
  PlayerManager::Instance().SetMagnetCollider(true, 10);
  AudioManager::Instance().PlaySound("Sound/victory");
  ApplicationFacade::Instance().SendNotification(Commands::GAME_SUCCESS);
}
