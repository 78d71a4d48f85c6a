#pragma once
/// ILevelHelp: a block spawner, one per battle kind. The block manager calls OnInit when
/// a battle starts, OnUpdate every frame step while not paused, OnPause / OnResume with
/// the battle, OnStop when the boss dies and ResleaseLevel when the battle is cancelled.
class ILevelHelp {
 public:
  virtual ~ILevelHelp() = default;
  virtual void OnInit() = 0;
  /// `time`: the frame's scaled seconds.
  virtual void OnUpdate(float time) = 0;
  virtual void ResleaseLevel() = 0;
  virtual void OnPause() = 0;
  virtual void OnResume() = 0;
  virtual void OnStop() = 0;
  /// A time pickup was collected: a battle against the clock gains time and says so
  /// (true); the other kinds have no clock.
  virtual bool AddPickupTime() { return false; }
};
