#pragma once

#include <string_view>

#include "platform/keyboard.h"

namespace tovali::key_listener {

/// Names the chord only when TOVALI_KEYLISTENER_RAW_INPUT_LOG_ALL is on: it may be part of a
/// password typed in any program.
void log_chord(std::string_view message, std::string_view chord);

/// Whether the event gets a line: Insert's do, and under that variable every key's.
bool is_raw_event_logged(const platform::RawKeyEvent& event);
void log_raw_event(const platform::RawKeyEvent& event, bool self_in_front);

}  // namespace tovali::key_listener
