/*
 * Stateless function forms of the boss warning and the pause check, which reads two global flags.
 */
#include "game/battle/screens/BattleHudParts.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/GameGlobalData.h"
#include "game/core/sound/AudioManager.h"

namespace BattleHudParts {

void SetBossTips(engine::GameObject* overlay, engine::CanvasGroup* blink, bool isOpen) {
  if (isOpen) {
    if (blink) {
      engine::Tweens::Kill(*blink);
      blink->SetAlpha(1);
      // Six yoyo loops make three full trips from 1 to 0 and back, so the icon ends opaque.
      engine::Tweens::Fade(*blink, 0, 0.5f).SetLoops(6, engine::LoopType::Yoyo);
    }
    AudioManager::Instance().PlaySound("Sound/warning2");
  }
  if (overlay) overlay->SetActive(isOpen);
}

bool CanPause() {
  return GameGlobalData::isCanPause && GameGlobalData::inGame;
}

}  // namespace BattleHudParts
