#pragma once
/// Vorskel::Wingman: an escort aircraft. It keeps station at an offset from the leader,
/// closing a share of the gap every frame, and fires its own gun on a repeating routine.
/// The game never makes one: PlayerManager's escort slot stays empty unless a caller fills
/// it (SetWingman), and the manager's escort operations act only on a wingman present.
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/battle/shots/Player.h"

namespace Vorskel {

class Wingman : public RoleBase {
 public:
  /// Share of the gap to its station closed per second (clamped to the whole gap).
  static constexpr float kApproachSpeed = 10;

  /// Keeps station at `offset` (world units) from `leader`'s world position.
  void Follow(engine::Transform* leader, engine::Vector3 offset);
  void SetShooter(ShooterVO vo, bool isChange) override;
  /// True: a volley now, then one every gun interval; false: the routine stopped.
  void SetShooting(bool isShooting) override;
  bool IsShooting() const { return static_cast<bool>(_fire); }
  /// Stops steering and firing (a paused battle); Play resumes both.
  void Pause();
  void Play();
  /// Leaves the battle: stops firing and hides.
  void Out();

 protected:
  void Update() override;

 private:
  engine::Ref<engine::Transform> _leader;
  engine::Vector3 _offset;
  bool _paused = false;
  bool _wasShooting = false;
};

}  // namespace Vorskel
