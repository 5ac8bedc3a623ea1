#include "shell/foreground/foreground_log.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/this_process.h"

namespace tovali {
namespace {

constexpr const char* kUnavailable = "unavailable";

std::string handle_text(platform::WindowId window) { return fmt::format("0x{:X}", window); }

DiagFields parent_fields() {
  const auto processes = platform::list_processes();
  const auto find = [&](platform::ProcessId id) {
    const auto entry = std::ranges::find(processes, id, &platform::ProcessEntry::id);
    return id == 0 || entry == processes.end() ? nullptr : &*entry;
  };
  const auto* self = find(platform::current_process_id());
  const auto parent_id = self ? self->parent_id : 0;
  const auto* parent = find(parent_id);
  return {{"parent_pid", parent_id},
          {"parent_exe", parent ? parent->image_name : kUnavailable},
          {"parent_alive", parent != nullptr}};
}

}  // namespace

DiagFields operator+(DiagFields first, const DiagFields& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

DiagFields ForegroundInfo::fields(std::string_view suffix) const {
  return {{fmt::format("foreground_hwnd{}", suffix), handle_text(hwnd)},
          {fmt::format("foreground_pid{}", suffix), pid},
          {fmt::format("foreground_exe{}", suffix), exe}};
}

void ForegroundLog::record_process_start() {
  const auto pid = platform::current_process_id();
  const auto program = platform::executable_path();
  const DiagFields own = {
      {"tovali_pid", pid},
      {"process_pid", pid},
      {"tovali_exe", program ? platform::path_to_utf8(program->filename()) : kUnavailable}};
  const DiagFields log_path = {{"log_path", R"(%LOCALAPPDATA%\TovaliFgDiag\tovali-fg.log)"}};
  write_fg_diag("process_start", own + parent_fields() + log_path);
  write_fg_diag("process_start_foreground",
                DiagFields{{"tovali_pid", pid}} + foreground_info().fields());
}

void ForegroundLog::record_fg_event(std::string_view event, std::optional<platform::WindowId> main,
                                    const DiagFields& fields) {
  const auto foreground = foreground_info();
  auto common = DiagFields{{"tovali_pid", platform::current_process_id()}} + foreground.fields();
  common.emplace_back("main_is_foreground", main == foreground.hwnd);
  if (main) common = common + window_state_fields(*main, "main_");
  write_fg_diag(event, common + fields);
}

ForegroundInfo ForegroundLog::foreground_info() {
  const auto window = control_.foreground_window();
  const auto pid = window == 0 ? 0 : control_.owner(window).process;
  return {window, pid, pid == 0 ? "none" : control_.program_name(pid).value_or(kUnavailable)};
}

DiagFields ForegroundLog::window_state_fields(platform::WindowId window,
                                              const std::string& prefix) {
  const auto state = control_.state(window);
  return {{prefix + "hwnd", handle_text(window)},
          {prefix + "visible", state.visible},
          {prefix + "iconic", state.iconic},
          {prefix + "maximized", state.maximized}};
}

void ForegroundLog::write_fg_diag(std::string_view event, const DiagFields& fields) {
  using namespace std::chrono;
  const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - started_);
  append_diagnostic_line("TovaliFgDiag", "tovali-fg.log",
                         fmt::format("[tovali-fg] t_ms={} unix_ms={} event={}{}", elapsed.count(),
                                     now_unix_ms(), event, format_diag_fields(fields)));
}

}  // namespace tovali
