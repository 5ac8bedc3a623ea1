#pragma once

#include <regex>

#include "platform/files.h"
#include "platform/testing/temporary_folder.h"
#include "platform/this_process.h"
#include "shell/foreground/foreground_keeper.h"

namespace tovali {

/// A desktop with our two windows and another program's, and a foreground log of its own.
class FakeForeground : public platform::ForegroundControl {
 public:
  using WindowId = platform::WindowId;
  static constexpr WindowId kMain = 1;
  static constexpr WindowId kPanel = 2;
  static constexpr WindowId kOther = 0xAB;

  FakeForeground() {
    platform::set_environment_variable("LOCALAPPDATA", platform::path_to_utf8(folder_.path()));
  }

  WindowId foreground_window() override { return front; }
  platform::WindowState state(WindowId window) override {
    if (window == 0) return {};
    return {.exists = true, .visible = window != kPanel, .iconic = minimized, .maximized = true};
  }
  platform::WindowOwner owner(WindowId window) override {
    if (window == 0) return {};
    return window == kOther ? platform::WindowOwner{70, 7} : platform::WindowOwner{10, 1};
  }
  std::optional<std::string> program_name(platform::ProcessId process) override {
    return process == 1 ? std::optional("Tovali.exe") : std::nullopt;
  }
  void show(WindowId, bool restore) override { minimized = minimized && !restore; }
  platform::ForegroundAttempt set_foreground(WindowId window) override {
    if (locked && !input_shared) return {.error_code = 5};
    front = window;
    return {.succeeded = true};
  }
  bool bring_to_top(WindowId) override { return true; }
  bool share_input(std::uint32_t, std::uint32_t, bool shared) override {
    input_shared = shared;
    return true;
  }

  std::string log_text() const { return platform::read_file(log_file()).value_or(""); }

  /// The names of the events logged since the last call, joined by blanks.
  std::string take_events() {
    const auto names =
        std::regex_replace(log_text(), std::regex(R"([^\n]* event=(\w+)[^\n]*\n)"), " $1");
    platform::remove_entry(log_file());
    return names.empty() ? names : names.substr(1);
  }

  WindowId front = kOther;
  /// Whether the system refuses to hand the foreground over.
  bool locked = false;
  bool minimized = false;
  bool input_shared = false;
  ForegroundLog log{*this};
  ForegroundKeeper keeper{*this, log};

 private:
  std::filesystem::path log_file() const {
    return folder_.path() / "TovaliFgDiag" / "tovali-fg.log";
  }

  platform::TemporaryFolder folder_;
};

}  // namespace tovali
