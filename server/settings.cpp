/*
 * Turns option pairs from the command line, and two environment variables, into the server's
 * settings. The options are consumed first and checked together, and the environment is read only
 * once they pass.
 */
#include "server/settings.h"

#include <cstdlib>

#include "server/api/text.h"

namespace tovali::server {
namespace {

constexpr const char* usage = R"(Usage: tovali-server --port N --data DIR [--samples DIR]...

  --port N       the port on 127.0.0.1; 0 takes any free one
  --data DIR     where the database, the uploads and the outbox are kept
  --samples DIR  courses and media to start with, in place of the project's own

  TOVALI_SERVER_PASSWORD    the password of the accounts made at the first start
  TOVALI_SERVER_RECOGNISER  the program that transcribes voice recordings
)";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as empty, since a string must not be built from a null pointer.
  return value == nullptr ? "" : value;
}

}  // namespace

tl::expected<Settings, std::string> read_settings(std::span<const std::string> arguments) {
  Settings settings;
  std::string port;
  // An unknown option or one without a value stays in `arguments`, which the check below refuses.
  // A repeated "--samples" adds a folder, while a repeated "--port" or "--data" replaces the
  // earlier value.
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    if (arguments[0] == "--port") {
      port = arguments[1];
    } else if (arguments[0] == "--data") {
      settings.data_folder = arguments[1];
    } else if (arguments[0] == "--samples") {
      settings.sample_folders.emplace_back(arguments[1]);
    } else {
      break;
    }
  }
  settings.port = static_cast<std::uint16_t>(leading_integer(port));
  // Turning the port back into text catches what the cast cut off: 65537 becomes 1, and "1" is not
  // "65537". A missing port is refused too, since no number prints as empty text.
  if (!arguments.empty() || std::to_string(settings.port) != port || settings.data_folder.empty()) {
    return tl::make_unexpected(usage);
  }
  if (settings.sample_folders.empty()) settings.sample_folders = {TOVALI_SAMPLES_FOLDER};
  settings.first_password = environment("TOVALI_SERVER_PASSWORD");
  settings.recogniser = environment("TOVALI_SERVER_RECOGNISER");
  return settings;
}

}  // namespace tovali::server
