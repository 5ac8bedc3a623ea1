#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/result.h"

namespace tovali::platform {

/// The image name, in small letters, of the processes in which the web view runs.
std::string_view web_view_image_name();

/// Whether nobody else holds the folder.
bool can_open_folder_exclusively(const std::filesystem::path& folder);

struct StagedUpdate {
  std::filesystem::path file;
  /// The package was the program itself and now stands in its place: no installer has to run.
  bool replaced_program = false;
};

/// Writes a verified package to where it will be started from.
Result<StagedUpdate> stage_update(std::string_view package);

/// Starts the staged file so that the new version comes up with the given arguments.
Result<> launch_update(const StagedUpdate& update, const std::vector<std::string>& arguments);

}  // namespace tovali::platform
