/*
 * Fills a local registry first, so a throwing registration leaves the shared one untouched.
 */
#include "game/core/RegisterLayoutComponent.h"

void InstallLayoutTypes(std::initializer_list<RegisterLayoutTypes> folders) {
  engine::LayoutRegistry game;
  for (RegisterLayoutTypes registerFolder : folders) registerFolder(game);
  engine::LayoutRegistry::Shared().AddAll(game);
}
