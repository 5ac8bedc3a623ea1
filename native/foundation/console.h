#pragma once

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <utility>

namespace tovali {

/// One write, so that lines of different threads never mix. Unlike fmt::print it does not throw
/// when the stream is closed, which it usually is in a Windows program without a console.
inline void write_line(std::FILE* stream, std::string line) {
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

template <typename... Values>
void print_line(fmt::format_string<Values...> format, Values&&... values) {
  write_line(stdout, fmt::format(format, std::forward<Values>(values)...));
}

/// A diagnostic line on standard error.
template <typename... Values>
void log_line(fmt::format_string<Values...> format, Values&&... values) {
  write_line(stderr, fmt::format(format, std::forward<Values>(values)...));
}

}  // namespace tovali
