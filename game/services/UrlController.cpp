/*
 * Sends the game's web requests as routines that wait for completion without blocking, then hand
 * the reply text to a callback. Failures are never passed to that callback: depending on the
 * helper they are logged or dropped. The server time follows this path too, and its text is stored
 * only after strict parsing, so a bad reply leaves the earlier time in place.
 */
#include "game/services/UrlController.h"

#include <charconv>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/services/ServicesSettings.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::Log;

void UrlController::OnDestroy() {
  // Clears the shared pointer only if it refers to this object, so destroying another instance
  // leaves the current one reachable.
  if (Instance == this) Instance = nullptr;
}

void UrlController::GetServerTime(ReplyCallback callback) {
  if (HttpClient::HasCurrent() && HttpClient::Current().Options().offline) {
    // Headless runs have no network: no request to fail, and nothing to warn about.
    Log::Message(
        "[UrlController]no network in this run: the server time is not asked for "
        "(SKYMERGE_SERVER_TIME stands in for it)");
    // The callback is not called in this case, so serverTime keeps its value.
    return;
  }
  StartRoutine(
      Post(ServicesSettings::serverBaseUrl + "/api/v1/getServerTime", {}, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
engine::Routine UrlController::Post(std::string url, engine::HttpFields postData,
                                    ReplyCallback callback) {
  std::unique_ptr<HttpRequest> request = HttpClient::Current().PostForm(url, postData);
  const HttpRequest* r = request.get();
  // A borrowed pointer: the routine owns the request, so this is reset before the request is
  // destroyed at the end.
  pendingRequest = r;
  co_await engine::WaitUntil([r] { return r->IsDone(); });
  pendingRequest = nullptr;
  HandlePostReply(*request, callback);
}

engine::Routine UrlController::PostUrl(std::string url, std::string eventName,
                                       engine::HttpFields postData, ReplyCallback callback) {
  std::unique_ptr<HttpRequest> request =
      HttpClient::Current().PostForm(url + "/" + eventName, postData);
  const HttpRequest* r = request.get();
  co_await engine::WaitUntil([r] { return r->IsDone(); });
  HandleUrlReply(*request, callback);
}

engine::Routine UrlController::GetUrl(ReplyCallback callback) {
  std::unique_ptr<HttpRequest> request = HttpClient::Current().Get(ServicesSettings::probeUrl);
  const HttpRequest* r = request.get();
  co_await engine::WaitUntil([r] { return r->IsDone(); });
  HandleUrlReply(*request, callback);
}

// Only status 200 with an empty error text reaches the callback.
void UrlController::HandlePostReply(const HttpRequest& request, const ReplyCallback& callback) {
  if (request.IsHttpError()) {
    Log::Warning("[UrlController]request.responseCode = " + request.Error());
  } else if (request.ResponseCode() == 200 && request.Error().empty()) {
    if (callback) callback(request.Text());
  } else {
    Log::Warning("[UrlController]request.responseCode = " + std::to_string(request.ResponseCode()));
  }
}

// Unlike HandlePostReply, a status other than 200 that isn't flagged as an error ends here with no
// log and no callback.
void UrlController::HandleUrlReply(const HttpRequest& request, const ReplyCallback& callback) {
  if (request.IsHttpError() || request.IsNetworkError()) {
    Log::Warning(request.Error());
  } else if (request.ResponseCode() == 200) {
    if (callback) callback(request.Text());
  }
}

std::optional<double> UrlController::ParseServerTime(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  double value = 0;
  // from_chars reads '.' as the decimal point whatever the process locale.
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // The whole text must be consumed: "12abc" stops at 'a', and "1e9" stops at 'e' because the
  // fixed format takes no exponent.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // from_chars accepts "nan" and "inf". NaN would pass both comparisons, so it needs the isfinite
  // test.
  if (!std::isfinite(value) || value <= 0 || value > GameUtils::kMaxUnixSeconds)
    return std::nullopt;
  return value;
}

void UrlController::SetServerTime(const std::string& text) {
  // An empty reply is ignored without a log entry.
  if (text.empty()) return;
  if (std::optional<double> seconds = ParseServerTime(text)) {
    GameGlobalData::serverTime = *seconds;
    // Taken right after the time is stored, so the pair ties the server's time to a point on the
    // monotonic clock.
    GameGlobalData::serverTimeMonotonic = engine::Clock::MonotonicSeconds();
    return;
  }
  // Caps what a long reply can put in the log: 100 characters are shown as the first 64 plus
  // "...".
  std::string shown = text.size() > 64 ? text.substr(0, 64) + "..." : text;
  Log::Error("[UrlController]server time reply is not a positive number: \"" + shown +
             "\"; serverTime stays " + std::to_string(GameGlobalData::serverTime));
}
