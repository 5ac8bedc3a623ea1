#include "plugins/key_listener/listener_log.h"

#include "foundation/console.h"
#include "platform/this_process.h"
#include "plugins/key_listener/insert_latch.h"

namespace tovali::key_listener {
namespace {

bool raw_input_log_all() {
  static const bool enabled = [] {
    const auto value = platform::environment_variable("TOVALI_KEYLISTENER_RAW_INPUT_LOG_ALL");
    return value == "1" || value == "true" || value == "TRUE" || value == "yes" || value == "YES";
  }();
  return enabled;
}

std::string_view kind_of(const platform::RawKeyEvent& event) {
  if (raw_input_log_all()) return "all_keys";
  if (event.virtual_key == vk::kInsert) return "VK_INSERT";
  return event.virtual_key == vk::kNumpad0 ? "VK_NUMPAD0" : "EXT_SCAN_0x52_E0";
}

std::string_view delivery_label(std::uintptr_t delivery, std::string_view otherwise) {
  if (delivery == 0) return "RIM_INPUT";
  return delivery == 1 ? "RIM_INPUTSINK" : otherwise;
}

}  // namespace

void log_chord(std::string_view message, std::string_view chord) {
  if (raw_input_log_all()) {
    log_line("{}: {}", message, chord);
  } else {
    log_line("{}", message);
  }
}

bool is_raw_event_logged(const platform::RawKeyEvent& event) {
  return raw_input_log_all() || is_insert_event(event);
}

void log_raw_event(const platform::RawKeyEvent& event, bool self_in_front) {
  log_line(
      "[key-listener][raw-input phase1] kind={} WM_INPUT_wParam={}({:#x}) hdr.wParam={}({:#x}) "
      "tovali_fg={} VKey=0x{:04X} MakeCode=0x{:04X} Flags=0x{:04X} RI_KEY_BREAK={} RI_KEY_E0={}",
      kind_of(event), delivery_label(event.message_delivery, "WM_INPUT_WPARAM_OTHER"),
      event.message_delivery, delivery_label(event.header_delivery, "HEADER_WPARAM_OTHER"),
      event.header_delivery, self_in_front, event.virtual_key, event.make_code, event.flags,
      event.key_up(), event.extended());
}

}  // namespace tovali::key_listener
