#pragma once

#include "framework/plugin.h"

namespace tovali {

Plugin init_speech_plugin();

/// Stops the utterance and any that is about to start. From any thread; does nothing when the
/// application has no speech.
void cancel_active_speech(App& app);

}  // namespace tovali
