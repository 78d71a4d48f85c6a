/*
 * Keeps the battle's phase in two file-local variables: the current phase and the one a pause goes
 * back to. Set() takes any move unchecked and leaves the pause memory alone; only Pause(),
 * ReleaseIntroUnderPause() and ResetForTests() change that.
 */
#include "game/battle/BattlePhase.h"

namespace BattlePhases {
namespace {
BattlePhase current = BattlePhase::None;
BattlePhase beforePause = BattlePhase::Running;
}  // namespace

BattlePhase Current() {
  return current;
}

void Set(BattlePhase phase) {
  current = phase;
}

const char* Name(BattlePhase phase) {
  switch (phase) {
    case BattlePhase::None:
      return "none";
    case BattlePhase::Intro:
      return "intro";
    case BattlePhase::Running:
      return "running";
    case BattlePhase::Paused:
      return "paused";
    case BattlePhase::Flyout:
      return "flyout";
    case BattlePhase::Continue:
      return "continue";
    case BattlePhase::Result:
      return "result";
  }
  return "none";
}

void Pause() {
  // A second Pause() must not overwrite beforePause, or a paused Intro would be remembered as
  // Running.
  if (current == BattlePhase::Paused) return;
  // Every phase but Intro is remembered as Running: a pause during Flyout makes BeforePause()
  // return Running.
  beforePause = current == BattlePhase::Intro ? BattlePhase::Intro : BattlePhase::Running;
  current = BattlePhase::Paused;
}

BattlePhase BeforePause() {
  return beforePause;
}

void ReleaseIntroUnderPause() {
  beforePause = BattlePhase::Running;
}

bool IsRunning() {
  return current == BattlePhase::Running;
}

void ResetForTests() {
  current = BattlePhase::None;
  beforePause = BattlePhase::Running;
}

}  // namespace BattlePhases
