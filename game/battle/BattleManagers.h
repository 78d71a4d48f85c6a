#pragma once
/// The battle managers that start-up hands out (GameManager.cubeMgr, itemMgr, bulletMgr,
/// planeMgr): made once by Build(), living for the whole run, reached here by the
/// blocks, pickups and the battle flow. They are held by a game singleton, so they go
/// with Singletons::ShutdownAll() (or, in a program that never calls it, before the
/// engine's statics), never after the engine. Main thread only.
#include <memory>

class CubeManager;
class GameItemMgr;
class BulletManagerr;
class ILevelHelp;
namespace Vorskel::Framework::Fsm {
class FsmManager;
}

struct BattleManagers {
  /// Each nullptr before Build() and after Shutdown().
  static CubeManager* cubeMgr();
  static GameItemMgr* itemMgr();
  static BulletManagerr* bulletMgr();

  /// The state-machine manager: start-up's (GameManager), or one of the battle's own,
  /// ticked every frame, where the battle runs without a start-up component (tools,
  /// tests).
  static Vorskel::Framework::Fsm::FsmManager& Fsm();
  /// The running battle kind's block spawner, or nullptr before Build().
  static ILevelHelp* Level();

  /// Start-up's battle step: the block manager with the normal-level spawner on layer
  /// 75, the pickup manager with the normal drop table, the bomb manager, the block
  /// colour thresholds, and GameCommand on the hub. Layer 75 must exist.
  static void Build();
  /// Drops the managers, the aircraft and the bullet pools: the end of the run (or of a
  /// test).
  static void Shutdown();
  static void ResetForTests() { Shutdown(); }
};
