#pragma once
/// Small steps the three battle HUDs share: the boss warning's blink and the wallet
/// texts.
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace BattleHudParts {

/// Opening: the icon's alpha goes to 0 and back three times over 3 s (6 loops of 0.5 s)
/// and "Sound/warning2" plays; either way the overlay's active state follows isOpen.
void SetBossTips(engine::GameObject* overlay, engine::CanvasGroup* blink, bool isOpen);
/// Whether a HUD's pause button may pause: not once the run has failed or been won
/// (until a revive), when a pause would stop the flight out or the revive offer.
bool CanPause();

}  // namespace BattleHudParts
