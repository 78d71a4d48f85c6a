// Not a test: a table of how the played levels end for weaker aircraft, for balance work.
// Run with
//   OUTCOME_LEVELS=3 OUTCOME_UNLOCKS=5 OUTCOME_SEEDS=8 app_battle_play_tests
//       --gtest_also_run_disabled_tests --gtest_filter=*DISABLED_Table
// It prints one line per level, aircraft level and seed: won, or lost and on what block,
// at what point of the level, and how long a super rush or a shield covered the aircraft.
// OUTCOME_FIRST_UNLOCK is the weakest aircraft flown (default 1). OUTCOME_LANES=1 flies each
// level as a simple player does instead, held in one lane from the start (lane 2, the
// middle, is a finger that never moves), one line per lane. With SKYMERGE_SHOTS naming a
// folder, each loss is played again and pictured 1.5 s, 0.75 s and 0.25 s before the crash.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/GameGlobalData.h"
#include "tests/app/BattlePlay.h"

namespace {

using G = GameGlobalData;

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

class Outcome : public battle_play::BattlePlay {
 public:
  void TestBody() override {}

  struct Result {
    std::string line;
    int frames = 0;
    bool lost = false;
  };

  // One level flown by the pilot, or held in `lane` (0-4); with a prefix, pictures before
  // `crashFrame`.
  Result Fly(int levelID, int unlockID, uint64_t seed, int lane, const std::string& shotPrefix = {},
             int crashFrame = -1) {
    Boot({.levelID = levelID, .unlockID = unlockID, .seed = seed});
    PressAndHold("eventHandlerStart");
    Result result;
    int rushFrames = 0, shieldFrames = 0;
    for (; result.frames < 60 * 240 && Phase() == "running"; ++result.frames) {
      if (lane < 0) {
        Pilot();
      } else {
        HoldLane(lane);
      }
      rushFrames += G::isSuper ? 1 : 0;
      shieldFrames += G::isShield ? 1 : 0;
      for (const int before : {90, 45, 15}) {
        if (!shotPrefix.empty() && result.frames == crashFrame - before) {
          Screenshot(shotPrefix + "_" + std::to_string(before) + "frames_before.png");
        }
      }
    }
    const std::string phase = Phase();
    result.lost = phase == "continue";
    const std::string held = lane < 0 ? "" : " lane " + std::to_string(lane);
    char line[320];
    std::snprintf(line, sizeof line,
                  "level %d aircraft %d seed %llu%s: %s after %.1f s at %.0f of %d", levelID + 1,
                  unlockID, static_cast<unsigned long long>(seed), held.c_str(),
                  phase == "flyout" ? "won" : phase.c_str(), result.frames / 60.0,
                  static_cast<double>(G::curlevelProgress), G::levelTotalProgress);
    result.line = line;
    if (rushFrames + shieldFrames > 0) {
      std::snprintf(line, sizeof line, " (super rush %.1f s, shield %.1f s)", rushFrames / 60.0,
                    shieldFrames / 60.0);
      result.line += line;
    }
    if (result.lost) result.line += ", " + WhatHit();
    return result;
  }

 private:
  // The block nearest the aircraft when the run failed.
  static std::string WhatHit() {
    Player* plane = PlayerManager::Instance().GetLeaderObj();
    if (!plane) return "no aircraft";
    const engine::Vector3 at = plane->GetTransform().Position();
    CubeObject* nearest = nullptr;
    float distance = 1e9f;
    for (CubeObject* cube : BattleManagers::cubeMgr()->Cubes()) {
      if (cube->isDirty || dynamic_cast<MarkerCube*>(cube)) continue;
      const engine::Vector3 p = cube->GetTransform().Position();
      const float d = std::hypot(p.x - at.x, p.y - at.y);
      if (d < distance) {
        distance = d;
        nearest = cube;
      }
    }
    if (!nearest) return "nothing near";
    char text[160];
    std::snprintf(text, sizeof text, "%s of %.0f hp at x %.2f",
                  nearest->GetGameObject().Name().c_str(), static_cast<double>(nearest->hp()),
                  static_cast<double>(at.x));
    return text;
  }
};

TEST(Outcomes, DISABLED_Table) {
  const char* shots = std::getenv("SKYMERGE_SHOTS");
  std::vector<int> lanes = {-1};
  if (EnvInt("OUTCOME_LANES", 0) != 0) lanes = {0, 1, 2, 3, 4};
  for (int level = 0; level < EnvInt("OUTCOME_LEVELS", 3); ++level) {
    for (int unlock = EnvInt("OUTCOME_FIRST_UNLOCK", 1); unlock <= EnvInt("OUTCOME_UNLOCKS", 5);
         ++unlock) {
      for (uint64_t seed = 1; seed <= static_cast<uint64_t>(EnvInt("OUTCOME_SEEDS", 5)); ++seed) {
        for (const int lane : lanes) {
          Outcome::Result result;
          {
            Outcome run;
            result = run.Fly(level, unlock, seed, lane);
          }
          std::printf("%s\n", result.line.c_str());
          std::fflush(stdout);
          if (shots && result.lost) {
            Outcome again;
            again.Fly(level, unlock, seed, lane,
                      std::string(shots) + "/level" + std::to_string(level + 1) + "_aircraft" +
                          std::to_string(unlock) + "_seed" + std::to_string(seed) +
                          (lane < 0 ? "" : "_lane" + std::to_string(lane)),
                      result.frames);
          }
        }
      }
    }
  }
}

}  // namespace
