/*
 * Builds an AudioSource from layout JSON: the registered callback adds the component, applies its
 * properties and returns it to the registry.
 */
#include "engine/audio/AudioLayout.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"

namespace engine {

void RegisterAudioComponents(LayoutRegistry& registry) {
  registry.Register("AudioSource", [](GameObject& object, const nlohmann::json& props) {
    auto& source = object.AddComponent<AudioSource>();
    // An empty clip name skips the load and leaves the source without a clip, so Play does
    // nothing.
    if (std::string clip = ReadString(props, "clip"); !clip.empty()) {
      source.SetClip(AudioClip::Load(clip));
    }
    source.SetVolume(ReadFloat(props, "volume", 1));
    source.SetLoop(ReadBool(props, "loop", false));
    source.SetMute(ReadBool(props, "mute", false));
    source.SetPlayOnAwake(ReadBool(props, "playOnAwake", false));
    return &source;
  });
}

}  // namespace engine
