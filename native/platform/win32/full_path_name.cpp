#include "platform/win32/full_path_name.h"

#include "platform/win32/error_text.h"

namespace tovali::platform {

namespace fs = std::filesystem;

Result<fs::path> full_path_name(const fs::path& path) {
  constexpr DWORD kLongestPath = 32768;
  std::wstring full(kLongestPath, L'\0');
  const auto length = GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr);
  if (length == 0) return last_error();
  full.resize(length);
  return full;
}

Result<fs::path> join_unopened(const fs::path& resolved, const fs::path& unopened) {
  auto joined = unopened.empty() ? resolved : resolved / unopened;
  // Without the prefix, "..", a trailing dot or blank, or a name such as "NUL" would count, and the
  // path would stand for another entry than the one that was checked.
  return full_path_name(joined).and_then([&](const fs::path& read) -> Result<fs::path> {
    if (read.native() != joined.native()) return fail(error_text(ERROR_BAD_PATHNAME));
    return joined;
  });
}

}  // namespace tovali::platform
