#pragma once
/// The HTTP client: form POSTs and GETs over HTTPS, run by libcurl without blocking the
/// frame. Owned by the Application and stepped once per frame (Step), before the
/// routines that wait for replies; a test can own one and call Step (or Wait) itself.
///
/// Only https:// addresses are accepted; peer certificates and host names are verified,
/// redirects are not followed, every transfer has a time-out (10 s by default) and a cap
/// on the body size. A request is owned by its caller: destroying it cancels the transfer.
///
///   auto request = HttpClient::Current().PostForm(url, {});
///   co_await WaitUntil([&] { return request->IsDone(); });
///   if (request->ResponseCode() == 200) Use(request->Text());
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpOptions {
  double timeoutSeconds = 10;
  std::size_t maxBodyBytes = 1 << 20;
  /// When set, the one certificate (PEM) trusted instead of the system's store: a test's
  /// own server, or a private CA. Verification itself is never turned off.
  std::string trustedCertificatePem;
  /// No network at all: every request is done at once with the error "offline" and no
  /// status (the null back-end of headless runs and tests).
  bool offline = false;
  /// Tests only: also accept plain http:// to 127.0.0.1, localhost or [::1], so a test
  /// can talk to a listener of its own. Never set by the game.
  bool allowPlainLoopback = false;
};

/// Form fields in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient;

class HttpRequest {
 public:
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool IsDone() const { return done_; }
  /// The reply's status; 0 when no reply arrived (refused address, no connection,
  /// time-out).
  long ResponseCode() const { return responseCode_; }
  /// Done with a status of 400 or above.
  bool IsHttpError() const { return done_ && responseCode_ >= 400; }
  /// Done without a complete reply.
  bool IsNetworkError() const { return done_ && !error_.empty() && responseCode_ < 400; }
  /// What went wrong ("HTTP 500", "Couldn't connect to server: ...", ...); empty on success.
  const std::string& Error() const { return error_; }
  /// The body of the reply (also of an error status).
  const std::string& Text() const { return body_; }
  const std::string& Url() const { return url_; }

 private:
  friend class HttpClient;
  struct Transfer;
  explicit HttpRequest(std::string url);
  void Finish(long code, std::string error);

  std::string url_;
  bool done_ = false;
  long responseCode_ = 0;
  std::string error_;
  std::string body_;
  HttpClient* client_ = nullptr;
  std::unique_ptr<Transfer> transfer_;
};

class HttpClient {
 public:
  explicit HttpClient(HttpOptions options = {});
  /// Ends every pending transfer; requests still held read as done with an error.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// POST of `fields` as "application/x-www-form-urlencoded". A refused address gives a
  /// request that is already done, with the reason logged and in Error().
  std::unique_ptr<HttpRequest> PostForm(const std::string& url, const HttpFields& fields);
  std::unique_ptr<HttpRequest> Get(const std::string& url);

  /// Advances transfers and completes the finished ones. Main thread, once per frame.
  void Step();
  /// Blocks at most `timeout` for network activity, then Steps (headless runs, tests).
  void Wait(std::chrono::milliseconds timeout);
  std::size_t Pending() const;
  const HttpOptions& Options() const { return options_; }

  /// The running Application's client; throws NullReference when none is set.
  static HttpClient& Current();
  static bool HasCurrent();
  static void SetCurrent(HttpClient* client);

 private:
  friend class HttpRequest;
  struct Impl;
  std::unique_ptr<HttpRequest> Start(const std::string& url, const std::string* postBody);
  void Begin(HttpRequest& request);
  void BeginWaiting();
  void Cancel(HttpRequest& request);
  bool IsAllowed(const std::string& url) const;

  HttpOptions options_;
  std::unique_ptr<Impl> impl_;
};

/// An address as the log may show it: scheme, host and path, without the user, the
/// password, the query or the fragment, which can carry secrets.
std::string AddressForLog(const std::string& url);

}  // namespace engine
