#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

HttpClient*& CurrentSlot() {
  static HttpClient* current = nullptr;
  return current;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// The address without user:password@, query or fragment, for log lines: they may carry
// secrets.
std::string ForLog(const std::string& url) {
  std::string shown = url.substr(0, url.find_first_of("?#"));
  const std::size_t scheme = shown.find("://");
  const std::size_t host = scheme == std::string::npos ? 0 : scheme + 3;
  const std::size_t at = shown.find('@', host);
  if (at != std::string::npos && at < shown.find('/', host)) shown.erase(host, at + 1 - host);
  return shown;
}

}  // namespace

struct HttpRequest::Transfer {
  CURL* easy = nullptr;
  std::string postBody;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  std::size_t maxBodyBytes = 0;
  bool tooLarge = false;
  HttpRequest* request = nullptr;

  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
  }

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (t->request->body_.size() + bytes > t->maxBodyBytes) {
      t->tooLarge = true;
      return 0;  // aborts the transfer with a write error
    }
    t->request->body_.append(data, bytes);
    return bytes;
  }
};

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  std::vector<HttpRequest*> active;
};

HttpRequest::HttpRequest(std::string url) : url_(std::move(url)) {}

HttpRequest::~HttpRequest() {
  if (client_) client_->Cancel(*this);
}

void HttpRequest::Finish(long code, std::string error) {
  done_ = true;
  responseCode_ = code;
  error_ = std::move(error);
  client_ = nullptr;
}

HttpClient::HttpClient(HttpOptions options) : options_(options), impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
  for (HttpRequest* r : std::vector<HttpRequest*>(impl_->active)) {
    curl_multi_remove_handle(impl_->multi, r->transfer_->easy);
    r->transfer_.reset();
    r->Finish(0, "HTTP client shut down");
  }
  impl_->active.clear();
  curl_multi_cleanup(impl_->multi);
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
    char* k = curl_easy_escape(nullptr, key.c_str(), static_cast<int>(key.size()));
    char* v = curl_easy_escape(nullptr, value.c_str(), static_cast<int>(value.size()));
    if (!body.empty()) body += '&';
    body += k ? k : "";
    body += '=';
    body += v ? v : "";
    curl_free(k);
    curl_free(v);
  }
  return Start(url, &body);
}

std::unique_ptr<HttpRequest> HttpClient::Get(const std::string& url) {
  return Start(url, nullptr);
}

std::unique_ptr<HttpRequest> HttpClient::Start(const std::string& url,
                                               const std::string* postBody) {
  std::unique_ptr<HttpRequest> request(new HttpRequest(url));
  if (!IsAllowed(url)) {
    std::string reason = "refused: only https:// addresses are allowed: " + ForLog(url);
    Log::Error("[HttpClient] " + reason);
    request->Finish(0, reason);
    return request;
  }
  if (options_.offline) {
    request->Finish(0, "offline");
    return request;
  }
  auto transfer = std::make_unique<HttpRequest::Transfer>();
  transfer->easy = curl_easy_init();
  transfer->maxBodyBytes = options_.maxBodyBytes;
  transfer->request = request.get();
  CURL* easy = transfer->easy;
  const char* protocols = options_.allowPlainLoopback ? "http,https" : "https";
  const long timeoutMs = static_cast<long>(options_.timeoutSeconds * 1000.0);
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options_.trustedCertificatePem.empty()) {
    curl_blob blob{const_cast<char*>(options_.trustedCertificatePem.data()),
                   options_.trustedCertificatePem.size(), CURL_BLOB_COPY};
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    curl_easy_setopt(easy, CURLOPT_CAPATH, static_cast<char*>(nullptr));
  }
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
  if (postBody) {
    transfer->postBody = *postBody;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer->postBody.size()));
  }
  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    request->Finish(0, "could not start the transfer");
    return request;
  }
  request->transfer_ = std::move(transfer);
  request->client_ = this;
  impl_->active.push_back(request.get());
  return request;
}

void HttpClient::Cancel(HttpRequest& request) {
  auto it = std::find(impl_->active.begin(), impl_->active.end(), &request);
  if (it == impl_->active.end()) return;
  impl_->active.erase(it);
  curl_multi_remove_handle(impl_->multi, request.transfer_->easy);
  request.transfer_.reset();
  request.client_ = nullptr;
}

void HttpClient::Step() {
  if (impl_->active.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    HttpRequest* request = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
    if (!request || !request->transfer_) continue;
    HttpRequest::Transfer& t = *request->transfer_;
    long code = 0;
    std::string error;
    if (msg->data.result == CURLE_OK) {
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
      if (code >= 400) error = "HTTP " + std::to_string(code);
    } else if (t.tooLarge || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
      error = "reply larger than " + std::to_string(options_.maxBodyBytes) + " bytes";
    } else {
      error = curl_easy_strerror(msg->data.result);
      if (t.errorBuffer[0]) error += std::string(": ") + t.errorBuffer;
    }
    // A transfer that failed part-way has no usable status, whatever its headers said.
    if (msg->data.result != CURLE_OK) code = 0;
    Cancel(*request);
    request->Finish(code, std::move(error));
  }
}

void HttpClient::Wait(std::chrono::milliseconds timeout) {
  if (!impl_->active.empty()) {
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(timeout.count()), nullptr);
  }
  Step();
}

std::size_t HttpClient::Pending() const {
  return impl_->active.size();
}

}  // namespace engine
