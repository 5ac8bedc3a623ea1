#pragma once

#include <filesystem>
#include <string_view>

#include "foundation/result.h"

namespace tovali {

enum class BaseDirectory { app_local_data, desktop, download };

/// By the name that the page uses for it.
Result<BaseDirectory> parse_base_directory(std::string_view name);

/// The folders that the application works in. They need not exist yet.
struct AppPaths {
  /// The user's local application-data folder joined with the application's identifier.
  Result<std::filesystem::path> app_local_data;
  Result<std::filesystem::path> desktop;
  Result<std::filesystem::path> download;

  const Result<std::filesystem::path>& operator[](BaseDirectory directory) const;
};

AppPaths find_app_paths(std::string_view identifier);

}  // namespace tovali
