#pragma once

#include "server/accounts/accounts.h"
#include "server/accounts/one_time_codes.h"
#include "server/api/router.h"

namespace tovali::server {

/// Everything under "/auth".
void add_account_routes(Router& router, Accounts& accounts, OneTimeCodes& codes);

}  // namespace tovali::server
