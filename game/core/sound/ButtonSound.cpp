/*
 * Wraps a click handler so that the action runs before the sound; HasInstance is asked before
 * Instance, so without an audio manager only the action runs.
 */
#include "game/core/sound/ButtonSound.h"

#include "engine/ui/Button.h"
#include "game/core/sound/AudioManager.h"

void GameExtensions::AddListenerWithSound(engine::Button& btn, std::function<void()> action,
                                          const std::string& clipName) {
  btn.OnClick().AddListener([action = std::move(action), clipName] {
    if (action) action();
    if (AudioManager::HasInstance() && AudioManager::Instance().IsLoaded())
      AudioManager::Instance().PlaySpeciSound(clipName);
  });
}
