#pragma once
/// Small looks the home popups share: aircraft pictures and property bars.
#include "engine/base/Math.h"
#include "game/core/ConfigStructs.h"

namespace engine {
class Image;
}

/// The aircraft sprite set of every picture of an aircraft.
inline constexpr const char* kPlaneSpriteSet = "Sprite/sprites_plane";

/// The picture of aircraft `id`: "plane_" + its resource id from the aircraft set.
void SetPlaneSprite(engine::Image& image, int id);
/// A bar's size (its width shows the value).
void SetBar(engine::Image& bar, float width, float height);

struct PropertyWidths {
  float fire = 0;
  float speed = 0;
  float gold = 0;
};
/// The three bars of a table row against the last row, at full width `maxWidth`: fire
/// and speed by the row's share of the last row's Atk and Speed (ratios in double, taken
/// at single precision), gold by Level / 50, each at most maxWidth.
PropertyWidths PropertyBarWidths(const MergeTargetStruct& row, float maxWidth);
