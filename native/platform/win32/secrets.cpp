#include "platform/secrets.h"

#include <windows.h>
// This needs windows.h first.
#include <wincrypt.h>

#include "platform/files.h"
#include "platform/win32/error_text.h"
#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

/// Runs CryptProtectData or CryptUnprotectData, which take the same arguments.
Result<std::string> transform(auto operation, std::string_view bytes) {
  DATA_BLOB input{static_cast<DWORD>(bytes.size()),
                  reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data()))};
  DATA_BLOB output{};
  if (!operation(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
    return last_error();
  }
  const LocalMemory<char> owned(reinterpret_cast<char*>(output.pbData));
  return std::string(owned.get(), output.cbData);
}

}  // namespace

Result<> write_secret_file(const std::filesystem::path& path, std::string_view content) {
  return transform(CryptProtectData, content).and_then([&](const std::string& sealed) {
    return write_file_atomically(path, sealed, FileAccess::owner_only);
  });
}

Result<std::string> read_secret_file(const std::filesystem::path& path) {
  return read_file(path).and_then(
      [](const std::string& sealed) { return transform(CryptUnprotectData, sealed); });
}

}  // namespace tovali::platform
