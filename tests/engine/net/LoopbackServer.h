#pragma once
// A one-thread HTTP(S) listener on 127.0.0.1 for tests: answers each request with the
// scripted reply, or holds the connection open without answering (to run into the
// client's time-out). With a TlsIdentity it speaks HTTPS with that certificate. Records
// what it received. Joined by the destructor.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/net/TlsIdentity.h"

namespace testing_net {

struct Reply {
  int status = 200;
  std::string body;
  bool hang = false;  // never answer
};

class LoopbackServer {
 public:
  explicit LoopbackServer(Reply reply, const TlsIdentity* tls = nullptr)
      : reply_(std::move(reply)), tls_(tls) {
    // Writing to a client that went away must not end the test program.
    signal(SIGPIPE, SIG_IGN);
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    listen(listener_, 8);
    socklen_t len = sizeof addr;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Run(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }

  int Port() const { return port_; }
  std::string Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  struct Connection {
    int fd = -1;
    SSL* ssl = nullptr;
    ~Connection() {
      if (ssl) {
        SSL_shutdown(ssl);
        SSL_free(ssl);
      }
      if (fd >= 0) close(fd);
    }
  };

  void Run() {
    std::vector<std::unique_ptr<Connection>> held;
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;  // wakes to check stop_
      auto c = std::make_unique<Connection>();
      c->fd = accept(listener_, nullptr, nullptr);
      if (c->fd < 0) continue;
      timeval timeout{2, 0};  // a client that stops talking cannot stall the thread
      setsockopt(c->fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
      if (tls_) {
        c->ssl = SSL_new(tls_->Context());
        SSL_set_fd(c->ssl, c->fd);
        if (SSL_accept(c->ssl) <= 0) continue;  // the client refused the certificate
      }
      std::string request = ReadRequest(*c);
      if (request.empty()) continue;  // the client gave up (a refused certificate)
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
      }
      if (reply_.hang) {
        held.push_back(std::move(c));
        continue;
      }
      std::string out = "HTTP/1.1 " + std::to_string(reply_.status) + " Status\r\n" +
                        "Content-Length: " + std::to_string(reply_.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + reply_.body;
      if (c->ssl) {
        SSL_write(c->ssl, out.data(), static_cast<int>(out.size()));
      } else {
        (void)!write(c->fd, out.data(), out.size());
      }
    }
  }

  std::string ReadRequest(Connection& c) {
    std::string data;
    char buffer[4096];
    while (!stop_) {
      long n;
      if (c.ssl) {
        n = SSL_read(c.ssl, buffer, sizeof buffer);
      } else {
        pollfd p{c.fd, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        n = read(c.fd, buffer, sizeof buffer);
      }
      if (n <= 0) break;
      data.append(buffer, static_cast<std::size_t>(n));
      auto end = data.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      std::size_t length = 0;
      auto at = data.find("Content-Length: ");
      if (at != std::string::npos) length = std::stoul(data.substr(at + 16));
      if (data.size() >= end + 4 + length) break;
    }
    return data;
  }

  Reply reply_;
  const TlsIdentity* tls_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace testing_net
