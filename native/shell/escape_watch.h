#pragma once

namespace tovali {

class App;

/// Reports Escape in the main web view while a video dialog is open. The page cannot hear the key
/// itself when the focus is inside a foreign player's frame.
void install_video_modal_escape_watch(App& app);

}  // namespace tovali
