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

  /// How a spawner lays a module's cells.
  struct ModuleOptions {
    bool progressMarkers = true;         // one per row but the last
    float poolFactor = 0.5f;             // a row's budget: HpType-0 cells x rate x this
    const char* lowRowLayout = nullptr;  // layout of block rows 0..5 instead of their own
  };
  /// Lays the module at that index (module id - 1) above the top edge and hands its
  /// blocks to the block manager in one call. A module index outside the table is logged.
  static void LayModule(int modIndex, bool reverse, float rate, const ModuleOptions& options);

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
};

class MaxLevelHelp : public CommonLevelHelp {
 public:
  void OnInit() override;
  const LevelStruct& GetLevelStruct() override;
  int tempLevel() const { return _tempLevel; }

 private:
  int _tempLevel = 0;
};
