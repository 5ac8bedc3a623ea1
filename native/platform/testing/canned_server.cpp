#include "platform/testing/canned_server.h"

#ifdef _WIN32
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <unistd.h>
#endif

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>

#include "foundation/text.h"

namespace tovali::platform {
namespace {

#ifdef _WIN32
WSADATA winsock;
const int kWinsockStarted = WSAStartup(MAKEWORD(2, 2), &winsock);
constexpr int MSG_NOSIGNAL = 0;
#else
void closesocket(int socket) { close(socket); }
#endif

sockaddr_in loopback_address(int port) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

CannedServer::CannedServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address = loopback_address(0);
  socklen_t size = sizeof address;
  EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
  EXPECT_EQ(listen(socket_, SOMAXCONN), 0);
  getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] {
    while (!stopping_) serve(accept(socket_, nullptr, nullptr));
  });
}

CannedServer::~CannedServer() {
  stopping_ = true;
  const auto wake = socket(AF_INET, SOCK_STREAM, 0);
  const sockaddr_in address = loopback_address(port_);
  connect(wake, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  closesocket(wake);
  thread_.join();
  closesocket(socket_);
}

std::string CannedServer::url(std::string_view path) const {
  return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::string CannedServer::answer_raw(const std::string& path, std::string bytes) {
  const std::lock_guard lock(mutex_);
  answers_[path] = std::move(bytes);
  return url(path);
}

std::string CannedServer::answer(const std::string& path, std::string_view body,
                                 std::string_view head) {
  return answer_raw(
      path, fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", head,
                        body.size(), body));
}

std::string CannedServer::last_request() {
  const std::lock_guard lock(mutex_);
  return last_request_;
}

void CannedServer::serve(std::intptr_t connection) {
  std::string request;
  std::array<char, 4096> block;
  while (!request.ends_with("\r\n\r\n")) {
    const auto size = recv(connection, block.data(), block.size(), 0);
    if (size <= 0) break;
    request.append(block.data(), size);
  }
  if (!request.empty()) {
    const std::lock_guard lock(mutex_);
    last_request_ = request;
    const std::string& bytes = answers_[std::string(split(request, " ").at(1))];
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  closesocket(connection);
}

}  // namespace tovali::platform
