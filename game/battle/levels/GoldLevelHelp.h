#pragma once
/// GoldLevelHelp: the timed gold level. A 60-second clock counts down in the frame step
/// (so it stands still whenever the block manager is paused); each time pickup adds 15
/// seconds; at zero the level is won. It lays one sub-level of the first range of the
/// gold row, then sub-levels of the second range for as long as the clock runs, with
/// gold blocks in place of the plain numbered ones and a larger budget per row.
/// GoldGameItemHelp is its drop table: only gift blocks draw, from the gold row's list.
#include <vector>

#include "game/battle/ILevelHelp.h"
#include "game/battle/pickups/GameItemHelp.h"

class GoldLevelHelp : public ILevelHelp {
 public:
  void OnInit() override;
  void OnUpdate(float time) override;
  void ResleaseLevel() override {}
  void OnPause() override {}
  void OnResume() override {}
  void OnStop() override {}
  /// Adds 15 s to the clock (a time pickup).
  void AddLevelTime();
  bool AddPickupTime() override {
    AddLevelTime();
    return true;
  }
  int levelTime() const { return _levelTime; }
  int subLevelID() const { return _subLevelID; }
  bool isFinishOne() const { return _isFinishOne; }

 private:
  void GamingWithOne();
  void GamingWithNext();
  bool LayNext(float rate);
  void GamingFinish();

  float _duration = 1;
  float _curTime = 0;
  float _curLevelTime = 0;
  int _subPreLevelProgress = -1;
  bool _isNextProgress = false;
  bool _isFinishOne = false;
  int _subLevelID = 1;
  int _levelTime = 60;
  bool _reverse = false;
};

class GoldGameItemHelp : public IGameItemHelp {
 public:
  void OnInit() override;
  int GetDropID(int type) override;

 private:
  std::vector<GameItemRate> _giftRates;
};
