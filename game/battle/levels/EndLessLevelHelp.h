#pragma once
/// EndLessLevelHelp: the endless run. Its progress is a distance: every 2.14 units the
/// blocks scroll add a step (unlockID / 10 + 1) and make the blocks a little faster, up
/// to 7.5 units/s. It plays one sub-level per endless row, then repeats sub-levels of
/// the last row for ever, with a boss after every eleven sub-levels (its own
/// BossLevelHelp). EndlessItemHelp is its drop table, following the row being played.
#include <memory>
#include <vector>

#include "game/battle/ILevelHelp.h"
#include "game/battle/levels/BossLevelHelp.h"
#include "game/battle/pickups/GameItemHelp.h"
#include "game/core/Condition.h"

class EndLessLevelHelp : public ILevelHelp {
 public:
  static constexpr int BOSS_PROGRESS = 10;
  static constexpr float MOVE_DISTANCE = Condition::ENDLESS_MOVE_DISTANCE;

  void OnInit() override;
  void OnUpdate(float time) override;
  void ResleaseLevel() override {}
  void OnPause() override;
  void OnResume() override;
  void OnStop() override;
  /// At the run's result: the best-distance effect when the run beat the best.
  void ShowBestDistanceEffect();

  int jsonIndex() const { return _jsonIndex; }
  bool isBoss() const { return _isBoss; }
  bool isFinishOne() const { return _isFinishOne; }
  int bossProgress() const { return _bossProgress; }
  float distanceOffset() const { return _distanceOffset; }
  BossLevelHelp* bossLevelHelp() const { return _bossLevelHelp.get(); }

 private:
  void UpdateDistance(float time);
  void RaiseSpeed();
  /// Lays the next module of the current sub-level of row _jsonIndex; false when the
  /// sub-level is over.
  bool LayNext();
  void GamingWithOne();
  void GamingWithNext();
  float Rate() const;

  float _duration = 1;
  float _curTime = 0;
  int _subPreLevelProgress = -1;
  bool _isNextProgress = false;
  bool _isFinishOne = false;
  bool _isBoss = false;
  int _subLevelID = 1;
  int _bossProgress = 0;
  int _jsonIndex = 0;
  std::unique_ptr<BossLevelHelp> _bossLevelHelp;
  float _distance = 0;
  float _distanceOffset = 1;
  bool _reverse = false;
};

class EndlessItemHelp : public IGameItemHelp {
 public:
  void OnInit() override { Refresh(0); }
  int GetDropID(int type) override;
  void SetCommonCubeWeight(int index);
  void SetItemCubeWeight(int index);
  /// Both tables of that row, which the draws then follow.
  void Refresh(int index);
  int index() const { return _index; }

 private:
  std::vector<GameItemRate> _commonRates;
  std::vector<GameItemRate> _giftRates;
  int _index = 0;
};
