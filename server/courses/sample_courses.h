#pragma once

#include <filesystem>
#include <string>

#include "server/api/reply.h"
#include "server/storage/database.h"

namespace tovali::server {

/// Publishes every course below `folder`/courses; samples/README.md describes the files.
Outcome<void> add_sample_courses(Database& database, const std::filesystem::path& folder,
                                 const std::string& owner_id);

}  // namespace tovali::server
