#pragma once
// What the program's first frame, the home screen, draws: its sprite sheets are decoded
// while the window opens, the others (the battle's, the lucky wheel's) once it is shown.
#include <string>
#include <vector>

namespace skymerge {

inline std::vector<std::string> FirstScreenSheets() {
  return {"Sprite/sprite_game", "Sprite/sprite_scene", "Sprite/sprite_ui", "Sprite/sprites_plane"};
}

}  // namespace skymerge
