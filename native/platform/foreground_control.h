#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/process.h"

namespace tovali::platform {

/// The system's number for a top-level window; 0 for none.
using WindowId = std::uint64_t;

/// All false for a window that does not exist.
struct WindowState {
  bool exists = false;
  bool visible = false;
  bool iconic = false;
  bool maximized = false;
};

/// Zeros when unknown. X11 does not tie windows to threads, so there the thread is always 0.
struct WindowOwner {
  std::uint32_t thread = 0;
  ProcessId process = 0;
};

struct ForegroundAttempt {
  bool succeeded = false;
  std::uint32_t error_code = 0;
};

/// The single steps by which a window is brought in front of another program's.
class ForegroundControl {
 public:
  virtual ~ForegroundControl() = default;

  virtual WindowId foreground_window() = 0;
  virtual WindowState state(WindowId window) = 0;
  virtual WindowOwner owner(WindowId window) = 0;
  /// The file name of the process's program; nothing when it may not be inspected.
  virtual std::optional<std::string> program_name(ProcessId process) = 0;

  virtual void show(WindowId window, bool restore) = 0;
  virtual ForegroundAttempt set_foreground(WindowId window) = 0;
  virtual bool bring_to_top(WindowId window) = 0;
  /// While two threads share their input, either may hand the foreground to its windows.
  virtual bool share_input(std::uint32_t thread, std::uint32_t with_thread, bool shared) = 0;
};

std::unique_ptr<ForegroundControl> open_foreground_control();

}  // namespace tovali::platform
