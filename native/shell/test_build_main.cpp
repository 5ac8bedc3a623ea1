// The program that the journeys drive. It differs from the one that learners get only in this
// file, which lets the environment override some compiled-in settings.

#include <array>

#include "config/embedded_assets.h"
#include "config/generate_context.h"
#include "foundation/base64.h"
#include "platform/this_process.h"
#include "shell/start_up.h"

namespace tovali {
namespace {

/// Lets a benchmark compare the application with a bare page, given as Base64 of a Brotli stream.
AssetTable test_assets() {
  static const auto page =
      decode_base64(platform::environment_variable("TOVALI_TEST_PAGE").value_or(""));
  if (!page || page->empty()) return embedded_assets();
  static const std::array entries{Asset{"/index.html", *page}};
  return {entries};
}

Context generate_test_context() {
  using platform::environment_variable;
  auto context = generate_context(test_assets());
  context.server_address = environment_variable("TOVALI_SERVER_ADDRESS");
  context.extra_page_script = environment_variable("TOVALI_TEST_SCRIPT").value_or("");
  if (auto feed = environment_variable("TOVALI_UPDATE_ENDPOINT"))
    context.updater.endpoints = {*feed};
  if (auto key = environment_variable("TOVALI_UPDATE_PUBLIC_KEY")) context.updater.pubkey = *key;
  return context;
}

}  // namespace
}  // namespace tovali

int main() { return tovali::app_main(tovali::generate_test_context); }
