#include "game/battle/BattleManagers.h"

#include <stdexcept>

#include "engine/mvc/Facade.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/blocks/BulletManagerr.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/flow/BattleLayers.h"
#include "game/battle/flow/GameCommand.h"
#include "game/battle/levels/CommonLevelHelp.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/shots/BulletManager.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/battle/shots/Shooter.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/FsmManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Singleton.h"
#include "game/core/startup/GameManager.h"
#include "game/core/ui/UIViewManager.h"

std::unique_ptr<CubeManager> BattleManagers::cubeMgr;
std::unique_ptr<GameItemMgr> BattleManagers::itemMgr;
std::unique_ptr<BulletManagerr> BattleManagers::bulletMgr;

namespace {

std::unique_ptr<Vorskel::Framework::Fsm::FsmManager>& OwnFsm() {
  static std::unique_ptr<Vorskel::Framework::Fsm::FsmManager> fsm;
  return fsm;
}

// Ticks the battle's own state machines as start-up's component would.
class BattleFsmTicker : public engine::Behaviour {
 protected:
  void Update() override {
    if (auto& fsm = OwnFsm())
      fsm->Update(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
  }
};

// The side walls pickups bounce back from, just outside the screen.
void SpawnWalls(engine::Transform& layer) {
  const UIViewManager& views = UIViewManager::Instance();
  for (float side : {-1.0f, 1.0f}) {
    engine::GameObject& wall = engine::Scene::Active().CreateObject("Wall", &layer);
    wall.SetTag("Wall");
    wall.SetLayer(BattleLayers::WALL);
    wall.GetTransform().SetLocalPosition({side * (views.screenWideHalf() + 0.25f), 0, 0});
    auto& box = wall.AddComponent<engine::BoxCollider2D>(
        engine::Vector2{0.5f, views.screenHeight * 2 + 10});
    box.SetTrigger(true);
  }
}

}  // namespace

Vorskel::Framework::Fsm::FsmManager& BattleManagers::Fsm() {
  if (auto* fsm = GameManager::FsmMgr()) return *fsm;
  auto& own = OwnFsm();
  if (!own) {
    own = std::make_unique<Vorskel::Framework::Fsm::FsmManager>();
    engine::Scene::Active().CreateObject("BattleFsmTicker").AddComponent<BattleFsmTicker>();
  }
  return *own;
}

ILevelHelp* BattleManagers::Level() {
  return cubeMgr ? cubeMgr->levelHelp() : nullptr;
}

void BattleManagers::Build() {
  [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
  engine::Transform& layer =
      UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75);
  cubeMgr = std::make_unique<CubeManager>(std::make_unique<CommonLevelHelp>(), &layer);
  itemMgr = std::make_unique<GameItemMgr>(std::make_unique<GameItemHelp>(), &layer);
  bulletMgr = std::make_unique<BulletManagerr>(&layer);
  if (engine::Physics2D* physics = engine::Physics2D::CurrentOrNull())
    BattleLayers::Apply(*physics);
  SpawnWalls(layer);
  CubeColor::SetCubeColorChangeVale();
  GameCommand::Register(ApplicationFacade::Instance());
}

void BattleManagers::Shutdown() {
  OwnFsm().reset();
  cubeMgr.reset();
  itemMgr.reset();
  bulletMgr.reset();
  PlayerManager::ResetForTests();
  BulletManager::ResetForTests();
  Vorskel::ShooterManager::ResetForTests();
  BattlePhases::ResetForTests();
  if (engine::Facade::Exists()) GameCommand::Unregister(ApplicationFacade::Instance());
}
