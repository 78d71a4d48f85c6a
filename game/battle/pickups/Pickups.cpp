/*
 * Turns a drop id into a shown pickup and pays out the reward kinds. DropPickup picks the kind and
 * its value, ShowPickup spawns it, and the value reaches TakeValue through OnShow's body. Collect,
 * or SetTriggerPlayer with a value from outside, then raises a gain counter and sends the amount
 * to the temporary wallet. FinishCollect closes each of these paths because it hands the item back
 * to its pool.
 */
#include "game/battle/pickups/Pickups.h"

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"

namespace {
void Send(const char* name, std::any body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}
// The pointer form of any_cast matches the exact type and gives null otherwise, so an empty body
// or an int counts as 0 instead of throwing.
double DoubleBody(const std::any& obj) {
  if (const double* d = std::any_cast<double>(&obj)) return *d;
  if (const float* f = std::any_cast<float>(&obj)) return *f;
  return 0;
}
}  // namespace

void GoldItem::TakeValue(const std::any& obj) {
  _gold = DoubleBody(obj);
}

// Pays the given value, not the stored _gold, which stays as it was.
void GoldItem::SetTriggerPlayer(double value) {
  if (rigidbodyItem) {
    rigidbodyItem->SetKinematic(false);
    rigidbodyItem->SetVelocity({0, 0});
  }
  TriggerCallback(value);
}

// The factor is read at collection, not at the drop: a coin of 10 dropped before double gold
// starts and taken while it runs pays 10 * 2 = 20.
void GoldItem::TriggerCallback(double value) {
  Send(Commands::TEMP_GOLD_ADD, value * GameGlobalData::doubleGold);
  ++GameGlobalData::goldGainCount;
  FinishCollect("Sound/getcoin");
}

void GoldHeapItem::TakeValue(const std::any& obj) {
  _gold = DoubleBody(obj);
}

void GoldHeapItem::Collect() {
  // A heap raises the count by one, like a single coin, whatever its value.
  ++GameGlobalData::goldGainCount;
  Send(Commands::TEMP_GOLD_ADD, _gold * GameGlobalData::doubleGold);
  FinishCollect("Sound/getcoin");
}

void DiamondItem::OnAwake() {
  PickupItem<DiamondItem>::OnAwake();
  if (sprRenderer) _tranDianomd = &sprRenderer->GetTransform();
}

void DiamondItem::TakeValue(const std::any& obj) {
  _value = static_cast<float>(DoubleBody(obj));
  // Rolled again on each show, as pooled items are reused; the sign sets the spin direction. In
  // Animate a time step of 0.02 turns the sprite by 2 degrees.
  _dir = engine::Random::Shared().Range(0, 100) < 50 ? -100.0f : 100.0f;
}

void DiamondItem::Animate(float time) {
  if (!_tranDianomd) return;
  engine::Vector3 euler = _tranDianomd->LocalEulerAngles();
  euler.z += _dir * time;
  _tranDianomd->SetLocalEulerAngles(euler);
}

void DiamondItem::SetTriggerPlayer(float value) {
  if (rigidbodyItem) {
    rigidbodyItem->SetKinematic(false);
    rigidbodyItem->SetVelocity({0, 0});
  }
  TriggerCallback(value);
}

void DiamondItem::TriggerCallback(float value) {
  ++GameGlobalData::diamondGainCount;
  Send(Commands::TEMP_DIAMOND_ADD, value);
  FinishCollect("Sound/getdiamond");
}

// The instance is reused, so an angle changed for one throw must not carry over to the next.
void DiamondItem::OnRecycle() {
  angle = 60;
  PickupItem<DiamondItem>::OnRecycle();
}

void PlaneItem::Collect() {
  ++GameGlobalData::planeGainCount;
  Send(Commands::TEMP_PLANE_GIFT_ADD);
  FinishCollect("Sound/getitem");
}

void PlaneItem::OnRecycle() {
  angle = 60;
  PickupItem<PlaneItem>::OnRecycle();
}

void DropPickup(int id, engine::Vector2 pos, int maxId) {
  if (id < 1 || id > maxId) return;
  GameDataHelper& data = GameDataHelper::Instance();
  const ItemStruct& row = data.GetItemStruct(id);
  // Must be a float: PowerUpBase::TakeValue accepts no other type.
  const float seconds = static_cast<float>(row.Time);
  switch (id) {
    case 1:
      ShowPickup<GoldItem>(row.ID, data.GetGamingGoldValue(1), pos);
      break;
    case 2:
      ShowPickup<GoldHeapItem>(row.ID, data.GetGamingGoldValue(5), pos);
      break;
    case 3:
      ShowPickup<DiamondItem>(row.ID, data.GetGamingDiamondValue(), pos);
      break;
    case 4:
      // Ids 4 and 10 carry no value, since their kinds do not override TakeValue.
      ShowPickup<PlaneItem>(row.ID, std::any{}, pos);
      break;
    case 5:
      ShowPickup<DoubleAtkItem>(row.ID, seconds, pos);
      break;
    case 6:
      ShowPickup<MagnetItem>(row.ID, seconds, pos);
      break;
    case 7:
      ShowPickup<ShieldItem>(row.ID, seconds, pos);
      break;
    case 8:
      ShowPickup<SuperItem>(row.ID, seconds, pos);
      break;
    case 9:
      ShowPickup<DoubleGoldItem>(row.ID, seconds, pos);
      break;
    case 10:
      ShowPickup<TimeItem>(row.ID, std::any{}, pos);
      break;
    default:
      break;
  }
}
