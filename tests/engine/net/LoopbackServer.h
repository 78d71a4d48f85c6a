#pragma once
// A one-thread HTTP listener on 127.0.0.1 for tests: answers each request with the
// scripted reply, or holds the connection open without answering (to run into the
// client's time-out). Records what it received. Joined by the destructor.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_net {

struct Reply {
  int status = 200;
  std::string body;
  bool hang = false;  // never answer
};

class LoopbackServer {
 public:
  explicit LoopbackServer(Reply reply) : reply_(std::move(reply)) {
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

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Run() {
    std::vector<int> open;
    while (!stop_) {
      pollfd p{listener_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;  // wakes to check stop_
      int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      std::string request = ReadRequest(fd);
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
      }
      if (reply_.hang) {
        open.push_back(fd);
        continue;
      }
      std::string out = "HTTP/1.1 " + std::to_string(reply_.status) + " Status\r\n" +
                        "Content-Length: " + std::to_string(reply_.body.size()) +
                        "\r\nConnection: close\r\n\r\n" + reply_.body;
      (void)!write(fd, out.data(), out.size());
      close(fd);
    }
    for (int fd : open) close(fd);
  }

  std::string ReadRequest(int fd) {
    std::string data;
    char buffer[4096];
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      ssize_t n = read(fd, buffer, sizeof buffer);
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
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace testing_net
