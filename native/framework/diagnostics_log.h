#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tovali {

struct DiagField {
  /// Booleans read "true" or "false" and numbers are decimal.
  template <typename Value>
  DiagField(std::string key, const Value& value)
      : key(std::move(key)), value(fmt::format("{}", value)) {}

  std::string key;
  std::string value;
};

using DiagFields = std::vector<DiagField>;

/// " key=value" for each field, with nothing quoted or escaped.
std::string format_diag_fields(const DiagFields& fields);

/// Whole milliseconds since 1970 by the system clock; 0 when it reads earlier.
std::int64_t now_unix_ms();

/// Adds the line and a line feed to folder/file under LOCALAPPDATA, or else under the temporary
/// folder, in a folder of the user's own (platform::append_to_private_file). Safe from any thread.
/// Failures are ignored, but the first refusal of each log is reported on standard error.
void append_diagnostic_line(std::string_view folder, std::string_view file, std::string line);

}  // namespace tovali
