#pragma once
// The whole game booted headless as the desktop program builds it, past the tutorial,
// and played through the finger only: taps on named objects, and a pilot that reads the
// blocks' positions from the scene and steers the aircraft by dragging.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameWiring.h"
#include "engine/app/SceneScriptHost.h"
#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestApp.h"

namespace battle_play {

struct Start {
  int levelID = 0;
  int unlockID = 2;
  uint64_t seed = 7;
  // The board: places (0: those the unlocked level opens), the last `lockedPlaces` of
  // them locked.
  int places = 0;
  int lockedPlaces = 2;
  std::string aircraft = "[]";  // saved aircraft records; none earns meanwhile
};

class BattlePlay : public ::testing::Test {
 protected:
  void Boot(Start start);
  ~BattlePlay() override;

  engine::testing::TestApp& App() { return *app_; }
  /// The lane the aircraft flies in (0-4, left to right), or -1 with no aircraft.
  static int AircraftLane();
  nlohmann::json State();
  std::string Phase() { return State()["battle"]["phase"].get<std::string>(); }

  engine::Vector2 PointOf(const std::string& path);
  void TapObject(const std::string& path);
  /// Presses a start button and keeps the finger down: the aircraft follows it.
  void PressAndHold(const std::string& path);
  void Release();

  /// One frame of the pilot, a careful player: from the blocks in the scene it works out,
  /// lane by lane, whether the gun breaks every numbered block before it arrives; fixed,
  /// moving and missile blocks are never shot through, a super rush or shield pickup
  /// covers what follows. It holds the lane that lives longest, or slides through a gap
  /// into one that does, and flies low for more time to shoot.
  void Pilot();
  /// One frame of a simple player: slides straight into `lane` (0-4, left to right) and
  /// holds it, whatever comes.
  void HoldLane(int lane);
  /// Pilots frames until the battle's phase is one of `phases` or `seconds` passed.
  bool PilotUntil(std::initializer_list<const char*> phases, float seconds);
  /// Frames until the phase is one of `phases` (no steering).
  bool StepUntil(std::initializer_list<const char*> phases, float seconds);

  /// From the main screen into a running battle of that kind, by the buttons a player
  /// presses ("level", "boss", "gold", "endless"); the finger stays down.
  void EnterBattle(const std::string& kind);
  /// On the revive offer: watch the video (rewarded) and fly on.
  void Revive();
  /// The next rewarded video ends rewarded.
  void NextVideoRewarded();
  /// The claim of the result screen (x1, or x3 after a video), with the gold the screen
  /// showed and the wallet's gold before and after (coins still flying to the banner
  /// count: each is credited as it lands).
  struct Claim {
    double shown = 0;
    double before = 0;
    double after = 0;
  };
  Claim ClaimResult(int times);
  /// The frame as a picture (engine::SavePicture: a palette PNG, not rewritten when
  /// unchanged).
  bool Screenshot(const std::string& file);

 private:
  // Moves the finger so the aircraft at `at` heads for (x, y), a frame's swipe at most.
  void SteerTowards(const engine::Vector3& at, float x, float y);

  std::unique_ptr<engine::testing::TestApp> app_;
  std::unique_ptr<skymerge::WiredGame> game_;
  std::unique_ptr<engine::SceneScriptHost> host_;
  engine::Vector2 finger_;
  bool holding_ = false;
};

}  // namespace battle_play
