#include <algorithm>
#include <optional>
#include <vector>

#include "platform/file_primitives.h"
#include "platform/win32/error_text.h"
#include "platform/win32/full_path_name.h"
#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kLongestPath = 32768;

constexpr std::wstring_view kVerbatimPrefix = LR"(\\?\)";

bool is_separator(wchar_t character) { return character == L'\\' || character == L'/'; }

bool is_dot_name(std::wstring_view name) { return name == L"." || name == L".."; }

bool is_drive(std::wstring_view name) { return name.size() == 2 && name[1] == L':'; }

/// The names between the separators, empty ones included.
std::vector<std::wstring_view> names_of(std::wstring_view text, std::wstring_view separators) {
  std::vector<std::wstring_view> names;
  for (auto end = text.find_first_of(separators); end != text.npos;
       end = text.find_first_of(separators)) {
    names.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  names.push_back(text);
  return names;
}

std::optional<fs::path> share_root(std::wstring_view server, std::wstring_view share) {
  if (server.empty() || share.empty()) return std::nullopt;
  return std::wstring(LR"(\\)").append(server).append(L"\\").append(share);
}

std::optional<fs::path> device_root(std::wstring_view prefix, std::wstring_view device) {
  if (device.empty()) return std::nullopt;
  return std::wstring(prefix).append(device);
}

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
  if (text.starts_with(kNetworkPrefix)) return LR"(\\)" + text.substr(kNetworkPrefix.size());
  if (text.starts_with(kVerbatimPrefix)) return text.substr(kVerbatimPrefix.size());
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

std::optional<fs::path> path_root(const fs::path& path) {
  const std::wstring_view text = path.native();
  // Windows rewrites nothing behind \\?\, and only "\" separates names there. "." and ".." are
  // refused all the same: Wine applies them.
  if (text.starts_with(kVerbatimPrefix)) {
    const auto names = names_of(text.substr(kVerbatimPrefix.size()), L"\\");
    if (std::ranges::any_of(names, is_dot_name)) return std::nullopt;
    if (names.size() > 1 && is_drive(names[0])) return fs::path(names[0]);
    if (names.size() > 2 && is_same_file_name(names[0], L"UNC")) {
      return share_root(names[1], names[2]);
    }
    return device_root(kVerbatimPrefix, names[0]);
  }
  if (text.size() < 3) return std::nullopt;
  if (is_separator(text[0]) && is_separator(text[1])) {
    // Behind \\.\, and \\?\ written with "/", ".." can take the place of the device's name.
    if (text.size() > 3 && (text[2] == L'.' || text[2] == L'?') && is_separator(text[3])) {
      const auto names = names_of(text.substr(4), L"\\/");
      if (std::ranges::any_of(names, is_dot_name)) return std::nullopt;
      return device_root(LR"(\\.\)", names[0]);
    }
    // Whereas ".." never climbs above a share or a drive.
    const auto names = names_of(text.substr(2), L"\\/");
    if (names.size() < 2) return std::nullopt;
    return share_root(names[0], names[1]);
  }
  if (is_drive(text.substr(0, 2)) && is_separator(text[2])) return fs::path(text.substr(0, 2));
  return std::nullopt;
}

Result<fs::path> resolve_links(const fs::path& path) {
  const auto full = full_path_name(path);
  if (!full) return full;
  std::vector<fs::path> missing;
  for (fs::path existing = *full;; existing = existing.parent_path()) {
    if (auto resolved = final_path(existing)) {
      fs::path unopened;
      for (; !missing.empty(); missing.pop_back()) unopened /= missing.back();
      return join_unopened(*resolved, unopened);
    }
    if (!existing.has_relative_path()) return fail(error_text(ERROR_PATH_NOT_FOUND));
    if (existing.has_filename()) missing.push_back(existing.filename());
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
