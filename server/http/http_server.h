#pragma once

#include <memory>
#include <optional>
#include <string>

#include "server/service.h"

namespace httplib {
class Server;
}

namespace tovali::server {

/// Puts the service under "/tovali", its files under "/media" and the country list under
/// "/countries", on the loopback address only.
class HttpServer {
 public:
  HttpServer();
  ~HttpServer();

  /// The server's origin, or nothing when the port is taken.
  std::optional<std::string> bind(int port);
  /// Returns only when listening fails.
  void serve(Service& service);

 private:
  std::unique_ptr<httplib::Server> server_;
};

}  // namespace tovali::server
