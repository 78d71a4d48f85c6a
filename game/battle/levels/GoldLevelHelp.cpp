/*
 * Drives a level won by outlasting a clock: OnUpdate counts whole seconds down first, then lays
 * modules when the previous one has moved on. The first sub-level comes from RandomLevel1 and
 * later ones from RandomLevel2, with _isNextProgress asking for a new draw. Modules go through
 * CommonLevelHelp::LayModule, and G::subLevelProgress is the shared signal that the next one is
 * due. When the clock reaches zero, GamingFinish marks the win and announces it.
 */
#include "game/battle/levels/GoldLevelHelp.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Transform.h"
#include "game/battle/levels/CommonLevelHelp.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/Condition.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"

using G = GameGlobalData;

namespace {
const GoldLevelStruct* Row() {
  if (G::goldLevelJson.empty()) {
    engine::Log::Error("GoldLevelHelp: \"Json/GoldLevel\" has no row");
    return nullptr;
  }
  return &G::goldLevelJson.front();
}
/// A uniform whole number in [range[0], max]; max = range[1], or the sub-level row count
/// when that is negative.
int Draw(const std::vector<int>& range) {
  // A missing range falls back to sub-level 1.
  if (range.empty()) return 1;
  const int low = range[0];
  int high = range.size() > 1 ? range[1] : low;
  if (high < 0) high = static_cast<int>(G::subLevelJson.size());
  // Keeps the range from being empty: {5, 2} draws 5, and {3, -1} with 40 sub-level rows draws 3
  // to 40.
  if (high < low) high = low;
  return engine::Random::Shared().Range(low, high + 1);
}
}  // namespace

void GoldLevelHelp::OnInit() {
  _subPreLevelProgress = -1;
  _duration = 1;
  _curTime = 0;
  _curLevelTime = 0;
  _levelTime = Condition::GOLD_LEVEL_TIME;
  G::levelProgress = -1;
  GameDataHelper::Instance().SetGamingSpeed(0);
  _isNextProgress = false;
  _isFinishOne = false;
  const GoldLevelStruct* row = Row();
  // Drawn up front, so _isNextProgress stays false until this sub-level has been used up.
  _subLevelID = row ? Draw(row->RandomLevel1) : 1;
  _reverse = GameDataHelper::Instance().IsReverse();
}

void GoldLevelHelp::AddLevelTime() {
  _levelTime += 15;
}

void GoldLevelHelp::OnUpdate(float time) {
  // At zero both the clock and the laying stop.
  if (_levelTime < 1) return;
  _curLevelTime += time;
  // The clock sits before the delay test below, so the one-second gaps between sub-levels cost
  // level time too. Subtracting 1 keeps the fraction: 1.02 leaves 0.02.
  if (_curLevelTime >= 1) {
    --_levelTime;
    _curLevelTime -= 1;
    // Sent before the finish test so that the view also receives the final 0.
    ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_GOLD_VIEW_TIME, _levelTime);
    if (_levelTime < 1) {
      GamingFinish();
      return;
    }
    // Plays once per second for the values 10 down to 1; zero has already returned above.
    if (_levelTime <= 10) AudioManager::Instance().PlaySound("Sound/clock");
  }
  if (_curTime < _duration) {
    _curTime += time;
    return;
  }
  // Wait while the module last laid is still the current one; -1 after a reset lets the next
  // module 0 through.
  if (_subPreLevelProgress == G::subLevelProgress) return;
  if (!_isFinishOne) {
    GamingWithOne();
  } else {
    GamingWithNext();
  }
}

bool GoldLevelHelp::LayNext(float rate) {
  const std::vector<int>& ids = GameDataHelper::Instance().GetSubLevelMod(_subLevelID);
  if (G::subLevelProgress < static_cast<int>(ids.size())) {
    // With 10 cells that count and a rate of 2, the factor 0.6 gives the row a budget of 12,
    // against 10 with the default 0.5.
    CommonLevelHelp::LayModule(
        ids[G::subLevelProgress] - 1, _reverse, rate,
        {.progressMarkers = false, .poolFactor = 0.6f, .lowRowLayout = "Cube/cube_common_6"});
    _subPreLevelProgress = G::subLevelProgress;
    return true;
  }
  // End of the sub-level: nothing is laid now, and the next one starts after a one-second gap.
  _duration = 1;
  _curTime = 0;
  _subPreLevelProgress = -1;
  _isNextProgress = true;
  G::subLevelProgress = 0;
  return false;
}

void GoldLevelHelp::GamingWithOne() {
  const float rate =
      GameDataHelper::Instance().GetSubLevelHpRateWithGoldLevel(G::levelDynamicRate, 0);
  // The false result comes once, when the first sub-level is used up. By then _isNextProgress is
  // set, so GamingWithNext begins with a draw from the second range.
  if (!LayNext(rate)) _isFinishOne = true;
}

void GoldLevelHelp::GamingWithNext() {
  if (_isNextProgress) {
    const GoldLevelStruct* row = Row();
    _subLevelID = row ? Draw(row->RandomLevel2) : 1;
    _isNextProgress = false;
  }
  // The result can be ignored: at the end of a sub-level LayNext sets _isNextProgress itself, and
  // the next call draws again.
  LayNext(GameDataHelper::Instance().GetSubLevelHpRateWithGoldLevel(G::levelDynamicRate, 1));
}

void GoldLevelHelp::GamingFinish() {
  // Set before GAME_SUCCESS goes out, so that its handlers already find the gold win recorded.
  G::isGoldLevelWin = true;
  const std::string path = "Effect/eff_gaming_gold_pass_" + LanguageManager::Instance().language;
  // The effect is optional: if none is spawned, the sound and the success command still follow.
  if (auto* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>(path)) {
    effect->GetTransform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75),
                                     false);
    effect->GetTransform().SetPosition({0, 0, effect->GetTransform().Position().z});
    effect->OnPlay();
  }
  AudioManager::Instance().PlaySound("Sound/victory");
  ApplicationFacade::Instance().SendNotification(Commands::GAME_SUCCESS);
}

void GoldGameItemHelp::OnInit() {
  const GoldLevelStruct* row = Row();
  _giftRates = row ? BuildRates(row->ItemID, row->ItemWeight) : std::vector<GameItemRate>{};
}

int GoldGameItemHelp::GetDropID(int type) {
  const GoldLevelStruct* row = Row();
  // Numbered blocks (type 0) drop nothing here, and neither does a table without a row.
  if (type != 1 || !row) return -1;
  return DrawRate(_giftRates, row->ItemRate);
}
