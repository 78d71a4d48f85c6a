/*
 * Decides on a return home whether to open the rating view. A won battle raises winLv for
 * GradeShowWin, while GradeShowLevelType works from two saved flags whose value 1 means the offer
 * is still open. Init has to run before these checks, and Save after them, for a spent flag to
 * survive a restart.
 */
#include "game/rewards/GradeManager.h"

#include "engine/scene/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/SavedKeys.h"
#include "game/core/ui/UIViewManager.h"

using G = GameGlobalData;

namespace {
constexpr const char* kGoldKey = "isFirstFinishGoldLv";
constexpr const char* kEndlessKey = "isFirstFinishEndlessLv";
}  // namespace

namespace Tarnwick {

void GradeManager::Init() {
  isFirstFinishGoldLv = savedkeys::ReadInt(kGoldKey);
  isFirstFinishEndlessLv = savedkeys::ReadInt(kEndlessKey);
}

void GradeManager::Save() {
  engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  store.SetInt(kGoldKey, isFirstFinishGoldLv);
  store.SetInt(kEndlessKey, isFirstFinishEndlessLv);
}

void GradeManager::ShowPrompt() {
  UIViewManager::Instance().ShowViewNamed("GradeView", Mediators::GRADE_VIEW_INIT, {});
}

void GradeManager::GradeShowWin() {
  if (!winLv) return;
  if (G::actualLevelID() == 3 && IsGrade() && !G::gradeGP && !G::GARDE_URL.empty()) ShowPrompt();
  // Left raised, the flag would make a later return home without a win count as one.
  winLv = false;
}

void GradeManager::GradeShowLevelType() {
  // A player who has rated leaves before either flag is touched, so both keep their value.
  if (G::gradeGP) return;
  if (G::gameType == LevelType::Gold && isFirstFinishGoldLv == 1) {
    if (!G::GARDE_URL.empty()) ShowPrompt();
    isFirstFinishGoldLv = 0;
  }
  if (G::gameType == LevelType::Endless && isFirstFinishEndlessLv == 1) {
    if (!G::GARDE_URL.empty()) ShowPrompt();
    isFirstFinishEndlessLv = 0;
  }
}

}  // namespace Tarnwick
