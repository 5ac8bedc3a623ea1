#include "platform/testing/win32/wine_drive.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/files.h"

namespace tovali::platform {

std::optional<std::filesystem::path> through_wine_root_drive(const std::filesystem::path& path) {
  // Wine's own export: it gives the Unix name in memory from the process heap.
  using UnixName = char*(CDECL*)(const wchar_t*);
  const auto entry = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name");
  if (entry == nullptr) return std::nullopt;
  const auto unix_name = reinterpret_cast<UnixName>(reinterpret_cast<void*>(entry));
  const auto free_name = [](char* name) { HeapFree(GetProcessHeap(), 0, name); };
  const std::unique_ptr<char, decltype(free_name)> name(unix_name(path.c_str()), free_name);
  if (!name) return std::nullopt;
  std::string text = name.get();
  std::ranges::replace(text, '/', '\\');
  return path_from_utf8("Z:" + text);
}

}  // namespace tovali::platform
