#pragma once
/// The look of a reward button that waits for a rewarded video: interactable with
/// `common_vedioFree` when one is loaded, else not interactable with `common_loading` and
/// "..." typed into the dots text over one second, again and again.
namespace engine {
class Selectable;
class Text;
}  // namespace engine

void SetVideoButton(engine::Selectable* button, engine::Text* txtAds, engine::Text* txtAdsAnim,
                    bool isLoaded);
/// Stops the dots (the text keeps what it shows).
void StopVideoDots(engine::Text* txtAdsAnim);
