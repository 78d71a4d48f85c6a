/*
 * Labels a tile map with the number in its object's name. OnValidate looks up the text on its own
 * object and the map on the parent, and stops if either is missing. It then parses the parent's
 * name and moves the text to the map's corner; a name without a number leaves the old text, but
 * the move still happens.
 */
#include "game/core/dev/LevelModNumber.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// Keeps empty pieces: "mod_" gives "mod" and "", and text without the separator comes back whole
// as one piece.
std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> pieces;
  std::size_t begin = 0;
  for (std::size_t end; (end = text.find(at, begin)) != std::string::npos; begin = end + 1) {
    pieces.push_back(text.substr(begin, end - begin));
  }
  pieces.push_back(text.substr(begin));
  return pieces;
}

}  // namespace

void LevelModNumber::OnValidate() {
  txtMesh = GetComponent<engine::TextMesh>();
  engine::Transform* parent = GetTransform().Parent();
  tilemap = parent ? parent->GetGameObject().GetComponent<engine::Tilemap>() : nullptr;
  if (!txtMesh) {
    engine::Log::Error("LevelModNumber: no world text on " + GetGameObject().Name());
    return;
  }
  if (!tilemap) {
    engine::Log::Error("LevelModNumber: no tile map on the parent of " + GetGameObject().Name());
    return;
  }
  const std::vector<std::string> pieces = Split(parent->GetGameObject().Name(), '_');
  if (pieces.size() != 2) engine::Log::Error("模块命名格式不正确,请以mod_xx方式命名");
  int number = 0;
  const std::string* piece = pieces.size() > 1 ? &pieces[1] : nullptr;
  const auto read = piece ? std::from_chars(piece->data(), piece->data() + piece->size(), number)
                          : std::from_chars_result{nullptr, std::errc::invalid_argument};
  // The whole piece must be a number: "mod_12" shows 12, while "mod_12a" is logged.
  if (!piece || read.ec != std::errc() || read.ptr != piece->data() + piece->size()) {
    engine::Log::Error("模块命名格式不正确,请以mod_xx方式命名,xx为模块编号");
  } else {
    txtMesh->SetText(std::to_string(number));
  }
  // The text is a child of the map's object, so the map's local bounds can serve directly as its
  // local position; z is kept.
  const engine::Rect bounds = tilemap->LocalBounds();
  const engine::Vector3 at = GetTransform().LocalPosition();
  GetTransform().SetLocalPosition({bounds.x, bounds.y + bounds.height, at.z});
}
