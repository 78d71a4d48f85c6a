/*
 * Tests how the server time is parsed, fetched and stored. ParseServerTime is tried on its own
 * first; then whole requests run through an HttpClient against a local TLS server, where a reply
 * passes through the callback to SetServerTime. A client must be made current before GetServerTime
 * is called and removed again at the end, since it lives on the test's stack.
 * GameGlobalData::serverTime starts at 42 in the request tests, so a rejected reply shows as an
 * unchanged 42.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/net/HttpClient.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"
#include "game/core/GameGlobalData.h"
#include "game/services/ServicesSettings.h"
#include "game/services/UrlController.h"
#include "tests/engine/net/LoopbackServer.h"

using engine::LogLevel;
using testing_net::LoopbackServer;
using testing_net::Reply;
using namespace std::chrono_literals;

// Blanks around the number are accepted, but other trailing text is not: "12abc" is refused as a
// whole and not read as 12. The limit lies between 253402300799, which is taken, and the next
// whole second, which is not. "1e400" is too large for a double and gives nothing.
TEST(ServerTimeParse, TakesOnlyFinitePositiveDecimalSeconds) {
  struct Case {
    const char* text;
    std::optional<double> expected;
  };
  // A very long reply: 1e300 in digits, beyond any clock and any whole-second cast.
  const std::string huge = "1" + std::string(300, '0');
  for (Case c : {Case{huge.c_str(), std::nullopt}, Case{"253402300799", 253402300799.0},
                 Case{"253402300800", std::nullopt}, Case{"1767225600", 1767225600.0},
                 Case{" 1767225600.25\n", 1767225600.25}, Case{"", std::nullopt},
                 Case{"abc", std::nullopt}, Case{"1,5", std::nullopt}, Case{"12abc", std::nullopt},
                 Case{"-5", std::nullopt}, Case{"0", std::nullopt}, Case{"inf", std::nullopt},
                 Case{"nan", std::nullopt}, Case{"1e400", std::nullopt}}) {
    EXPECT_EQ(UrlController::ParseServerTime(c.text), c.expected) << '"' << c.text << '"';
  }
}

namespace {

// The name also becomes the test's suffix, so it has to be a valid and unique identifier. A null
// logLine is a stricter demand than silence about one text: no warning or error at all may be
// logged.
struct ServerCase {
  const char* name;
  Reply reply;
  bool refused;         // nothing listens
  double serverTime;    // afterwards (it starts at 42)
  const char* logLine;  // warning or error expected, or nullptr for none
};

class ServerTime : public testing::TestWithParam<ServerCase> {};

}  // namespace

// The requests go over HTTPS to a listener of the test's own on 127.0.0.1, whose
// certificate the client is told to trust; verification stays on.
TEST_P(ServerTime, StartUpRequestStoresOnlyAUsableReply) {
  const ServerCase& c = GetParam();
  engine::testing::TestApp app;
  // Declared before the server, which gets a pointer to it, so it is destroyed after the server.
  testing_net::TlsIdentity identity;
  engine::HttpOptions options;
  options.trustedCertificatePem = identity.Pem();
  // Short, so that the case with the hanging server ends long before the 10 s limit of the loop
  // below.
  options.timeoutSeconds = 0.3;
  engine::HttpClient client(options);
  engine::HttpClient::SetCurrent(&client);
  GameGlobalData::serverTime = 42;

  std::optional<LoopbackServer> server;
  std::string base = "https://127.0.0.1:9";  // discard port: nothing listens
  if (!c.refused) {
    server.emplace(c.reply, &identity);
    base = server->Url("");
  }
  ServicesSettings::serverBaseUrl = base;
  auto& url = app.GetScene().CreateObject("UrlController").AddComponent<UrlController>();
  url.Init();
  EXPECT_EQ(UrlController::Instance, &url);
  url.GetServerTime([](const std::string& text) { UrlController::SetServerTime(text); });
  // The request is still open here, because no frame has been stepped since it was sent.
  ASSERT_NE(UrlController::pendingRequest, nullptr);
  // Each round gives the transfer up to 20 ms and then steps a frame, so the result can be
  // handled. The limit uses the steady clock; if it is reached, the request is still pending and
  // the next assertion fails, so the test cannot hang.
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (UrlController::pendingRequest && std::chrono::steady_clock::now() < deadline) {
    client.Wait(20ms);
    app.Step();
  }
  ASSERT_EQ(UrlController::pendingRequest, nullptr);
  EXPECT_EQ(GameGlobalData::serverTime, c.serverTime);
  if (c.logLine) {
    EXPECT_TRUE(app.Log().Contains(c.logLine)) << c.name;
  } else {
    EXPECT_EQ(app.Log().Count(LogLevel::Warning) + app.Log().Count(LogLevel::Error), 0u);
  }
  if (server) {
    auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 1u);
    // rfind with position 0 looks for a match at the start alone, so this is a "starts with"
    // check. Together with the count of one it shows that a failed reply is not followed by a
    // second request.
    EXPECT_EQ(requests[0].rfind("POST /api/v1/getServerTime ", 0), 0u);
  }
  // Both pointers lead to objects that end with this test, the client on the stack and the
  // component in the app's scene, so they are cleared before those are destroyed.
  engine::HttpClient::SetCurrent(nullptr);
  UrlController::Instance = nullptr;
}

// All cases but the first must leave the time at 42. An empty 200 reply does so without a warning,
// while text that is no number is quoted in one. A 204 counts as a failure although it is a
// success code in HTTP. A refused connection and a time-out both show up as response code 0, as
// neither got a reply.
INSTANTIATE_TEST_SUITE_P(
    Replies, ServerTime,
    testing::Values(
        ServerCase{"Numeric", {200, "1767225600", false}, false, 1767225600.0, nullptr},
        ServerCase{
            "Garbage",
            {200, "<html>oops</html>", false},
            false,
            42,
            "[UrlController]server time reply is not a positive number: \"<html>oops</html>\""},
        ServerCase{"Empty", {200, "", false}, false, 42, nullptr},
        ServerCase{"ServerError",
                   {500, "x", false},
                   false,
                   42,
                   "[UrlController]request.responseCode = HTTP 500"},
        ServerCase{
            "NoContent", {204, "", false}, false, 42, "[UrlController]request.responseCode = 204"},
        ServerCase{"Refused", {}, true, 42, "[UrlController]request.responseCode = 0"},
        ServerCase{"HangsPastTheTimeOut",
                   {200, "", true},
                   false,
                   42,
                   "[UrlController]request.responseCode = 0"}),
    [](const testing::TestParamInfo<ServerCase>& info) { return info.param.name; });

// The refusal comes from the client, which logs it as an error. To the controller it looks like a
// failed connection, with response code 0, so the stored time stays as it was.
TEST(ServerTimeAddress, PlainHttpIsRefusedByTheGamesClient) {
  engine::testing::TestApp app;
  engine::HttpClient client;  // the game's options: https only
  engine::HttpClient::SetCurrent(&client);
  ServicesSettings::serverBaseUrl = "http://game.example";
  GameGlobalData::serverTime = 42;
  auto& url = app.GetScene().CreateObject("UrlController").AddComponent<UrlController>();
  url.GetServerTime([](const std::string& text) { UrlController::SetServerTime(text); });
  app.Step(2);
  EXPECT_TRUE(app.Log().Contains("only https:// addresses are allowed", LogLevel::Error));
  EXPECT_TRUE(app.Log().Contains("[UrlController]request.responseCode = 0"));
  EXPECT_EQ(GameGlobalData::serverTime, 42);
  engine::HttpClient::SetCurrent(nullptr);
}

// A run without network (headless, tests) asks for nothing and warns about nothing.
TEST(ServerTimeAddress, AnOfflineRunSendsNoRequestAndSaysSoOnce) {
  engine::testing::TestApp app;
  engine::HttpOptions options;
  options.offline = true;
  engine::HttpClient client(options);
  engine::HttpClient::SetCurrent(&client);
  ServicesSettings::serverBaseUrl = "https://game.example";
  GameGlobalData::serverTime = 42;
  auto& url = app.GetScene().CreateObject("UrlController").AddComponent<UrlController>();
  url.GetServerTime([](const std::string& text) { UrlController::SetServerTime(text); });
  // Checked before any frame is stepped: the request is never opened, as opposed to opened and
  // then cancelled.
  EXPECT_EQ(UrlController::pendingRequest, nullptr);
  EXPECT_EQ(client.Pending(), 0u);
  app.Step(3);
  EXPECT_EQ(app.Log().Count(LogLevel::Warning) + app.Log().Count(LogLevel::Error), 0u);
  // Counted over the whole log after three frames, so a line repeated per frame would fail. The
  // level must be Message, which keeps offline runs free of warnings.
  std::size_t said = 0;
  for (const engine::LogEntry& line : app.Log().Entries()) {
    if (line.text.find("server time is not asked for") != std::string::npos) {
      EXPECT_EQ(line.level, LogLevel::Message);
      ++said;
    }
  }
  EXPECT_EQ(said, 1u);
  EXPECT_EQ(GameGlobalData::serverTime, 42);
  engine::HttpClient::SetCurrent(nullptr);
}
