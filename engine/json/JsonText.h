#pragma once
/// JSON text in and out with bounds: documents nested deeper than kMaxJsonDepth are
/// refused before they are parsed (whatever walks a document recursively, the
/// serializer included, would run out of stack on them), and log lines quote a value
/// through a bounded excerpt instead of dumping it whole.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Deepest nesting of arrays and objects a document may have. Our tables and layouts
/// stay below 20.
inline constexpr int kMaxJsonDepth = 100;

/// The deepest nesting of arrays and objects in text (brackets inside strings do not
/// count); stops counting once it passes limit, so the answer is at most limit + 1.
int JsonNestingDepth(std::string_view text, int limit = kMaxJsonDepth);

/// The document in text, or nothing with the reason in *error (malformed, or nested
/// deeper than kMaxJsonDepth).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

/// Parses the JSON files on a thread of its own, ahead of their readers: a ParseJson
/// of the same text takes the finished document instead of parsing again (a text not
/// parsed yet, changed or never read is parsed as usual). For start-up, while the
/// window opens; the results are the same either way.
void PrefetchJsonFiles(std::vector<std::filesystem::path> files);
/// Until the files given to PrefetchJsonFiles are parsed (tests).
void WaitForJsonPrefetch();

/// The compact text of value cut to at most maxChars (then "..." is added). Walks the
/// value without recursion and stops at the budget, so any value is cheap to quote.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 80);

/// The first maxChars of text, "..." added when cut, line breaks as spaces.
std::string TextExcerpt(std::string_view text, std::size_t maxChars = 80);

}  // namespace engine
