#pragma once
/// Button listeners with a click sound.
#include <functional>
#include <string>

namespace engine {
class Button;
}

struct GameExtensions {
  /// Adds a click listener that calls action (when set), then plays clipName on its
  /// reserved source (AudioManager::PlaySpeciSound); silent before the sound manager has
  /// loaded its clips.
  static void AddListenerWithSound(engine::Button& btn, std::function<void()> action,
                                   const std::string& clipName);
};
