#pragma once
/// Layout support for audio: registers the "AudioSource" component type, with the
/// properties clip (resource path, "Sound/button"), volume, loop, mute and playOnAwake.
/// A layout's root is activated after its components are built, so playOnAwake starts
/// the clip then. Call once at start-up on LayoutRegistry::Shared().
namespace engine {

class LayoutRegistry;

void RegisterAudioComponents(LayoutRegistry& registry);

}  // namespace engine
