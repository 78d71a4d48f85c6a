/*
 * Shows a loading percentage and ends the bar's run once it reaches 100.
 */
#include "game/core/widgets/LoadingUIView.h"

#include <string>

#include "engine/scene/GameObject.h"

void LoadingUIView::SetText(int precent) {
  if (PrecentText) PrecentText->SetText(std::to_string(precent) + "%...");
  if (PrecentSlider) PrecentSlider->SetValue(static_cast<float>(precent) / 100.0f);
  if (precent >= 100) {
    // Cleared so that Update stops counting even if the object is activated again.
    IsStart = false;
    GetGameObject().SetActive(false);
  }
}
