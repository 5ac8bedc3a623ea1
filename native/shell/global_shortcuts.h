#pragma once

namespace tovali {

class App;

/// Alt+Shift+K stops the key capture and hides the panel; Alt+Shift+U advances the panel past an
/// instruction. A shortcut that another program holds is logged and left out.
void register_global_shortcuts(App& app);

}  // namespace tovali
