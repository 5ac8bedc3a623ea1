#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace tovali::platform {

/// An HTTP server on the loopback address that answers with fixed bytes, however broken.
class CannedServer {
 public:
  CannedServer();
  ~CannedServer();

  std::string url(std::string_view path) const;
  /// Sends exactly these bytes for the path, closes, and gives the path's address.
  std::string answer_raw(const std::string& path, std::string bytes);
  /// A complete answer. `head` is the status, and any further header lines.
  std::string answer(const std::string& path, std::string_view body,
                     std::string_view head = "200 OK");
  std::string last_request();

 private:
  void serve(std::intptr_t connection);

  std::intptr_t socket_;
  int port_;
  std::mutex mutex_;
  std::map<std::string, std::string> answers_;
  std::string last_request_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace tovali::platform
