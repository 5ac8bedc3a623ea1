/*
 * Starts the server from the command line and keeps it running. It reads the settings, binds the
 * port, opens the service, fills an empty database with the first accounts and sample courses,
 * prints how to sign in and then serves requests. Unreadable settings end the program with code 2,
 * other reported failures with code 1.
 */
#include <fmt/format.h>
#include <sys/stat.h>

#include <iostream>

#include "server/http/http_server.h"
#include "server/service.h"
#include "server/settings.h"
#include "server/storage/secrets.h"

namespace tovali::server {
namespace {

int fail(const std::string& message) {
  std::cerr << "[server] " << message << '\n';
  return 1;
}

void explain_sign_in(const Settings& settings, const std::string& password_hint) {
  fmt::print("Sign in as one of:\n");
  for (const FirstAccount& account : first_accounts) {
    fmt::print("  {:<22}{}\n", account.email, account.role);
  }
  fmt::print("Password: {}\nOne-time codes are written to {}\n", password_hint,
             (settings.data_folder / "outbox.jsonl").string());
}

int run(const Settings& settings) {
  // Set before anything is created, so that new files and folders are closed to other users: a
  // folder asked for with mode 777 gets 700.
  umask(S_IRWXG | S_IRWXO);
  std::filesystem::create_directories(settings.data_folder);
  HttpServer http;
  // The service needs the bound origin for its media addresses. A port already in use also stops
  // the start here, before the database is opened.
  const auto origin = http.bind(settings.port);
  if (!origin) return fail(fmt::format("Port {} is in use", settings.port));

  Service service(settings, *origin);
  std::string password_hint = "as at the first start; without it, sign in with a one-time code";
  if (service.is_new()) {
    const bool generates = settings.first_password.empty();
    const std::string password = generates ? random_hex(6) : settings.first_password;
    if (auto done = service.populate(password); !done) return fail(done.error().message);
    password_hint =
        generates ? password + " (shown only this once)" : "the value of TOVALI_SERVER_PASSWORD";
  }
  explain_sign_in(settings, password_hint);
  std::cout << "Listening on " << *origin << std::endl;
  // Serving is meant to go on, so a return from it counts as a failure.
  http.serve(service);
  return fail("Listening failed");
}

}  // namespace
}  // namespace tovali::server

int main(int count, char** arguments) {
  using namespace tovali::server;
  // The first argument is the program's own name and is skipped.
  const auto settings = read_settings(std::vector<std::string>(arguments + 1, arguments + count));
  if (!settings) {
    std::cerr << settings.error();
    return 2;
  }
  try {
    return run(*settings);
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}
