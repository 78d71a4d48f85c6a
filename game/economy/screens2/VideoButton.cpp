/*
 * Switches a reward button between its ready and waiting looks, treating each widget as optional,
 * and runs the endless dots tween that shows the wait.
 */
#include "game/economy/screens2/VideoButton.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/core/LanguageConfig.h"

namespace {
constexpr float kDotsSeconds = 1.0f;
}

void SetVideoButton(engine::Selectable* button, engine::Text* txtAds, engine::Text* txtAdsAnim,
                    bool isLoaded) {
  if (button) button->SetInteractable(isLoaded);
  if (txtAds)
    txtAds->SetText(isLoaded ? LanguageConfig::common_vedioFree : LanguageConfig::common_loading);
  if (!txtAdsAnim) return;
  // Kill first, so that repeated calls never leave two loops typing into one text.
  engine::Tweens::Kill(*txtAdsAnim);
  txtAdsAnim->SetText("");
  if (!isLoaded) {
    engine::Tweens::Text(*txtAdsAnim, "...", kDotsSeconds).SetLoops(-1);
  }
}

void StopVideoDots(engine::Text* txtAdsAnim) {
  if (txtAdsAnim) engine::Tweens::Kill(*txtAdsAnim);
}
