/*
 * Owns the link between the battle flow and the aircraft it drives. LeaderSpawn fills _leader; the
 * other leader operations fetch it afresh on each call and skip the aircraft when Get() gives
 * null, so callers need no check of their own. Gun records are built from the unlocked level's
 * table row and handed to the aircraft. Timed item effects live apart from it, in a map that holds
 * at most one record per key.
 */
#include "game/battle/shots/PlayerManager.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutLoader.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/Wingman.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"

Player* PlayerManager::LeaderSpawn() {
  if (Player* leader = _leader.Get()) return leader;
  PlayerVO vo = CreatePlayerVO();
  engine::Transform& layer =
      UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75);
  // The cast gives null both when Spawn finds nothing and when the role is not a Player, so both
  // cases end in the log line. Spawn ignores the layer; it reaches the aircraft through Init.
  Player* player = dynamic_cast<Player*>(Spawn(vo, &layer));
  if (!player) {
    engine::Log::Error("PlayerManager::LeaderSpawn: \"" + vo.name + "\" has no Player");
    return nullptr;
  }
  // Stored before Init, so a call back into the manager during Init would already find this
  // aircraft.
  _leader = player;
  player->Init(vo, &layer);
  return player;
}

void PlayerManager::LeaderRest() {
  Player* leader = _leader.Get();
  if (!leader) return;
  leader->SetShooter(CreatePlayerVO().shooter, false);
  leader->SetMagnetCollider(true, 1);
  leader->SetPlaneSprite(GameGlobalData::planeID);
  leader->SetShooting(true);
  // With both flags false this only enables the component; firing was already started by the line
  // above.
  ContinueLeader(false, false);
}

PlayerVO PlayerManager::CreatePlayerVO() {
  PlayerVO vo;
  vo.name = "Plane/player_plane";
  vo.shooter = CreateShooterVO();
  return vo;
}

// Upper bounds are exclusive and ascending, so the first match decides: 19 gives 0.0769, 20 gives
// 0.0714, and 220 or more falls through to 0.0357. New bands must keep the order.
float PlayerManager::FireSpeedMaxFor(float s) {
  static constexpr struct {
    float below;
    float pause;
  } kBands[] = {{20, 0.0769f},  {40, 0.0714f},  {60, 0.0667f},  {80, 0.0625f},
                {100, 0.0588f}, {120, 0.0556f}, {140, 0.0526f}, {160, 0.05f},
                {180, 0.0476f}, {200, 0.0455f}, {220, 0.04f}};
  for (const auto& band : kBands) {
    if (s < band.below) return band.pause;
  }
  return 0.0357f;
}

ShooterVO PlayerManager::CreateShooterVO() {
  const MergeTargetStruct& row =
      GameDataHelper::Instance().GetPlaneStruct(GameGlobalData::unlockID);
  ShooterVO vo;
  // The table's Speed serves twice: as the fire-rate figure and as the key to the pause band. A
  // Speed of 50 gives FireBulletCount 50 and FireSpeedMax 0.0667.
  vo.FireBulletCount = static_cast<float>(row.Speed);
  vo.FirePower = static_cast<float>(row.Atk);
  vo.BulletMoveSpeed = 0.35f;
  vo.Type = ShooterType::Change;
  vo.FireSpeedMax = FireSpeedMaxFor(vo.FireBulletCount);
  return vo;
}

// Reuses the role cached under the layout name and reactivates it. An entry whose reference has
// gone null falls through to a new instance, which then replaces it in _Dic.
RoleBase* PlayerManager::Spawn(const PlayerVO& vo, engine::Transform* /*parent*/) {
  auto it = _Dic.find(vo.name);
  if (it != _Dic.end()) {
    if (RoleBase* role = it->second.Get()) {
      role->GetGameObject().SetActive(true);
      return role;
    }
  }
  engine::GameObject* object = engine::LayoutLoader::Instantiate(vo.name, nullptr);
  if (!object) return nullptr;
  RoleBase* role = object->GetComponent<RoleBase>();
  if (role) _Dic[vo.name] = role;
  return role;
}

void PlayerManager::ChangeLeaderShooter(ShooterType type, bool /*isEffect*/, bool isRestShoot) {
  Player* leader = _leader.Get();
  if (!leader) return;
  // Rebuilt from the table each time, so going back to ShooterType::Change restores the normal
  // figures. Firing then stays off unless isRestShoot passes control to ResetShoot.
  ShooterVO vo = CreateShooterVO();
  vo.Type = type;
  leader->SetShooter(vo, true);
  leader->SetShooting(false);
  if (isRestShoot) leader->ResetShoot();
}

void PlayerManager::PauseLeader(bool isMove, bool isUnActiveCollider) {
  Player* leader = _leader.Get();
  if (!leader) return;
  leader->SetShooting(false);
  leader->SetEnabled(isMove);
  leader->StopFade();
  // The collider follows isMove, so (false, true) turns it off, while (true, true) turns it on.
  if (isUnActiveCollider) leader->SetCollider2DEnable(isMove);
}

void PlayerManager::ContinueLeader(bool protect, bool isShoot) {
  Player* leader = _leader.Get();
  if (!leader) return;
  // Read before SetEnabled(true), which would hide whether the aircraft had been stopped. A leader
  // still steering does not get its shooting reset.
  const bool wasSteering = leader->Enabled();
  leader->SetEnabled(true);
  if (protect) {
    leader->Protect();
  } else if (isShoot && !wasSteering) {
    leader->ResetShoot();
  }
}

void PlayerManager::LeaderDie() {
  if (Player* leader = _leader.Get()) leader->Die();
}

void PlayerManager::Reset(bool isTouch) {
  if (Player* leader = _leader.Get()) leader->Reset(isTouch);
}

engine::Transform* PlayerManager::GetLeader() const {
  Player* leader = _leader.Get();
  return leader ? leader->tran() : nullptr;
}

bool PlayerManager::IsLeaderTouch() const {
  Player* leader = _leader.Get();
  return leader && leader->isTouch();
}

void PlayerManager::SetItemShield(bool active) {
  if (Player* leader = _leader.Get()) leader->SetItemShield(active);
}

void PlayerManager::SetSuperRush(bool active) {
  if (Player* leader = _leader.Get()) leader->SetItemRushEff(active);
}

void PlayerManager::SetItemFlash(bool active) {
  if (Player* leader = _leader.Get()) leader->SetItemFlashEff(active);
}

void PlayerManager::SetMagnet(bool isActive) {
  if (isActive == GameGlobalData::isMagnet) return;
  // The flag is recorded even without an aircraft. Switching off shrinks the collider to radius 1
  // but leaves it active.
  GameGlobalData::isMagnet = isActive;
  if (Player* leader = _leader.Get()) {
    leader->SetMagnetCollider(true, isActive ? 4.0f : 1.0f);
    leader->SetItemMagnetEff(isActive);
  }
}

void PlayerManager::SetMagnetCollider(bool isActive, float radius) {
  if (Player* leader = _leader.Get()) leader->SetMagnetCollider(isActive, radius);
}

void PlayerManager::AddItemEffectNamed(const std::string& key, ItemEffect itemEffect) {
  auto it = _itemDic.find(key);
  if (it != _itemDic.end()) {
    // Cancelled while the old record still holds the handles; after the assignment the map knows
    // only the new ones.
    it->second.timer.Cancel();
    it->second.timerFinish.Cancel();
    it->second = std::move(itemEffect);
    return;
  }
  _itemDic.emplace(key, std::move(itemEffect));
}

void PlayerManager::ClearItemEffect() {
  // Clear actions may add or remove records; work on a copy.
  std::map<std::string, ItemEffect> records = std::move(_itemDic);
  // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
  // Records added by clear actions land here and outlive the loop.
  _itemDic.clear();
  for (auto& [key, record] : records) {
    record.timer.Cancel();
    if (record.onClear) record.onClear();
  }
}

// The escort side of an aircraft with a wingman; nothing in the game makes one.
void PlayerManager::SetWingman(Vorskel::Wingman* wingman) {
  // A null wingman empties the slot. With the leader at (0, -5) the station is (-1.2, -5.8); with
  // no leader yet, Follow gets null and the wingman holds its position.
  _wingman = wingman;
  if (wingman) wingman->Follow(GetLeader(), {-1.2f, -0.8f, 0});
}

Vorskel::Wingman* PlayerManager::GetWingman() const {
  return _wingman.Get();
}

void PlayerManager::WingmanOut() {
  if (Vorskel::Wingman* wingman = _wingman.Get()) wingman->Out();
}

void PlayerManager::WingmanPause() {
  if (Vorskel::Wingman* wingman = _wingman.Get()) wingman->Pause();
}

void PlayerManager::WingmanPlay() {
  if (Vorskel::Wingman* wingman = _wingman.Get()) wingman->Play();
}
