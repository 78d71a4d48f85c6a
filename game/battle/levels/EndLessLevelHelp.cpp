/*
 * Runs the endless mode from one per-frame step: OnUpdate counts scrolled distance, waits out a
 * delay, then lays a module or checks on the boss. _subPreLevelProgress holds the last module laid
 * and G::subLevelProgress the one wanted, so a module is laid when the two differ. GamingWithOne
 * walks the rows up to the last one, then GamingWithNext stays on the last row and starts bosses;
 * both lay through LayNext. The drop table is refreshed as the row advances, so drops and blocks
 * follow the same row.
 */
#include "game/battle/levels/EndLessLevelHelp.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/levels/CommonLevelHelp.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/core/Condition.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageManager.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/ui/UIViewManager.h"

using G = GameGlobalData;

namespace {
const EndlessLevelStruct* RowAt(int index) {
  if (G::endlessJson.empty()) {
    engine::Log::Error("EndLessLevelHelp: \"Json/EndlessLevel\" has no row");
    return nullptr;
  }
  // Clamping lets _jsonIndex run past the table: with a single row it becomes 1 after the first
  // sub-level and still reads row 0.
  return &G::endlessJson[std::clamp(index, 0, static_cast<int>(G::endlessJson.size()) - 1)];
}
/// A uniform whole number in the row's range; a negative max means the last sub-level.
/// (Also on the run's first draw: a negative top would make an empty range.)
int DrawSubLevel(const EndlessLevelStruct* row) {
  // Without a row or a range the run falls back to sub-level 1.
  if (!row || row->RandomLevel.empty()) return 1;
  const int low = row->RandomLevel[0];
  int high = row->RandomLevel.size() > 1 ? row->RandomLevel[1] : low;
  if (high < 0) high = static_cast<int>(G::subLevelJson.size());
  if (high < low) high = low;
  return engine::Random::Shared().Range(low, high + 1);
}
}  // namespace

float EndLessLevelHelp::Rate() const {
  return GameDataHelper::Instance().GetSubLevelHpRateWithEndlessLevel(G::endlessLevelDynamicRate,
                                                                      _jsonIndex);
}

void EndLessLevelHelp::OnInit() {
  _bossLevelHelp = std::make_unique<BossLevelHelp>();
  _duration = 1;
  _curTime = 0;
  _distance = 0;
  _subPreLevelProgress = -1;
  G::levelProgress = 0;
  GameDataHelper::Instance().SetGamingSpeed(0);
  _jsonIndex = 0;
  _isNextProgress = _isFinishOne = _isBoss = false;
  _bossProgress = 0;
  // The first sub-level is drawn here, which is why _isNextProgress starts false. Rate() below
  // reads _jsonIndex, so the index has to be reset before it.
  _subLevelID = DrawSubLevel(RowAt(0));
  G::cubeHpSubRate = Rate();
  _distanceOffset = Condition::EndlessDistanceStep(G::unlockID);
  _reverse = GameDataHelper::Instance().IsReverse();
}

void EndLessLevelHelp::OnPause() {
  if (_bossLevelHelp) _bossLevelHelp->OnPause();
}
void EndLessLevelHelp::OnResume() {
  if (_bossLevelHelp) _bossLevelHelp->OnResume();
}
void EndLessLevelHelp::OnStop() {
  if (_bossLevelHelp) _bossLevelHelp->OnStop();
}

void EndLessLevelHelp::RaiseSpeed() {
  if (G::isSuper) return;
  // The min trims the last increment to the limit; once there, both the raise and the speed call
  // are skipped.
  if (G::endlessSpeedOffset < Condition::CUBE_MOVE_SPEEDS_MAX_WITH_ENDLESS) {
    G::endlessSpeedOffset =
        std::min(G::endlessSpeedOffset + Condition::CUBE_MOVE_SPEEDS_WITH_ENDLESS,
                 Condition::CUBE_MOVE_SPEEDS_MAX_WITH_ENDLESS);
    GameDataHelper::Instance().SetGamingSpeed(0);
  }
}

void EndLessLevelHelp::UpdateDistance(float time) {
  if (_isBoss) return;
  _distance += G::cubeMoveSpeed * time;
  // The remainder is carried over: with a 2.14 step, 2.20 units leave 0.06 for the next one. A
  // call adds one step at most, and a boss fight adds none.
  if (_distance >= MOVE_DISTANCE) {
    _distance -= MOVE_DISTANCE;
    RaiseSpeed();
    GameDataHelper::Instance().AddLevelProgress(_distanceOffset);
  }
}

void EndLessLevelHelp::OnUpdate(float time) {
  UpdateDistance(time);
  if (_curTime < _duration) {
    _curTime += time;
    return;
  }
  // The module just laid is still the current one, so wait until the shared progress moves on. The
  // -1 set at resets matches no module index and lets module 0 through.
  if (_subPreLevelProgress == G::subLevelProgress) return;
  if (!_isFinishOne) {
    GamingWithOne();
  } else if (!_isBoss) {
    GamingWithNext();
  } else if (_bossLevelHelp && _bossLevelHelp->isBossDie()) {
    // Boss beaten: a 3-second break, then module 0 of a new sub-level, since LayNext left
    // _isNextProgress set before the fight.
    _isBoss = false;
    _duration = 3;
    _curTime = 0;
    _subPreLevelProgress = -1;
    G::subLevelProgress = 0;
  }
}

bool EndLessLevelHelp::LayNext() {
  // The draw waits for the call after a sub-level ends, because GamingWithOne advances _jsonIndex
  // in between and the new sub-level must come from the new row.
  if (_isNextProgress) {
    _subLevelID = DrawSubLevel(RowAt(_jsonIndex));
    _isNextProgress = false;
  }
  const std::vector<int>& ids = GameDataHelper::Instance().GetSubLevelMod(_subLevelID);
  if (G::subLevelProgress < static_cast<int>(ids.size())) {
    CommonLevelHelp::LayModule(ids[G::subLevelProgress] - 1, _reverse, Rate(),
                               {.progressMarkers = false});
    _subPreLevelProgress = G::subLevelProgress;
    return true;
  }
  // Sub-level used up: nothing is laid in this call, and a one-second gap starts before the next
  // draw.
  _duration = 1;
  _curTime = 0;
  ++_bossProgress;
  _isNextProgress = true;
  G::subLevelProgress = 0;
  _subPreLevelProgress = -1;
  return false;
}

void EndLessLevelHelp::GamingWithOne() {
  if (LayNext()) return;
  ++_jsonIndex;
  G::cubeHpSubRate = Rate();
  // With three rows, rows 0 and 1 are played here once each; the index then reaches 2 and
  // GamingWithNext takes over on the last row.
  if (_jsonIndex >= static_cast<int>(G::endlessJson.size()) - 1) _isFinishOne = true;
  if (BattleManagers::itemMgr()) {
    if (auto* table = BattleManagers::itemMgr()->GetItemHelp<EndlessItemHelp>())
      table->Refresh(_jsonIndex);
  }
}

void EndLessLevelHelp::GamingWithNext() {
  if (LayNext()) return;
  // LayNext counts the sub-levels of both phases, but the test is made only here. After a long
  // table the first boss can therefore follow the first last-row sub-level; later ones come when
  // the count reaches 11.
  if (_bossProgress > BOSS_PROGRESS) {
    _bossProgress = 0;
    _isBoss = true;
    if (_bossLevelHelp) _bossLevelHelp->BossLogic();
  }
}

void EndLessLevelHelp::ShowBestDistanceEffect() {
  // Must run while the stored best is still the old one. Equalling it shows nothing.
  if (G::curlevelProgress <= G::endlessBestDistance) return;
  const std::string path =
      "Effect/eff_gaming_endless_bestdistance_" + LanguageManager::Instance().language;
  if (auto* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>(path)) {
    effect->GetTransform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75),
                                     false);
    effect->GetTransform().SetPosition({0, 0, effect->GetTransform().Position().z});
    effect->OnPlay();
  }
}

void EndlessItemHelp::SetCommonCubeWeight(int index) {
  const EndlessLevelStruct* row = RowAt(index);
  _commonRates = row ? BuildRates(row->ItemIDs1, row->ItemWeight1) : std::vector<GameItemRate>{};
}

void EndlessItemHelp::SetItemCubeWeight(int index) {
  const EndlessLevelStruct* row = RowAt(index);
  _giftRates = row ? BuildRates(row->ItemIDs2, row->ItemWeight2) : std::vector<GameItemRate>{};
}

// Lists and _index change together because GetDropID takes the drop rate from row _index; calling
// one setter alone would pair new weights with the old row's rate.
void EndlessItemHelp::Refresh(int index) {
  SetCommonCubeWeight(index);
  SetItemCubeWeight(index);
  _index = index;
}

int EndlessItemHelp::GetDropID(int type) {
  const EndlessLevelStruct* row = RowAt(_index);
  if (!row) return -1;
  switch (type) {
    case 0:
      return DrawRate(_commonRates, row->ItemRate1);
    case 1:
      return DrawRate(_giftRates, row->ItemRate2);
    default:
      return -1;
  }
}
