/*
 * Converts single JSON values to C++ values leniently and reports what does not fit; the templates
 * of the header build tables and records on top of it. Each reader tries the value's own type
 * first, then the conversions it allows, and ends in WarnMismatch when none applies. JsonWhere
 * links, one per nesting level, live on the callers' stacks and are turned into text only when a
 * message is logged. ParseDocument and LoadResourceText bring in the text that the readers work
 * on.
 */
#include "engine/json/JsonRecords.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/resources/Resources.h"

namespace engine::detail {
namespace {

// The check for npos covers empty and all-blank text, where there is no last character to measure
// to. For " 3 " first and last are both 1, so the length is 1.
std::string_view Trimmed(std::string_view text) {
  const char* space = " \t\r\n";
  std::size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The whole (trimmed) string as a number, or nothing.
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed before it
  // runs.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  N number{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check refuses text with a tail: "12abc" stops at the 'a', and "3.5" read as an integer
  // stops at the dot. A number too large for N arrives here as an error code.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::string Excerpt(const nlohmann::json& value) {
  return JsonExcerpt(value, 40);
}

// A double that is a whole number within [min, max].
bool WholeInRange(double number, double min, double max, int64_t& out) {
  // NaN compares false with both bounds, so the range test alone would let it through.
  if (!std::isfinite(number) || number < min || number > max) return false;
  out = static_cast<int64_t>(number);
  return true;
}

}  // namespace

// Links point from the innermost value outwards, so they are collected first and printed in
// reverse. Source "Json/Level", row 3 and member "id" give "Json/Level[3].id"; an index takes no
// dot before it.
std::string JsonWhere::Describe() const {
  std::vector<const JsonWhere*> chain;
  for (const JsonWhere* w = this; w; w = w->parent) chain.push_back(w);
  std::string text;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const JsonWhere& w = **it;
    if (!w.text.empty()) {
      if (!text.empty()) text += '.';
      text += w.text;
    } else {
      text += "[" + std::to_string(w.index) + "]";
    }
  }
  return text;
}

void WarnMismatch(const JsonWhere& where, std::string_view expected, const nlohmann::json& value) {
  Log::Warning(where.Describe() + ": expected " + std::string(expected) + ", got " +
               value.type_name() + " " + Excerpt(value));
}

void RejectDocument(std::string_view source, std::string_view expected,
                    const nlohmann::json& value) {
  Log::Error(std::string(source) + ": expected " + std::string(expected) + ", got " +
             value.type_name() + " " + Excerpt(value));
}

// out may be overwritten even when the result is false, so callers pass a local and copy it on
// success. max must not be negative, because the unsigned case compares against it as a uint64_t,
// and that case does not look at min.
bool ReadInteger(const nlohmann::json& value, int64_t min, int64_t max, int64_t& out,
                 const JsonWhere& where) {
  double number;
  switch (value.type()) {
    case nlohmann::json::value_t::number_integer:
      out = value.get<int64_t>();
      if (out >= min && out <= max) return true;
      break;
    case nlohmann::json::value_t::number_unsigned: {
      uint64_t u = value.get<uint64_t>();
      if (u <= static_cast<uint64_t>(max)) {
        out = static_cast<int64_t>(u);
        return true;
      }
      break;
    }
    case nlohmann::json::value_t::boolean:
      out = value.get<bool>() ? 1 : 0;
      return true;
    case nlohmann::json::value_t::number_float:
    case nlohmann::json::value_t::string: {
      if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // Text is tried as an integer first, which keeps all digits of values beyond 2^53 that a
        // double would round. Text such as "3.0" or "1e3" fails here and goes on to the double
        // parse.
        if (auto whole = ParseNumber<int64_t>(text)) {
          out = *whole;
          if (out >= min && out <= max) return true;
          break;
        }
        auto parsed = ParseNumber<double>(text);
        if (!parsed) break;
        number = *parsed;
      } else {
        number = value.get<double>();
      }
      // The range applies to the truncated number: 255.9 in [0, 255] is accepted as 255, with a
      // warning, while 256.0 is refused.
      if (!WholeInRange(std::trunc(number), static_cast<double>(min), static_cast<double>(max),
                        out)) {
        break;
      }
      if (std::trunc(number) != number) {
        Log::Warning(where.Describe() + ": " + Excerpt(value) + " truncated to " +
                     std::to_string(out) + " for an integer field");
      }
      return true;
    }
    default:
      break;
  }
  WarnMismatch(where, "an integer in [" + std::to_string(min) + ", " + std::to_string(max) + "]",
               value);
  return false;
}

bool ReadUnsigned(const nlohmann::json& value, uint64_t max, uint64_t& out,
                  const JsonWhere& where) {
  // Takes the full uint64_t range directly, without the detour through int64_t.
  if (value.is_number_unsigned() && value.get<uint64_t>() <= max) {
    out = value.get<uint64_t>();
    return true;
  }
  // Everything else goes through the signed path (unsigned fields above 2^63 are not
  // read from text or floats).
  int64_t number;
  // The signed path cannot hold a bound above INT64_MAX, so the cap is lowered to it; for a
  // uint8_t field it stays 255. The minimum of 0 is what refuses negative numbers.
  const auto cap = static_cast<int64_t>(std::min<uint64_t>(max, INT64_MAX));
  if (!ReadInteger(value, 0, cap, number, where)) return false;
  out = static_cast<uint64_t>(number);
  return true;
}

// out is written only on success, so a failed read leaves the caller's variable as it was.
bool ReadDouble(const nlohmann::json& value, double& out, const JsonWhere& where) {
  if (value.is_number()) {
    out = value.get<double>();
    return true;
  }
  if (value.is_boolean()) {
    out = value.get<bool>() ? 1 : 0;
    return true;
  }
  if (value.is_string()) {
    if (auto parsed = ParseNumber<double>(value.get_ref<const std::string&>())) {
      out = *parsed;
      return true;
    }
  }
  WarnMismatch(where, "a number", value);
  return false;
}

void ReadValue(const nlohmann::json& value, bool& out, const JsonWhere& where) {
  if (value.is_null()) return;
  if (value.is_boolean()) {
    out = value.get<bool>();
    return;
  }
  if (value.is_number()) {
    // Nonzero means true, so 0.5 and -1 both count as true.
    out = value.get<double>() != 0;
    return;
  }
  if (value.is_string()) {
    std::string_view text = Trimmed(value.get_ref<const std::string&>());
    // The match is exact after trimming: " true " is accepted, but "TRUE" or "yes" warns and
    // leaves out unchanged.
    for (auto [name, meaning] : {std::pair{"true", true},
                                 {"false", false},
                                 {"1", true},
                                 {"0", false},
                                 {"True", true},
                                 {"False", false}}) {
      if (text == name) {
        out = meaning;
        return;
      }
    }
  }
  WarnMismatch(where, "a boolean", value);
}

void ReadValue(const nlohmann::json& value, std::string& out, const JsonWhere& where) {
  if (value.is_null()) return;
  if (value.is_string()) {
    out = value.get<std::string>();
  } else if (value.is_number() || value.is_boolean()) {
    // The text is the JSON spelling of the value: 7 becomes "7" and true becomes "true".
    out = value.dump();
  } else {
    WarnMismatch(where, "a string", value);
  }
}

double ShortestDouble(float value) {
  if (!std::isfinite(value)) return value;
  // The shortest form of a float, such as "-1.17549435e-38", is far below 32 characters, so
  // to_chars has room for it.
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, written.ptr, result);
  return result;
}

// An empty result has already been logged here with its source, so callers just return without a
// message of their own.
std::optional<nlohmann::json> ParseDocument(std::string_view text, std::string_view source) {
  std::string error;
  std::optional<nlohmann::json> document = ParseJson(text, &error);
  if (!document) Log::Error(std::string(source) + ": malformed JSON: " + error);
  return document;
}

// Lets the templates in the header load a table without including the resource system there.
std::optional<std::string> LoadResourceText(std::string_view path) {
  return Resources::LoadText(path);
}

}  // namespace engine::detail
