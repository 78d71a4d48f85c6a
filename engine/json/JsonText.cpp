/*
 * Parses JSON text under a nesting limit, keeps a store of documents parsed ahead on a worker
 * thread, and makes short excerpts for log lines. PrefetchJsonFiles fills the store and ParseJson
 * empties it, one document per matching text; the mutex in Prefetched guards that exchange. A text
 * missing from the store is parsed on the spot, so a slow or failed prefetch costs time but does
 * not change the result.
 */
#include "engine/json/JsonText.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Documents parsed ahead by PrefetchJsonFiles, by their text; the first ParseJson of
// the same text takes one.
struct Prefetched {
  // Guards documents only. worker is started and joined without it, so those calls belong on one
  // thread.
  std::mutex mutex;
  std::unordered_map<std::string, nlohmann::json> documents;
  std::thread worker;
  ~Prefetched() {
    // Destroying a std::thread that is still joinable ends the program, so exit waits for the
    // worker.
    if (worker.joinable()) worker.join();
  }
};

Prefetched& Ahead() {
  static Prefetched ahead;
  return ahead;
}

}  // namespace

// Counts brackets without checking that they match, which is the parser's job: [[1],{"a":"]"}]
// gives 2.
int JsonNestingDepth(std::string_view text, int limit) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        // Skips the escaped character, so the quote in \" does not end the string.
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          if (deepest > limit) return deepest;
        }
        break;
      case ']':
      case '}':
        // A stray closing bracket does not take the depth below zero, which would hide later
        // nesting.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return deepest;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  {
    Prefetched& ahead = Ahead();
    std::lock_guard lock(ahead.mutex);
    // The lookup needs a std::string copy of the whole text, so it is skipped while the store is
    // empty.
    if (!ahead.documents.empty()) {
      if (auto found = ahead.documents.find(std::string(text)); found != ahead.documents.end()) {
        nlohmann::json document = std::move(found->second);
        // Each document is handed out once; parsing the same text again does the full work. No
        // depth check is needed here, as the worker made it before storing.
        ahead.documents.erase(found);
        return document;
      }
    }
  }
  if (JsonNestingDepth(text) > kMaxJsonDepth) {
    if (error) *error = "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

void PrefetchJsonFiles(std::vector<std::filesystem::path> files) {
  Prefetched& ahead = Ahead();
  // Assigning to a joinable std::thread would end the program, so a second call blocks until the
  // first batch is done.
  if (ahead.worker.joinable()) ahead.worker.join();
  ahead.worker = std::thread([files = std::move(files), &ahead] {
    for (const std::filesystem::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::string text{std::istreambuf_iterator<char>(in), {}};
      if (!in.is_open() || in.bad()) continue;
      // A file that does not parse is left to its reader, who says why.
      if (JsonNestingDepth(text) > kMaxJsonDepth) continue;
      // With exceptions off, bad text gives a discarded value; an exception leaving the thread
      // would end the program.
      nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
      if (document.is_discarded()) continue;
      // Locked only for the insertion, so ParseJson does not wait while a file is being read or
      // parsed.
      std::lock_guard lock(ahead.mutex);
      ahead.documents.emplace(std::move(text), std::move(document));
    }
  });
}

void WaitForJsonPrefetch() {
  Prefetched& ahead = Ahead();
  if (ahead.worker.joinable()) ahead.worker.join();
}

namespace {

std::string Scalar(const nlohmann::json& value, std::size_t maxChars) {
  if (value.is_string() && value.get_ref<const std::string&>().size() > maxChars) {
    // Cut first: a long string is not copied whole (a cut inside a UTF-8 sequence
    // becomes U+FFFD).
    return nlohmann::json(value.get_ref<const std::string&>().substr(0, maxChars + 1))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  // The replace handler turns invalid UTF-8 into U+FFFD, where the default one would throw while a
  // message is being built.
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// An explicit stack of open containers replaces recursion. With maxChars 6, {"a":[1,2]} grows to
// {"a":[1 (7 characters), the loop stops, and the result is {"a":[ followed by the dots.
std::string JsonExcerpt(const nlohmann::json& value, std::size_t maxChars) {
  struct Open {
    nlohmann::json::const_iterator next, end;
    bool object;
    bool first = true;
  };
  std::vector<Open> open;
  std::string out;
  auto emit = [&](const nlohmann::json& v) {
    if (v.is_structured()) {
      out += v.is_object() ? '{' : '[';
      open.push_back({v.cbegin(), v.cend(), v.is_object()});
    } else {
      out += Scalar(v, maxChars);
    }
  };
  emit(value);
  while (!open.empty() && out.size() <= maxChars) {
    Open& top = open.back();
    if (top.next == top.end) {
      out += top.object ? '}' : ']';
      open.pop_back();
      continue;
    }
    if (!top.first) out += ',';
    top.first = false;
    if (top.object) out += Scalar(nlohmann::json(top.next.key()), maxChars) + ':';
    // Refers into the document, not into the stack, so it stays valid when emit grows the stack.
    const nlohmann::json& child = *top.next;
    ++top.next;
    emit(child);  // may grow `open`; `top` is not used after this
  }
  if (out.size() > maxChars) {
    out.resize(maxChars);
    out += "...";
  }
  return out;
}

std::string TextExcerpt(std::string_view text, std::size_t maxChars) {
  std::string out(text.substr(0, maxChars));
  for (char& c : out) {
    // Replaced one for one, which keeps the excerpt on a single log line.
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (text.size() > maxChars) out += "...";
  return out;
}

}  // namespace engine
