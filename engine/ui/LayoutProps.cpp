/*
 * Typed readers for the properties of a JSON object, shared by the layout code. Each looks its key
 * up through Get, returns the caller's fallback when the key is absent, and throws
 * std::invalid_argument through Bad when the value has the wrong form. Callers therefore need a
 * catch around them, and a throw skips whatever they had still to read.
 */
#include "engine/ui/LayoutProps.h"

#include <stdexcept>

#include "engine/ui/RichText.h"

namespace engine {
namespace {

// Never returns, so readers can use the value right after their check, and ParseColorValue can end
// without a return statement.
[[noreturn]] void Bad(std::string_view key, const nlohmann::json& value, const char* wanted) {
  throw std::invalid_argument("property '" + std::string(key) + "': expected " + wanted + ", got " +
                              JsonExcerpt(value));
}

// Props that are not an object read as if every key were absent. A JSON null is a present value,
// so it reaches the readers' type checks and is rejected rather than replaced by the fallback. The
// pointer refers into `props`.
const nlohmann::json* Get(const nlohmann::json& props, std::string_view key) {
  if (!props.is_object()) return nullptr;
  const auto it = props.find(key);
  return it == props.end() ? nullptr : &*it;
}

// Takes integers as well as fractions. For an array element the error names the whole property but
// quotes just the element.
float Number(const nlohmann::json& value, std::string_view key) {
  if (!value.is_number()) Bad(key, value, "a number");
  return value.get<float>();
}

}  // namespace

bool ReadBool(const nlohmann::json& props, std::string_view key, bool fallback) {
  const nlohmann::json* value = Get(props, key);
  if (!value) return fallback;
  if (!value->is_boolean()) Bad(key, *value, "true or false");
  return value->get<bool>();
}

float ReadFloat(const nlohmann::json& props, std::string_view key, float fallback) {
  const nlohmann::json* value = Get(props, key);
  return value ? Number(*value, key) : fallback;
}

// Strict about the written form: 5 is accepted, while 5.0 parses as a floating-point number and
// throws.
int ReadInt(const nlohmann::json& props, std::string_view key, int fallback) {
  const nlohmann::json* value = Get(props, key);
  if (!value) return fallback;
  if (!value->is_number_integer()) Bad(key, *value, "an integer");
  return value->get<int>();
}

std::string ReadString(const nlohmann::json& props, std::string_view key,
                       std::string_view fallback) {
  const nlohmann::json* value = Get(props, key);
  if (!value) return std::string(fallback);
  if (!value->is_string()) Bad(key, *value, "a string");
  return value->get<std::string>();
}

Vector2 ReadVector2(const nlohmann::json& props, std::string_view key, Vector2 fallback) {
  const nlohmann::json* value = Get(props, key);
  if (!value) return fallback;
  if (!value->is_array() || value->size() != 2) Bad(key, *value, "[x, y]");
  return {Number((*value)[0], key), Number((*value)[1], key)};
}

// The third number is optional and comes from the fallback: [2, 2] with a fallback z of 1 gives
// (2, 2, 1).
Vector3 ReadVector3(const nlohmann::json& props, std::string_view key, Vector3 fallback) {
  const nlohmann::json* value = Get(props, key);
  if (!value) return fallback;
  if (!value->is_array() || value->size() < 2 || value->size() > 3) Bad(key, *value, "[x, y, z]");
  return {Number((*value)[0], key), Number((*value)[1], key),
          value->size() == 3 ? Number((*value)[2], key) : fallback.z};
}

// Three numbers mean an opaque colour: [1, 0.5, 0] gets alpha 1.
Color ParseColorValue(const nlohmann::json& value, std::string_view key) {
  if (value.is_string()) {
    Color color;
    if (ParseHexColor(value.get_ref<const std::string&>(), color)) return color;
  } else if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    return {Number(value[0], key), Number(value[1], key), Number(value[2], key),
            value.size() == 4 ? Number(value[3], key) : 1.0f};
  }
  // Reached by a string that does not parse as a hex colour, an array of another length, and any
  // other JSON type.
  Bad(key, value, "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}

// The fallback is used whole or not at all: a three-number colour gets alpha 1, not the fallback's
// alpha, unlike z in ReadVector3.
Color ReadColor(const nlohmann::json& props, std::string_view key, Color fallback) {
  const nlohmann::json* value = Get(props, key);
  return value ? ParseColorValue(*value, key) : fallback;
}

// All four numbers are required; a shorter array throws instead of being filled from the fallback.
Rect ReadRect(const nlohmann::json& props, std::string_view key, Rect fallback) {
  const nlohmann::json* value = Get(props, key);
  if (!value) return fallback;
  if (!value->is_array() || value->size() != 4) Bad(key, *value, "[x, y, width, height]");
  return {Number((*value)[0], key), Number((*value)[1], key), Number((*value)[2], key),
          Number((*value)[3], key)};
}

}  // namespace engine
