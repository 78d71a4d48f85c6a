#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;
using testing_net::LoopbackServer;
using testing_net::Reply;

namespace {

HttpOptions Loopback(double timeoutSeconds = 5) {
  HttpOptions o;
  o.allowPlainLoopback = true;
  o.timeoutSeconds = timeoutSeconds;
  return o;
}

// Steps the client until the request is done; bounded.
void Finish(HttpClient& client, HttpRequest& request) {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) client.Wait(50ms);
  ASSERT_TRUE(request.IsDone());
}

}  // namespace

// The game's client never allows plain http; these tests talk to a listener of their own
// over plain http on 127.0.0.1 through the test-only loopback option.
TEST(HttpClient, FormPostYieldsStatusAndBody) {
  LoopbackServer server(Reply{200, "1767225600.5"});
  HttpClient client(Loopback());
  auto request = client.PostForm(server.Url("/api/v1/getServerTime"), {{"a b", "1&2"}, {"c", ""}});
  EXPECT_FALSE(request->IsDone());
  Finish(client, *request);
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Text(), "1767225600.5");
  EXPECT_TRUE(request->Error().empty());
  EXPECT_FALSE(request->IsHttpError());
  auto got = server.Requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].rfind("POST /api/v1/getServerTime HTTP/1.1", 0), 0u);
  EXPECT_NE(got[0].find("application/x-www-form-urlencoded"), std::string::npos);
  EXPECT_NE(got[0].find("\r\n\r\na%20b=1%262&c="), std::string::npos);
}

// Run as a test program of its own (as ctest does) the first request finds libcurl not
// yet loaded (it starts loading at the next Step): the requests made meanwhile wait and
// start once it is, a dropped one never.
TEST(HttpClient, RequestsMadeWhileTheLibraryLoadsStartOnceItIs) {
  LoopbackServer server(Reply{200, "ok"});
  HttpClient client(Loopback());
  auto first = client.Get(server.Url("/first"));
  auto dropped = client.Get(server.Url("/dropped"));
  auto second = client.PostForm(server.Url("/second"), {{"k", "v"}});
  EXPECT_EQ(client.Pending(), 3u);
  dropped.reset();
  EXPECT_EQ(client.Pending(), 2u);
  Finish(client, *first);
  Finish(client, *second);
  auto later = client.Get(server.Url("/later"));
  Finish(client, *later);
  for (const HttpRequest* r : {first.get(), second.get(), later.get()}) {
    EXPECT_EQ(r->ResponseCode(), 200) << r->Url() << ": " << r->Error();
    EXPECT_EQ(r->Text(), "ok") << r->Url();
  }
  std::string paths;
  for (const std::string& request : server.Requests()) {
    paths += request.substr(0, request.find(" HTTP/1.1")) + ";";
  }
  // Two connections at once may reach the listener in either order.
  EXPECT_TRUE(paths == "GET /first;POST /second;GET /later;" ||
              paths == "POST /second;GET /first;GET /later;")
      << paths;
}

TEST(HttpClient, ErrorStatusesAndLostConnections) {
  struct Case {
    Reply reply;
    long code;
    bool httpError;
    bool networkError;
    const char* error;
  };
  for (const Case& c : {Case{{500, "oops", false}, 500, true, false, "HTTP 500"},
                        Case{{404, "", false}, 404, true, false, "HTTP 404"},
                        Case{{204, "", false}, 204, false, false, ""}}) {
    LoopbackServer server(c.reply);
    HttpClient client(Loopback());
    auto request = client.Get(server.Url("/x"));
    Finish(client, *request);
    EXPECT_EQ(request->ResponseCode(), c.code);
    EXPECT_EQ(request->IsHttpError(), c.httpError);
    EXPECT_EQ(request->IsNetworkError(), c.networkError);
    EXPECT_EQ(request->Error(), c.error);
  }
}

TEST(HttpClient, RefusedConnectionIsANetworkError) {
  int port;
  {
    LoopbackServer closed(Reply{});
    port = std::stoi(closed.Url("").substr(17));
  }
  HttpClient client(Loopback());
  auto request = client.Get("http://127.0.0.1:" + std::to_string(port) + "/");
  Finish(client, *request);
  EXPECT_EQ(request->ResponseCode(), 0);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_NE(request->Error().find("connect"), std::string::npos) << request->Error();
}

TEST(HttpClient, HangingServerRunsIntoTheTimeOut) {
  LoopbackServer server(Reply{200, "", true});
  HttpClient client(Loopback(0.3));
  auto request = client.PostForm(server.Url("/slow"), {});
  Finish(client, *request);
  EXPECT_EQ(request->ResponseCode(), 0);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_NE(request->Error().find("Timeout"), std::string::npos) << request->Error();
}

TEST(HttpClient, BodyLargerThanTheCapFailsWithoutAStatus) {
  LoopbackServer server(Reply{200, std::string(5000, 'x')});
  HttpOptions options = Loopback();
  options.maxBodyBytes = 1000;
  HttpClient client(options);
  auto request = client.Get(server.Url("/big"));
  Finish(client, *request);
  EXPECT_EQ(request->ResponseCode(), 0);
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_NE(request->Error().find("larger than 1000"), std::string::npos) << request->Error();
}

TEST(HttpClient, OnlyHttpsUnlessLoopbackIsAllowedForTests) {
  struct Case {
    const char* url;
    bool loopbackOption;
    bool refused;
  };
  for (const Case& c :
       {Case{"http://example.com/api?key=secret", false, true},
        Case{"http://user:secret@example.com/api", false, true},
        Case{"ftp://secret@example.com", false, true}, Case{"http://127.0.0.1:1/", false, true},
        Case{"ftp://example.com/", true, true}, Case{"http://example.com/", true, true},
        Case{"http://127.0.0.1.example.com/", true, true}, Case{"http://localhost:1/", true, false},
        Case{"HTTPS://127.0.0.1:1/", false, false}}) {
    LogCapture log;
    HttpOptions options;
    options.allowPlainLoopback = c.loopbackOption;
    HttpClient client(options);
    auto request = client.Get(c.url);
    EXPECT_EQ(request->IsDone() && request->Error().find("refused") == 0, c.refused) << c.url;
    EXPECT_EQ(log.Contains("only https:// addresses are allowed", LogLevel::Error), c.refused)
        << c.url;
    EXPECT_FALSE(log.Contains("secret")) << "a query or password must not reach the log";
  }
}

TEST(HttpClient, AddressForLogKeepsSchemeHostAndPathOnly) {
  struct Case {
    const char* url;
    const char* shown;
  };
  for (const Case& c : {Case{"https://user:password@host/path?token=abc#top", "https://host/path"},
                        Case{"https://host.example/a/b", "https://host.example/a/b"},
                        Case{"https://user@host", "https://host"},
                        Case{"https://host/mail@example.com", "https://host/mail@example.com"},
                        Case{"https://host?key=secret", "https://host"}}) {
    EXPECT_EQ(AddressForLog(c.url), c.shown) << c.url;
  }
}

TEST(HttpClient, DestroyingARequestCancelsIt) {
  LoopbackServer server(Reply{200, "", true});
  HttpClient client(Loopback());
  auto request = client.Get(server.Url("/"));
  EXPECT_EQ(client.Pending(), 1u);
  request.reset();
  EXPECT_EQ(client.Pending(), 0u);
  client.Step();
}

TEST(HttpClient, ShutdownEndsPendingRequests) {
  LoopbackServer server(Reply{200, "", true});
  std::unique_ptr<HttpRequest> request;
  {
    HttpClient client(Loopback());
    HttpClient::SetCurrent(&client);
    request = client.Get(server.Url("/"));
  }
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_THROW(HttpClient::Current(), NullReference);
}

TEST(HttpClient, OfflineClientEndsEveryRequestAtOnce) {
  HttpOptions options;
  options.offline = true;
  HttpClient client(options);
  auto request = client.PostForm("https://example.com/api", {});
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->IsNetworkError());
  EXPECT_EQ(request->ResponseCode(), 0);
  EXPECT_EQ(request->Error(), "offline");
  EXPECT_EQ(client.Pending(), 0u);
}
