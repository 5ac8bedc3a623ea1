#include "desktop/file_download.h"

#include <algorithm>
#include <cerrno>
#include <fstream>

#include "foundation/ascii.h"
#include "framework/access/path_scope.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/http_status.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;

bool is_web_page(const std::string& content_type) {
  const auto is_readable = [](char c) { return c == '\t' || (c >= ' ' && c <= '~'); };
  return std::ranges::all_of(content_type, is_readable) &&
         ascii_lower(content_type).starts_with("text/html");
}

Failure file_failure(std::string_view what) {
  return fail("{}: {}", what, std::generic_category().message(errno));
}

Result<> save_body(platform::HttpResponse& response, const fs::path& path) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return file_failure("Failed to create file");
  Result<> written;
  const auto read = response.read_body([&](std::string_view piece) {
    if (!file.write(piece.data(), std::ssize(piece)))
      written = file_failure("Error writing to file");
    return written.has_value();
  });
  if (!written) return written;
  if (!read) return fail("Error reading stream: {}", read.error());
  file.close();
  if (!file) return file_failure("Error flushing file");
  return {};
}

Result<> replace_with_body(platform::HttpResponse& response, const fs::path& destination) {
  const fs::path sibling = platform::temporary_sibling(destination);
  auto saved = save_body(response, sibling).and_then([&] {
    return platform::move_entry(sibling, destination).map_error([](const std::string& error) {
      return "Failed to create file: " + error;
    });
  });
  if (!saved) platform::remove_entry(sibling);
  return saved;
}

}  // namespace

Result<> download_file(const std::string& url, std::string_view dest_path, const AppPaths& paths) {
  const PathScope scope{.folders = {BaseDirectory::app_local_data, BaseDirectory::download},
                        .includes_folders = false};
  const auto destination = scope.admit(platform::path_from_utf8(dest_path), paths);
  if (!destination) return fail("Download destination is not allowed: {}", dest_path);

  const auto created = platform::create_folder(destination->parent_path(), true);
  if (!created) return fail("Failed to create directory: {}", created.error());

  const auto response = platform::http_get(url);
  if (!response) return fail("Download request failed: {}", response.error());
  if (const int status = (*response)->status(); !platform::is_success(status)) {
    return fail("Download failed with status: {}", platform::describe_status(status));
  }
  if (is_web_page((*response)->content_type())) return fail("NOT_A_DIRECT_FILE");
  return replace_with_body(**response, *destination);
}

}  // namespace tovali
