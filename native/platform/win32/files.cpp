#include <algorithm>
#include <optional>
#include <vector>

#include "platform/file_primitives.h"
#include "platform/win32/error_text.h"
#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kLongestPath = 32768;

bool is_network_path(const fs::path& path) {
  const auto& text = path.native();
  return text.size() > 2 && text.find_first_not_of(L"\\/") == 2;
}

/// Nothing when there is no such entry, or it cannot be opened.
std::optional<fs::path> final_path(const fs::path& path) {
  const auto entry = own_handle(
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!entry) return std::nullopt;
  std::wstring text(kLongestPath, L'\0');
  text.resize(GetFinalPathNameByHandleW(entry.get(), text.data(), text.size(), VOLUME_NAME_DOS));
  constexpr std::wstring_view kNetworkPrefix = LR"(\\?\UNC\)";
  constexpr std::wstring_view kLocalPrefix = LR"(\\?\)";
  if (text.starts_with(kNetworkPrefix)) return LR"(\\)" + text.substr(kNetworkPrefix.size());
  if (text.starts_with(kLocalPrefix)) return text.substr(kLocalPrefix.size());
  return std::nullopt;
}

}  // namespace

fs::path path_from_utf8(std::string_view text) { return to_wide(text); }

std::string path_to_utf8(const fs::path& path) { return to_utf8(path.native()); }

bool is_full_path(const fs::path& path) { return path.is_absolute() || is_network_path(path); }

fs::path normalise_path(const fs::path& path) {
  auto normal = path.lexically_normal().make_preferred();
  if (!is_network_path(path) || is_network_path(normal)) return normal;
  return L'\\' + normal.native();
}

Result<fs::path> resolve_links(const fs::path& path) {
  // Besides "..", this applies the rules by which Windows drops trailing dots and blanks and turns
  // names such as "NUL" into devices.
  std::wstring full(kLongestPath, L'\0');
  const auto length = GetFullPathNameW(path.c_str(), full.size(), full.data(), nullptr);
  if (length == 0) return last_error();
  full.resize(length);

  std::vector<fs::path> missing;
  for (fs::path existing = full;; existing = existing.parent_path()) {
    if (auto resolved = final_path(existing)) {
      for (; !missing.empty(); missing.pop_back()) *resolved /= missing.back();
      return *resolved;
    }
    if (!existing.has_relative_path()) return fail(error_text(ERROR_PATH_NOT_FOUND));
    if (!existing.has_filename()) continue;
    // Windows leaves a path that starts with \\?\ as it is, so "." or ".." may get this far; they
    // would count only once the resolved path, which has no such prefix, is used.
    if (existing.filename() == L"." || existing.filename() == L"..") {
      return fail(error_text(ERROR_BAD_PATHNAME));
    }
    missing.push_back(existing.filename());
  }
}

bool is_same_file_name(const fs::path& left, const fs::path& right) {
  return CompareStringOrdinal(left.c_str(), -1, right.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// The user's own folders pass owner-only rights on to new files, so `access` needs no work here.
Result<> write_new_file(const fs::path& path, std::string_view bytes, FileAccess) {
  const auto file = own_handle(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return last_error();
  for (DWORD written = 0; !bytes.empty(); bytes.remove_prefix(written)) {
    const DWORD count = std::min<std::size_t>(bytes.size(), 1 << 24);
    if (!WriteFile(file.get(), bytes.data(), count, &written, nullptr)) return last_error();
  }
  if (!FlushFileBuffers(file.get())) return last_error();
  return {};
}

bool is_real_folder(const fs::path& path) {
  WIN32_FIND_DATAW entry;
  const auto search = FindFirstFileW(path.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  // Cloud-synchronised folders are reparse points too, but do not stand for another name.
  const bool is_link = (entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                       IsReparseTagNameSurrogate(entry.dwReserved0);
  return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !is_link;
}

// Below LOCALAPPDATA, or in the user's own temporary folder, no other user could have put a link.
tl::expected<void, AppendFailure> append_to_private_file(const fs::path& folder,
                                                         const fs::path& name,
                                                         std::string_view bytes) {
  const auto failure = [](std::string reason) {
    return tl::unexpected(AppendFailure{.reason = std::move(reason)});
  };
  if (auto created = create_folder(folder, true); !created) return failure(created.error());
  const auto file = own_handle(CreateFileW((folder / name).c_str(), FILE_APPEND_DATA,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return failure(error_text(GetLastError()));
  DWORD written = 0;
  if (!WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr)) {
    return failure(error_text(GetLastError()));
  }
  return {};
}

Result<> move_entry(const fs::path& from, const fs::path& to) {
  if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
    return last_error();
  }
  return {};
}

Result<> remove_entry(const fs::path& path) {
  const auto attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return last_error();
  const auto remove = attributes & FILE_ATTRIBUTE_DIRECTORY ? RemoveDirectoryW : DeleteFileW;
  if (!remove(path.c_str())) return last_error();
  return {};
}

}  // namespace tovali::platform
