/*
 * Owns the block, item and bullet managers and hands out raw pointers to them, which are null
 * before Build and after Shutdown. Build creates them on the battle's sprite layer, sets the
 * collision layers, adds the side walls and registers the battle command; Shutdown drops them and
 * resets the battle's singletons. State machines come from GameManager when it has a manager for
 * them, otherwise from one made here on first request.
 */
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

namespace {

// The managers' owner. A singleton's slot is made at its first use, after the engine's
// own statics, so even a program that ends without ShutdownAll drops it before them.
class HeldManagers : public Singleton<HeldManagers> {
 public:
  std::unique_ptr<CubeManager> cubeMgr;
  std::unique_ptr<GameItemMgr> itemMgr;
  std::unique_ptr<BulletManagerr> bulletMgr;

  ~HeldManagers() { Drop(); }
  // In the order Shutdown always dropped them.
  void Drop() {
    cubeMgr.reset();
    itemMgr.reset();
    bulletMgr.reset();
  }

 private:
  friend class Singleton<HeldManagers>;
  HeldManagers() = default;
};

// Asks HasInstance first, so a getter called before Build or after Shutdown returns null instead
// of creating an empty owner.
HeldManagers* Held() {
  return HeldManagers::HasInstance() ? &HeldManagers::Instance() : nullptr;
}

std::unique_ptr<Vorskel::Framework::Fsm::FsmManager>& OwnFsm() {
  static std::unique_ptr<Vorskel::Framework::Fsm::FsmManager> fsm;
  return fsm;
}

// Ticks the battle's own state machines as start-up's component would.
class BattleFsmTicker : public engine::Behaviour {
 protected:
  // Shutdown can empty the slot while this object is still in the scene; the ticker then idles.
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
    // The box is 0.5 wide and its centre sits 0.25 outside, so its inner face lies on the screen
    // edge: a half width of 5 puts the wall from 5.0 to 5.5.
    wall.GetTransform().SetLocalPosition({side * (views.screenWideHalf() + 0.25f), 0, 0});
    auto& box = wall.AddComponent<engine::BoxCollider2D>(
        engine::Vector2{0.5f, views.screenHeight * 2 + 10});
    // A trigger reports the contact without pushing, so the bounce is left to whoever handles it.
    box.SetTrigger(true);
  }
}

}  // namespace

Vorskel::Framework::Fsm::FsmManager& BattleManagers::Fsm() {
  if (auto* fsm = GameManager::FsmMgr()) return *fsm;
  auto& own = OwnFsm();
  // The manager and its ticker are made together, since nothing else here would update it.
  if (!own) {
    own = std::make_unique<Vorskel::Framework::Fsm::FsmManager>();
    engine::Scene::Active().CreateObject("BattleFsmTicker").AddComponent<BattleFsmTicker>();
  }
  return *own;
}

CubeManager* BattleManagers::cubeMgr() {
  HeldManagers* held = Held();
  return held ? held->cubeMgr.get() : nullptr;
}

GameItemMgr* BattleManagers::itemMgr() {
  HeldManagers* held = Held();
  return held ? held->itemMgr.get() : nullptr;
}

BulletManagerr* BattleManagers::bulletMgr() {
  HeldManagers* held = Held();
  return held ? held->bulletMgr.get() : nullptr;
}

ILevelHelp* BattleManagers::Level() {
  CubeManager* cubes = cubeMgr();
  return cubes ? cubes->levelHelp() : nullptr;
}

void BattleManagers::Build() {
  // The static's initialiser joins the reset once per process, however often Build runs.
  [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
  engine::Transform& layer =
      UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75);
  HeldManagers& held = HeldManagers::Instance();
  // CommonLevelHelp and GameItemHelp are only starting values; GameStart installs the helpers of
  // the chosen kind before play.
  held.cubeMgr = std::make_unique<CubeManager>(std::make_unique<CommonLevelHelp>(), &layer);
  held.itemMgr = std::make_unique<GameItemMgr>(std::make_unique<GameItemHelp>(), &layer);
  held.bulletMgr = std::make_unique<BulletManagerr>(&layer);
  if (engine::Physics2D* physics = engine::Physics2D::CurrentOrNull())
    BattleLayers::Apply(*physics);
  SpawnWalls(layer);
  CubeColor::SetCubeColorChangeVale();
  GameCommand::Register(ApplicationFacade::Instance());
}

void BattleManagers::Shutdown() {
  OwnFsm().reset();
  if (HeldManagers* held = Held()) held->Drop();
  HeldManagers::ResetForTests();
  PlayerManager::ResetForTests();
  BulletManager::ResetForTests();
  Vorskel::ShooterManager::ResetForTests();
  BattlePhases::ResetForTests();
  // Checked first so that shutting down does not bring a facade into being just to unregister from
  // it.
  if (engine::Facade::Exists()) GameCommand::Unregister(ApplicationFacade::Instance());
}
