/*
 * Runs HTTP GET and form POST requests without blocking the frame, on a libcurl loaded at run
 * time. Start checks the address and lists the request as active; Begin gives it an easy handle in
 * the shared multi handle once the library is there. Step must be called repeatedly: it moves the
 * transfers on and finishes those that ended. The caller owns the request and the client keeps a
 * raw pointer until Cancel removes it, so dropping a request stops its transfer.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <future>
#include <type_traits>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

HttpClient*& CurrentSlot() {
  static HttpClient* current = nullptr;
  return current;
}

// libcurl and the TLS, Kerberos and LDAP libraries under it are loaded at the first
// transfer, not at start-up: most runs never make a request.
struct Curl {
  decltype(&curl_global_init) global_init = nullptr;
  decltype(&curl_easy_init) easy_init = nullptr;
  decltype(&curl_easy_setopt) easy_setopt = nullptr;
  decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
  decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
  decltype(&curl_easy_strerror) easy_strerror = nullptr;
  decltype(&curl_multi_init) multi_init = nullptr;
  decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
  decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
  decltype(&curl_multi_perform) multi_perform = nullptr;
  decltype(&curl_multi_info_read) multi_info_read = nullptr;
  decltype(&curl_multi_poll) multi_poll = nullptr;
  decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
};

struct LoadedCurl {
  const Curl* curl = nullptr;  // nullptr: not loaded, see `error`
  std::string error;
};

LoadedCurl Load() {
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    return {nullptr, std::string("cannot load libcurl: ") + (why ? why : "unknown")};
  }
  // Static, because the result points at it after this function returns. StartLoading runs Load at
  // most once, so nothing rewrites it later.
  static Curl curl;
  bool complete = true;
  auto bind = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
    if (!function) complete = false;
  };
  bind(curl.global_init, "curl_global_init");
  bind(curl.easy_init, "curl_easy_init");
  bind(curl.easy_setopt, "curl_easy_setopt");
  bind(curl.easy_getinfo, "curl_easy_getinfo");
  bind(curl.easy_cleanup, "curl_easy_cleanup");
  bind(curl.easy_strerror, "curl_easy_strerror");
  bind(curl.multi_init, "curl_multi_init");
  bind(curl.multi_add_handle, "curl_multi_add_handle");
  bind(curl.multi_remove_handle, "curl_multi_remove_handle");
  bind(curl.multi_perform, "curl_multi_perform");
  bind(curl.multi_info_read, "curl_multi_info_read");
  bind(curl.multi_poll, "curl_multi_poll");
  bind(curl.multi_cleanup, "curl_multi_cleanup");
  if (!complete) return {nullptr, "libcurl.so.4 lacks a function the client needs"};
  curl.global_init(CURL_GLOBAL_DEFAULT);
  return {&curl, ""};
}

// The load runs on a thread of its own, started by the first Step (or Wait) after the
// first request: the frame that asks goes on drawing meanwhile, and a start-up that
// asks while it loads other libraries (the window's GL driver) is not held up; the
// requests made until it is done wait in the client. Main thread only.
std::shared_future<LoadedCurl>& Loading() {
  static std::shared_future<LoadedCurl> loading;
  return loading;
}

void StartLoading() {
  // The future stays valid after a failure too, so a failed load is not tried again.
  if (!Loading().valid()) Loading() = std::async(std::launch::async, Load).share();
}

// Whether the load has ended (loaded or failed), waiting at most `timeout` for it;
// false when it has not started.
bool LoadEnded(std::chrono::milliseconds timeout = std::chrono::milliseconds(0)) {
  return Loading().valid() && Loading().wait_for(timeout) == std::future_status::ready;
}

// Once LoadEnded: the library, or nullptr (logged once) when it cannot be loaded.
const Curl* LoadedOrNull() {
  const LoadedCurl& loaded = Loading().get();
  static bool logged = false;
  if (!loaded.curl && !logged) {
    logged = true;
    Log::Error("[HttpClient] " + loaded.error);
  }
  return loaded.curl;
}

// With a transfer running the library is loaded.
const Curl& Loaded() {
  return *Loading().get().curl;
}

// Percent-encoding as curl_easy_escape does it: only A-Z a-z 0-9 - . _ ~ stay as they are.
std::string Escape(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Bytes are read unsigned so the shift gives an index of 0 to 15. The byte 0xC3 gives 12 and 3,
  // hence %C3; a space, 0x20, gives %20.
  for (unsigned char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
        c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

// Drops the query, the fragment and a user part ending in '@'. Take u:p@h/a?x: the cut at '?'
// leaves u:p@h/a, host is 0 without a scheme, '@' is at 3 and '/' at 5, so four characters go and
// h/a remains. An '@' after the first slash stays.
std::string AddressForLog(const std::string& url) {
  std::string shown = url.substr(0, url.find_first_of("?#"));
  const std::size_t scheme = shown.find("://");
  const std::size_t host = scheme == std::string::npos ? 0 : scheme + 3;
  const std::size_t at = shown.find('@', host);
  if (at != std::string::npos && at < shown.find('/', host)) shown.erase(host, at + 1 - host);
  return shown;
}

// State libcurl points into while the transfer runs: the post body, the error buffer and the write
// target. It lives on the heap so those addresses hold until the handle is cleaned up.
struct HttpRequest::Transfer {
  CURL* easy = nullptr;  // nullptr while the library loads
  bool post = false;
  std::string postBody;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
  HttpRequest* request = nullptr;

  ~Transfer() {
    if (easy) Loaded().easy_cleanup(easy);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    // A reply of exactly the limit passes. With a limit of 100 and 90 bytes held, a chunk of 16
    // would make 106, so none of it is stored.
    if (t->request->body_.size() + bytes > t->maxBodyBytes) {
      // libcurl reports only a write error for this; the flag lets Step name the size as the
      // cause.
      t->tooLarge = true;
      return 0;  // aborts the transfer with a write error
    }
    t->request->body_.append(data, bytes);
    return bytes;
  }
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;            // made at the first transfer
  std::vector<HttpRequest*> active;  // running, or waiting for the library
  bool waiting = false;              // some of them wait for the library
};

HttpRequest::HttpRequest(std::string url) : url_(std::move(url)) {}

HttpRequest::~HttpRequest() {
  // client_ is set only while the request is active, so a finished one can outlive the client.
  if (client_) client_->Cancel(*this);
}

// Code 0 means no usable reply and an empty error means success; a 404 leaves both a code and an
// error. Clearing client_ keeps the destructor from calling a client that may be gone.
void HttpRequest::Finish(long code, std::string error) {
  done_ = true;
  responseCode_ = code;
  error_ = std::move(error);
  client_ = nullptr;
}

HttpClient::HttpClient(HttpOptions options) : options_(options), impl_(std::make_unique<Impl>()) {}

HttpClient::~HttpClient() {
  for (HttpRequest* r : std::vector<HttpRequest*>(impl_->active)) {
    if (r->transfer_->easy) Loaded().multi_remove_handle(impl_->multi, r->transfer_->easy);
    r->transfer_.reset();
    r->Finish(0, "HTTP client shut down");
  }
  impl_->active.clear();
  if (impl_->multi) Loaded().multi_cleanup(impl_->multi);
  // A load still running would race the TLS library's clean-up at exit.
  if (Loading().valid()) Loading().wait();
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

HttpClient& HttpClient::Current() {
  if (!CurrentSlot()) throw NullReference("HttpClient::Current: no HTTP client is running");
  return *CurrentSlot();
}

bool HttpClient::HasCurrent() {
  return CurrentSlot() != nullptr;
}
void HttpClient::SetCurrent(HttpClient* client) {
  CurrentSlot() = client;
}

bool HttpClient::IsAllowed(const std::string& url) const {
  if (StartsWithNoCase(url, "https://")) return true;
  if (!options_.allowPlainLoopback) return false;
  for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
    if (StartsWithNoCase(url, host)) {
      // The next character is checked so that localhost.x does not pass as localhost: that prefix
      // is 16 characters long, url[16] is '.', and the address is refused. An address that ends
      // right after the host counts as having '/'.
      char next = url.size() > host.size() ? url[host.size()] : '/';
      if (next == ':' || next == '/') return true;
    }
  }
  return false;
}

std::unique_ptr<HttpRequest> HttpClient::PostForm(const std::string& url,
                                                  const HttpFields& fields) {
  std::string body;
  for (const auto& [key, value] : fields) {
    if (!body.empty()) body += '&';
    body += Escape(key);
    body += '=';
    body += Escape(value);
  }
  return Start(url, &body);
}

std::unique_ptr<HttpRequest> HttpClient::Get(const std::string& url) {
  return Start(url, nullptr);
}

// Returns a request even when refused or offline; that one is already finished and never enters
// `active`. The address is checked first, so a disallowed one is refused offline too. A null
// postBody means GET.
std::unique_ptr<HttpRequest> HttpClient::Start(const std::string& url,
                                               const std::string* postBody) {
  std::unique_ptr<HttpRequest> request(new HttpRequest(url));
  if (!IsAllowed(url)) {
    std::string reason = "refused: only https:// addresses are allowed: " + AddressForLog(url);
    Log::Error("[HttpClient] " + reason);
    request->Finish(0, reason);
    return request;
  }
  if (options_.offline) {
    request->Finish(0, "offline");
    return request;
  }
  auto transfer = std::make_unique<HttpRequest::Transfer>();
  transfer->request = request.get();
  transfer->maxBodyBytes = options_.maxBodyBytes;
  if (postBody) {
    transfer->post = true;
    transfer->postBody = *postBody;
  }
  request->transfer_ = std::move(transfer);
  request->client_ = this;
  impl_->active.push_back(request.get());
  if (LoadEnded()) {
    Begin(*request);
  } else {
    impl_->waiting = true;
  }
  return request;
}

// On each failure Cancel runs before Finish: it takes the request out of `active` and destroys its
// transfer, so nothing may touch `transfer` afterwards.
void HttpClient::Begin(HttpRequest& request) {
  const Curl* curl = LoadedOrNull();
  if (curl && !impl_->multi) impl_->multi = curl->multi_init();
  if (!curl || !impl_->multi) {
    Cancel(request);
    request.Finish(0, "no HTTP library");
    return;
  }
  HttpRequest::Transfer& transfer = *request.transfer_;
  transfer.easy = curl->easy_init();
  if (!transfer.easy) {
    Cancel(request);
    request.Finish(0, "could not start the transfer");
    return;
  }
  const auto setopt = curl->easy_setopt;
  CURL* easy = transfer.easy;
  const char* protocols = options_.allowPlainLoopback ? "http,https" : "https";
  // easy_setopt is variadic, so each value needs the exact type libcurl reads: long with an L
  // suffix, curl_off_t for sizes, a typed null pointer. Fractions of a second count: 2.5 gives
  // 2500 ms.
  const long timeoutMs = static_cast<long>(options_.timeoutSeconds * 1000.0);
  setopt(easy, CURLOPT_URL, request.url_.c_str());
  setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
  setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // Redirects are not followed: a 302 comes back as the answer with that code and no error.
  setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.trustedCertificatePem.empty()) {
    curl_blob blob{const_cast<char*>(options_.trustedCertificatePem.data()),
                   options_.trustedCertificatePem.size(), CURL_BLOB_COPY};
    setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
  }
  setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  setopt(easy, CURLOPT_NOSIGNAL, 1L);
  setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
  setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Transfer::Write);
  setopt(easy, CURLOPT_WRITEDATA, &transfer);
  setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
  // Step uses this pointer to get from a finished handle back to its request; it holds because the
  // request stays in place on the heap when its unique_ptr moves.
  setopt(easy, CURLOPT_PRIVATE, &request);
  if (transfer.post) {
    setopt(easy, CURLOPT_POST, 1L);
    // libcurl does not copy POSTFIELDS, which is why the transfer keeps its own postBody.
    setopt(easy, CURLOPT_POSTFIELDS, transfer.postBody.c_str());
    setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.postBody.size()));
  }
  if (curl->multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    Cancel(request);
    request.Finish(0, "could not start the transfer");
  }
}

// The requests made while the library loaded start once it has.
void HttpClient::BeginWaiting() {
  if (!impl_->waiting) return;
  StartLoading();
  if (!LoadEnded()) return;
  impl_->waiting = false;
  // Begin can erase from `active` through Cancel, so the loop runs over a copy. A request made
  // after the load ended but before this call has a handle already and is skipped.
  for (HttpRequest* r : std::vector<HttpRequest*>(impl_->active)) {
    if (!r->transfer_->easy) Begin(*r);
  }
}

// Does nothing for a request no longer active. The handle leaves the multi handle before the
// reset, because ~Transfer cleans it up. No result is set here: callers that want one call Finish
// afterwards.
void HttpClient::Cancel(HttpRequest& request) {
  auto it = std::find(impl_->active.begin(), impl_->active.end(), &request);
  if (it == impl_->active.end()) return;
  impl_->active.erase(it);
  if (request.transfer_->easy) Loaded().multi_remove_handle(impl_->multi, request.transfer_->easy);
  request.transfer_.reset();
  request.client_ = nullptr;
}

void HttpClient::Step() {
  BeginWaiting();
  // Past this point each active request has a handle, since Begin removes those it could not
  // start; so the library is loaded.
  if (impl_->active.empty() || impl_->waiting) return;
  const Curl& curl = Loaded();
  int running = 0;
  curl.multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl.multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    HttpRequest* request = nullptr;
    curl.easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
    if (!request || !request->transfer_) continue;
    HttpRequest::Transfer& t = *request->transfer_;
    long code = 0;
    std::string error;
    if (msg->data.result == CURLE_OK) {
      curl.easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
      if (code >= 400) error = "HTTP " + std::to_string(code);
    } else if (t.tooLarge || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
      error = "reply larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
    } else {
      error = curl.easy_strerror(msg->data.result);
      if (t.errorBuffer[0]) error += std::string(": ") + t.errorBuffer;
    }
    // A transfer that failed part-way has no usable status, whatever its headers said.
    if (msg->data.result != CURLE_OK) code = 0;
    // Cancel frees the error buffer and the handle and invalidates `msg`, so code and error are
    // complete before it.
    Cancel(*request);
    request->Finish(code, std::move(error));
  }
}

// Sleeps until the load ends, a transfer has activity or the timeout passes, then steps once; a
// return does not mean a request finished. With nothing active it does not sleep.
void HttpClient::Wait(std::chrono::milliseconds timeout) {
  if (impl_->waiting) {
    StartLoading();
    LoadEnded(timeout);
  } else if (!impl_->active.empty()) {
    Loaded().multi_poll(impl_->multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
  }
  Step();
}

// Counts requests still waiting for the library too.
std::size_t HttpClient::Pending() const {
  return impl_->active.size();
}

}  // namespace engine
