/*
 * Runs the HTTP client against a local TLS server and checks when a certificate is accepted. Each
 * test builds an identity, then the server that borrows a pointer to it, then the client, so
 * destruction runs in reverse and the server thread is joined before the identity goes.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"

using namespace engine;
using namespace std::chrono_literals;
using testing_net::LoopbackServer;
using testing_net::Reply;
using testing_net::TlsIdentity;

namespace {
// Keeps calling Wait until the request is done or 10 seconds pass. A failed ASSERT_TRUE leaves
// this helper alone, so the calling test still goes on to its own checks.
void Finish(HttpClient& client, HttpRequest& request) {
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!request.IsDone() && std::chrono::steady_clock::now() < deadline) client.Wait(50ms);
  ASSERT_TRUE(request.IsDone());
}
}  // namespace

// A real TLS handshake with a server of the test's own on 127.0.0.1; the client's
// verification stays on throughout.
TEST(Https, TrustedCertificateForTheHostGetsTheReply) {
  TlsIdentity identity("IP:127.0.0.1");
  LoopbackServer server(Reply{200, "1767225600"}, &identity);
  HttpOptions options;
  options.trustedCertificatePem = identity.Pem();
  HttpClient client(options);
  auto request = client.PostForm(server.Url("/api/v1/getServerTime"), {});
  Finish(client, *request);
  EXPECT_EQ(request->ResponseCode(), 200) << request->Error();
  EXPECT_EQ(request->Text(), "1767225600");
}

TEST(Https, UntrustedOrWrongHostCertificatesAreRejected) {
  struct Case {
    const char* name;
    const char* altName;
    bool trust;
  };
  // Each case breaks one condition and keeps the other: the right address without trust, then
  // trust with the wrong name.
  for (Case c : {Case{"self-signed, not trusted", "IP:127.0.0.1", false},
                 Case{"trusted, for another host", "DNS:other.example", true}}) {
    TlsIdentity identity(c.altName);
    LoopbackServer server(Reply{200, "secret"}, &identity);
    HttpOptions options;
    if (c.trust) options.trustedCertificatePem = identity.Pem();
    HttpClient client(options);
    auto request = client.Get(server.Url("/"));
    Finish(client, *request);
    EXPECT_EQ(request->ResponseCode(), 0) << c.name;
    EXPECT_TRUE(request->IsNetworkError()) << c.name;
    EXPECT_TRUE(request->Text().empty()) << c.name;
    EXPECT_TRUE(server.Requests().empty()) << c.name << ": nothing may be sent";
  }
}
