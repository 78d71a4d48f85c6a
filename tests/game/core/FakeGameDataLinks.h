#pragma once
// GameDataLinks that records what the formulas ask: a set board earning per second (0:
// no board), the earning buffs started and the super-rush blasts.
#include <tuple>
#include <utility>
#include <vector>

#include "game/core/GameDataLinks.h"

struct FakeGameDataLinks : GameDataLinks {
  double earning = 0;
  std::vector<std::pair<float, double>> buffs;
  std::vector<std::tuple<float, int, float>> blasts;
  double EarningDuration() override { return earning; }
  void AddListAndStartBuff(float buff, double seconds) override {
    buffs.emplace_back(buff, seconds);
  }
  void PlaySuperRushBlast(float size, int rows, float seconds) override {
    blasts.emplace_back(size, rows, seconds);
  }
};
