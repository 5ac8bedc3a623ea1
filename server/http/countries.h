#pragma once

#include "server/api/json.h"

namespace tovali::server {

/// A short list in the form of the public country service: {name, cca2, idd, flag}.
Json country_list();

}  // namespace tovali::server
