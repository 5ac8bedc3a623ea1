#include "config/embedded_assets.h"
#include "config/generate_context.h"
#include "shell/start_up.h"

int main() {
  return tovali::app_main([] { return tovali::generate_context(tovali::embedded_assets()); });
}
