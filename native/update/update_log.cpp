#include "update/update_log.h"

#include "foundation/ascii.h"
#include "foundation/console.h"
#include "platform/this_process.h"

namespace tovali {

void write_update_diag(std::string_view event, const DiagFields& fields) {
  const std::string line =
      fmt::format("[tovali-update] unix_ms={} pid={} event={}{}", now_unix_ms(),
                  platform::current_process_id(), event, format_diag_fields(fields));
  log_line("{}", trim(line));
  append_diagnostic_line("TovaliUpdateDiag", "tovali-update.log", line);
}

}  // namespace tovali
