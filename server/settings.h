#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <tl/expected.hpp>
#include <vector>

namespace tovali::server {

struct Settings {
  /// 0 takes any free port.
  int port = 0;
  std::filesystem::path data_folder;
  /// Each holds "courses" for the first start and "media" that is served as it is.
  std::vector<std::filesystem::path> sample_folders;
  /// Of the accounts made at the first start; generated when empty.
  std::string first_password;
  /// The speech recogniser program; without one, transcription is refused.
  std::string recogniser;
};

/// From the command line and the environment. The error is the usage text.
tl::expected<Settings, std::string> read_settings(std::span<const std::string> arguments);

}  // namespace tovali::server
