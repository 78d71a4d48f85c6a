#pragma once
/// The start scene's component for the game's few web requests, sent through the
/// engine's HTTP client (HTTPS only). The one the game makes is the server time, posted
/// once at start-up; its reply text goes to the caller's callback, which hands it to
/// SetServerTime. Each request runs as a routine of this component that waits for the
/// reply; callbacks run on the main thread and only on success; nothing is retried.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "engine/scene/Behaviour.h"

class UrlController : public engine::Behaviour {
 public:
  using ReplyCallback = std::function<void(const std::string&)>;

  static inline UrlController* Instance = nullptr;

  /// Registers this component as Instance.
  void Init() { Instance = this; }
  /// Starts the server-time POST (empty form) to the service's "/api/v1/getServerTime";
  /// with an offline client it sends nothing and says so once in the log (no warning).
  void GetServerTime(ReplyCallback callback);
  /// One form POST; a 200 reply's body goes to `callback`; errors are logged as
  /// "[UrlController]request.responseCode = " and the error or the status.
  engine::Routine Post(std::string url, engine::HttpFields postData, ReplyCallback callback);
  /// A form POST to url + "/" + eventName; errors log their description alone.
  engine::Routine PostUrl(std::string url, std::string eventName, engine::HttpFields postData,
                          ReplyCallback callback);
  /// A GET of the reachability probe (a setting).
  engine::Routine GetUrl(ReplyCallback callback);
  void GetConfig(const std::string& version, const std::string& buildId,
                 const std::string& packName, ReplyCallback callback) {
    (void)version, (void)buildId, (void)packName, (void)callback;
  }
  void GetConfig(ReplyCallback callback) { (void)callback; }

  /// What Post does with a finished request.
  static void HandlePostReply(const engine::HttpRequest& request, const ReplyCallback& callback);
  /// What PostUrl and GetUrl do with a finished request.
  static void HandleUrlReply(const engine::HttpRequest& request, const ReplyCallback& callback);

  /// The server time of a reply: decimal seconds, read the same in every locale, taken
  /// only when finite and positive (surrounding blanks allowed).
  static std::optional<double> ParseServerTime(std::string_view text);
  /// The start-up's reply handler: stores a usable reply in GameGlobalData::serverTime;
  /// an empty reply is ignored; anything else is logged and the old value kept.
  static void SetServerTime(const std::string& text);

  /// The request of the routine running now, for tests (nullptr when none).
  static inline const engine::HttpRequest* pendingRequest = nullptr;

 protected:
  void OnDestroy() override;
};
