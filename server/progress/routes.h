#pragma once

#include "server/api/router.h"
#include "server/storage/database.h"

namespace tovali::server {

/// Progress actions and their totals.
void add_progress_routes(Router& router, Database& database);
/// Drafts of chapters left half-way in learn mode.
void add_learn_session_routes(Router& router, Database& database);
/// Finished attempts and learning events.
void add_history_routes(Router& router, Database& database);

}  // namespace tovali::server
