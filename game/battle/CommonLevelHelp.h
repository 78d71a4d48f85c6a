#pragma once
/// CommonLevelHelp: the normal-level spawner. A level is three stages; each stage is a
/// sub-level of block modules laid one after another just above the top edge, each when
/// the previous module's border marker reaches the spawn line. Every row's numbered
/// blocks share a hit-point budget; a 3-second pause separates the stages and the
/// finish line follows the last. MaxLevelHelp plays a row past the level table.
#include <vector>

#include "game/battle/ILevelHelp.h"
#include "game/core/ConfigStructs.h"
#include "game/core/LevelModConfig.h"

class CubeObject;

class CommonLevelHelp : public ILevelHelp {
 public:
  void OnInit() override;
  void OnUpdate(float time) final;
  void ResleaseLevel() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnStop() override {}

  /// The level row played.
  virtual const LevelStruct& GetLevelStruct();
  /// After the last stage: the finish line.
  virtual void GameFinish();

  bool reverse() const { return _reverse; }
  float duration() const { return _duration; }
  float curTime() const { return _curTime; }

 protected:
  /// The module ids of the current stage, advancing the stage when its modules are
  /// used up; nullptr once the stages are over.
  const std::vector<int>* GetModsData(const LevelStruct& level);
  /// Lays the module at that index (module id - 1) and hands its blocks to the manager.
  void Gaming(int modIndex);

  float _duration = 1;
  float _curTime = 0;
  int _subPreLevelProgress = -1;
  bool _reverse = false;
  std::vector<CubeObject*> _cube;
  std::vector<int> _lanes;
};

class MaxLevelHelp : public CommonLevelHelp {
 public:
  void OnInit() override;
  const LevelStruct& GetLevelStruct() override;
  int tempLevel() const { return _tempLevel; }

 private:
  int _tempLevel = 0;
};
