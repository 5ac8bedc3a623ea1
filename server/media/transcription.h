#pragma once

#include <string>
#include <string_view>

#include "server/api/reply.h"

namespace tovali::server {

/// Runs the recogniser program with the audio on its standard input. It is to print
/// {"words": [{"text", "start", "end"}]}, with times in milliseconds.
Reply transcribe(const std::string& recogniser, std::string_view audio);

}  // namespace tovali::server
