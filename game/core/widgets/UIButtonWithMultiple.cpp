/*
 * Swaps the visible face of a button, with initIndex doubling as the index of the face now shown.
 */
#include "game/core/widgets/UIButtonWithMultiple.h"

#include <string>

#include "engine/base/Errors.h"

void UIButtonWithMultiple::Awake() {
  for (int i = 0; i < static_cast<int>(imgContents.size()); ++i) {
    if (imgContents[i]) imgContents[i]->GetGameObject().SetActive(i == initIndex);
  }
}

void UIButtonWithMultiple::ShowFace(int index, bool shown) {
  if (index < 0 || index >= static_cast<int>(imgContents.size())) {
    throw engine::OutOfRange("UIButtonWithMultiple::SetEnable: no face " + std::to_string(index));
  }
  if (imgContents[index]) imgContents[index]->GetGameObject().SetActive(shown);
}

void UIButtonWithMultiple::SetEnable(int index) {
  if (index == initIndex) return;
  // The new face comes first because ShowFace checks the index: a bad one throws here, before the
  // old face is hidden or initIndex changes.
  ShowFace(index, true);
  ShowFace(initIndex, false);
  initIndex = index;
}
