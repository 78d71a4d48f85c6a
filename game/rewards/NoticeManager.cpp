/*
 * Works out which main-screen dots are due and announces them on a repeating timer.
 * CheckShowNotice writes the states into dic from the sign-in, spin and scene data, and
 * CheckAndShow then sends every state, changed or not. A dot hidden by ResetShow therefore returns
 * at the next round if its cause remains.
 */
#include "game/rewards/NoticeManager.h"

#include <algorithm>

#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/rewards/SignInManager.h"

using G = GameGlobalData;

void NoticeManager::Init() {
  if (dic.empty()) {
    for (NoticeType type : {NoticeType::SignIn, NoticeType::LuckDraw, NoticeType::Scene}) {
      dic.emplace_back(type, false);
    }
  }
  // A second timer would send every notification twice.
  if (timer && !timer.IsDone()) return;
  // GetTime is read once, when the timer is made, so raising times does not change the interval of
  // the running timer.
  timer = engine::Timers::Current().Every(GetTime(), [this] {
    CheckAndShow();
    times += 1;
  });
}

bool NoticeManager::IsShow(NoticeType type) const {
  for (const auto& [t, show] : dic) {
    if (t == type) return show;
  }
  return false;
}

void NoticeManager::Set(NoticeType type, bool show) {
  for (auto& [t, state] : dic) {
    if (t == type) {
      state = show;
      return;
    }
  }
  // A type not yet listed is added at the end, so Set also works before Init.
  dic.emplace_back(type, show);
}

void NoticeManager::ResetShow(NoticeType type) {
  Set(type, false);
}

void NoticeManager::CheckShowNotice() {
  Set(NoticeType::SignIn, !SignInManager::Instance().IsSignIn());
  Set(NoticeType::LuckDraw, G::luckDrawFreeCount > 0);
  bool scene = false;
  for (const SceneStruct& row : G::sceneJson) {
    const bool owned = std::find(G::sceneBoughtIDs.begin(), G::sceneBoughtIDs.end(), row.ID) !=
                       G::sceneBoughtIDs.end();
    // Owned and free scenes never light the dot; it stands for something left to buy.
    if (owned || row.Cost == 0) continue;
    // An exact match counts: 200 diamonds light the dot for a scene costing 200. One such scene is
    // enough, so the search stops.
    if (row.Cost <= static_cast<double>(G::diamond)) {
      scene = true;
      break;
    }
  }
  Set(NoticeType::Scene, scene);
}

void NoticeManager::CheckAndShow() {
  CheckShowNotice();
  ApplicationFacade& hub = ApplicationFacade::Instance();
  // Copied: a handler may reset a dot while the states are being sent.
  const auto states = dic;
  for (const auto& [type, show] : states) {
    hub.SendNotification(show ? Mediators::NOTICE_SHOW : Mediators::NOTICE_SHOW_CLOSE,
                         static_cast<int>(type));
  }
}
