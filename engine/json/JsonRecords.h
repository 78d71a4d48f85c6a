#pragma once
/// Records to and from JSON: the configuration tables (a JSON array of objects whose
/// member names are the record's field names) and the lists the game saves as text.
///
/// A record declares its fields once, in a static Fields() member:
///
///   struct PlaceVO {
///     int placeIndex = 0;
///     int id = 0;
///     static auto Fields() {
///       return std::tuple(engine::Field(&PlaceVO::placeIndex, "placeIndex"),
///                         engine::Field(&PlaceVO::id, "id"));
///     }
///   };
///   std::vector<PlaceVO> places = engine::ReadTable<PlaceVO>("Json/MergeTarget");
///
/// (A type that cannot have the member specializes engine::JsonFields<T> instead.)
/// Field types: bool, integers, float, double, std::string, enums (as their number),
/// records, and std::vector of any of these.
///
/// Reading is lenient, as hand-edited tables need: an absent or null member keeps the
/// field's initial value, unknown members are ignored, numbers and numeric strings
/// convert to each other (an int field takes 3.0 or "3"; 3.5 is truncated with a
/// warning). A value that cannot convert keeps the initial value and logs a warning
/// naming the source, row and member. A missing or malformed resource logs an error
/// naming it and gives an empty table.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace engine {

/// One field of a record: a pointer to the member and its JSON name.
template <class T, class M>
struct Field {
  constexpr Field(M T::*member, std::string_view name) : member(member), name(name) {}
  M T::*member;
  std::string_view name;
};

/// The fields of T; by default T::Fields().
template <class T>
struct JsonFields {
  static auto Fields() requires requires { T::Fields(); }
  { return T::Fields(); }
};

template <class T>
concept JsonRecord = std::is_class_v<T> && requires {
  JsonFields<T>::Fields();
};

namespace detail {

/// Where a value sits (source, row, member), printed only when something is wrong.
struct JsonWhere {
  const JsonWhere* parent = nullptr;
  std::string_view text;  // source name or member name
  int index = -1;         // array position, when text is empty
  std::string Describe() const;
};

void WarnMismatch(const JsonWhere& where, std::string_view expected, const nlohmann::json& value);
/// Logs an error: the whole document is not what was expected.
void RejectDocument(std::string_view source, std::string_view expected,
                    const nlohmann::json& value);
bool ReadInteger(const nlohmann::json& value, int64_t min, int64_t max, int64_t& out,
                 const JsonWhere& where);
bool ReadUnsigned(const nlohmann::json& value, uint64_t max, uint64_t& out, const JsonWhere& where);
bool ReadDouble(const nlohmann::json& value, double& out, const JsonWhere& where);
void ReadValue(const nlohmann::json& value, bool& out, const JsonWhere& where);
void ReadValue(const nlohmann::json& value, std::string& out, const JsonWhere& where);
/// A float as the double with the fewest digits that reads back as the same float, so
/// 0.1f is written 0.1 rather than 0.10000000149011612.
double ShortestDouble(float value);
std::optional<nlohmann::json> ParseDocument(std::string_view text, std::string_view source);
std::optional<std::string> LoadResourceText(std::string_view path);

template <class M>
void ReadValue(const nlohmann::json& value, M& out, const JsonWhere& where);

template <JsonRecord T>
void ReadFields(const nlohmann::json& object, T& record, const JsonWhere& where) {
  std::apply(
      [&](const auto&... field) {
        (
            [&] {
              auto it = object.find(field.name);
              if (it != object.end()) {
                JsonWhere member{&where, field.name};
                ReadValue(*it, record.*(field.member), member);
              }
            }(),
            ...);
      },
      JsonFields<T>::Fields());
}

template <class M>
void ReadValue(const nlohmann::json& value, M& out, const JsonWhere& where) {
  if (value.is_null()) return;
  if constexpr (std::is_enum_v<M>) {
    auto number = static_cast<std::underlying_type_t<M>>(out);
    ReadValue(value, number, where);
    out = static_cast<M>(number);
  } else if constexpr (std::is_integral_v<M> && std::is_signed_v<M>) {
    int64_t number;
    if (ReadInteger(value, std::numeric_limits<M>::min(), std::numeric_limits<M>::max(), number,
                    where)) {
      out = static_cast<M>(number);
    }
  } else if constexpr (std::is_integral_v<M>) {
    uint64_t number;
    if (ReadUnsigned(value, std::numeric_limits<M>::max(), number, where)) {
      out = static_cast<M>(number);
    }
  } else if constexpr (std::is_floating_point_v<M>) {
    double number;
    if (ReadDouble(value, number, where)) out = static_cast<M>(number);
  } else if constexpr (JsonRecord<M>) {
    if (!value.is_object()) return WarnMismatch(where, "an object", value);
    ReadFields(value, out, where);
  } else if constexpr (requires {
                         typename M::value_type;
                         out.emplace_back();
                       }) {
    if (!value.is_array()) return WarnMismatch(where, "an array", value);
    out.clear();
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
      JsonWhere element{&where, {}, static_cast<int>(i)};
      ReadValue(value[i], out.emplace_back(), element);
    }
  } else {
    static_assert(sizeof(M) == 0, "field type not supported by JsonRecords");
  }
}

template <class M>
nlohmann::ordered_json ToJson(const M& value) {
  if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, std::string>) {
    return value;
  } else if constexpr (std::is_enum_v<M>) {
    return static_cast<std::underlying_type_t<M>>(value);
  } else if constexpr (std::is_same_v<M, float>) {
    return ShortestDouble(value);
  } else if constexpr (std::is_arithmetic_v<M>) {
    return value;
  } else if constexpr (JsonRecord<M>) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) {
          ((object[std::string(field.name)] = ToJson(value.*(field.member))), ...);
        },
        JsonFields<M>::Fields());
    return object;
  } else {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  }
}

}  // namespace detail

/// Fills record from a JSON object (members it lacks keep their values).
template <JsonRecord T>
void ReadRecord(const nlohmann::json& object, T& record, std::string_view source = "json") {
  detail::JsonWhere where{nullptr, source};
  detail::ReadValue(object, record, where);
}

/// A record as a JSON object with every field, in field order.
template <JsonRecord T>
nlohmann::ordered_json ToJson(const T& record) {
  return detail::ToJson(record);
}

/// Rows of a JSON array of objects in text. source names the text in log lines.
/// Rows that are not objects are skipped with a warning.
template <JsonRecord T>
std::vector<T> ParseTable(std::string_view text, std::string_view source) {
  std::vector<T> rows;
  std::optional<nlohmann::json> document = detail::ParseDocument(text, source);
  if (!document) return rows;
  if (!document->is_array()) {
    detail::RejectDocument(source, "an array of objects", *document);
    return rows;
  }
  detail::JsonWhere top{nullptr, source};
  rows.reserve(document->size());
  for (std::size_t i = 0; i < document->size(); ++i) {
    const nlohmann::json& row = (*document)[i];
    detail::JsonWhere where{&top, {}, static_cast<int>(i)};
    if (!row.is_object()) {
      detail::WarnMismatch(where, "an object (row skipped)", row);
      continue;
    }
    detail::ReadFields(row, rows.emplace_back(), where);
  }
  return rows;
}

/// Rows of the table resource at path ("Json/Level"); empty, with a logged error, when
/// it is missing or malformed.
template <JsonRecord T>
std::vector<T> ReadTable(std::string_view path) {
  std::optional<std::string> text = detail::LoadResourceText(path);
  return text ? ParseTable<T>(*text, path) : std::vector<T>{};
}

/// One record from a JSON object in text; empty, with a logged error, when the text is
/// malformed or not an object.
template <JsonRecord T>
std::optional<T> ParseRecord(std::string_view text, std::string_view source) {
  std::optional<nlohmann::json> document = detail::ParseDocument(text, source);
  if (!document) return std::nullopt;
  if (!document->is_object()) {
    detail::RejectDocument(source, "an object", *document);
    return std::nullopt;
  }
  T record{};
  detail::JsonWhere top{nullptr, source};
  detail::ReadFields(*document, record, top);
  return record;
}

/// A record as compact JSON text, members in field order.
template <JsonRecord T>
std::string WriteRecord(const T& record) {
  return detail::ToJson(record).dump();
}

/// Records as compact JSON text: [{"placeIndex":0,"id":1}], members in field order.
template <JsonRecord T>
std::string WriteTable(const std::vector<T>& rows) {
  return detail::ToJson(rows).dump();
}

}  // namespace engine
