#pragma once
/// Reading component properties of layout JSON, for factories (LayoutRegistry.h).
/// Each reader returns the fallback when the key is absent, and throws
/// std::invalid_argument naming the key when the value has the wrong form (the loader
/// logs it with the layout and node and goes on without that component).
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"
#include "engine/json/JsonText.h"

namespace engine {

bool ReadBool(const nlohmann::json& props, std::string_view key, bool fallback);
float ReadFloat(const nlohmann::json& props, std::string_view key, float fallback);
int ReadInt(const nlohmann::json& props, std::string_view key, int fallback);
std::string ReadString(const nlohmann::json& props, std::string_view key,
                       std::string_view fallback = {});
/// [x, y]
Vector2 ReadVector2(const nlohmann::json& props, std::string_view key, Vector2 fallback);
/// [x, y] or [x, y, z] (z defaults to the fallback's)
Vector3 ReadVector3(const nlohmann::json& props, std::string_view key, Vector3 fallback);
/// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
Color ReadColor(const nlohmann::json& props, std::string_view key, Color fallback);
/// Parses a colour value as ReadColor does.
Color ParseColorValue(const nlohmann::json& value, std::string_view key);
/// [x, y, width, height]
Rect ReadRect(const nlohmann::json& props, std::string_view key, Rect fallback);

/// An enum by name from a table of (name, value) pairs.
template <class E, std::size_t N>
E ReadEnum(const nlohmann::json& props, std::string_view key,
           const std::pair<std::string_view, E> (&names)[N], E fallback) {
  const auto it = props.find(key);
  if (it == props.end()) return fallback;
  if (it->is_string()) {
    const std::string& name = it->template get_ref<const std::string&>();
    for (const auto& [n, value] : names) {
      if (n == name) return value;
    }
  }
  throw std::invalid_argument("property '" + std::string(key) + "': unknown value " +
                              JsonExcerpt(*it));
}

}  // namespace engine
