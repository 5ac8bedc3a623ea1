#include "platform/keyboard.h"

#include <windows.h>

#include <optional>

#include "foundation/console.h"
#include "platform/win32/error_text.h"
#include "platform/win32/message_thread.h"

namespace tovali::platform {
namespace {

constexpr const wchar_t* kRawSinkClass = L"TovaliKeyListenerRawSinkV1";
constexpr USHORT kGenericDesktopPage = 1;
constexpr USHORT kKeyboardUsage = 6;

using KeyHandler = std::function<void(VirtualKey, bool)>;

/// A hook procedure is given no context, but it runs on the thread that installed it.
thread_local const KeyHandler* hook_handler = nullptr;

LRESULT CALLBACK keyboard_hook_proc(int code, WPARAM message, LPARAM event) {
  if (code == HC_ACTION) {
    const DWORD key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(event)->vkCode;
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    if (key < KeySet().size()) (*hook_handler)(static_cast<VirtualKey>(key), down);
  }
  return CallNextHookEx(nullptr, code, message, event);
}

bool register_raw_keyboard(DWORD flags, HWND target) {
  const RAWINPUTDEVICE device{kGenericDesktopPage, kKeyboardUsage, flags, target};
  return RegisterRawInputDevices(&device, 1, sizeof device) != FALSE;
}

void destroy_raw_sink_window(HWND window) {
  DestroyWindow(window);
  UnregisterClassW(kRawSinkClass, GetModuleHandleW(nullptr));
}

Result<HWND> create_raw_sink_window() {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = DefWindowProcW;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = kRawSinkClass;
  if (window_class.hInstance == nullptr) {
    return fail("GetModuleHandleW failed: " + error_text(GetLastError()) + "; Raw Input disabled");
  }
  HWND window = nullptr;
  if (RegisterClassExW(&window_class) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
    window = CreateWindowExW(0, kRawSinkClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             window_class.hInstance, nullptr);
  }
  if (window == nullptr)
    return fail("message-only HWND creation failed: " + error_text(GetLastError()));
  return window;
}

Result<HWND> open_raw_sink() {
  auto window = create_raw_sink_window();
  if (!window || register_raw_keyboard(RIDEV_INPUTSINK, *window)) return window;
  const std::string error = error_text(GetLastError());
  destroy_raw_sink_window(*window);
  return fail("RegisterRawInputDevices failed: " + error + "; tearing down sink HWND");
}

void close_raw_sink(HWND window) {
  if (!register_raw_keyboard(RIDEV_REMOVE, nullptr)) {
    log_line("[key-listener][raw-input phase1] RegisterRawInputDevices(RIDEV_REMOVE) failed: {}",
             error_text(GetLastError()));
  }
  destroy_raw_sink_window(window);
}

std::optional<RawKeyEvent> read_raw_key(const MSG& message) {
  if (message.message != WM_INPUT) return std::nullopt;
  RAWINPUT input{};
  UINT size = sizeof input;
  const UINT read = GetRawInputData(reinterpret_cast<HRAWINPUT>(message.lParam), RID_INPUT, &input,
                                    &size, sizeof(RAWINPUTHEADER));
  if (read == 0 || read > sizeof input || input.header.dwType != RIM_TYPEKEYBOARD) {
    return std::nullopt;
  }
  return RawKeyEvent{.virtual_key = input.data.keyboard.VKey,
                     .make_code = input.data.keyboard.MakeCode,
                     .flags = input.data.keyboard.Flags,
                     .message_delivery = message.wParam,
                     .header_delivery = input.header.wParam};
}

class Win32Keyboard final : public Keyboard {
 public:
  KeySet pressed_keys() override {
    KeySet pressed;
    for (std::size_t key = vk::kBackspace; key <= vk::kApostrophe; ++key) {
      pressed[key] = GetAsyncKeyState(static_cast<int>(key)) < 0;
    }
    return pressed;
  }

  /// Never rests: Windows drops a slow hook without a word, and a key may come without raw input.
  RegistrationPtr poll_keys(Milliseconds pause, std::function<void()> poll) override {
    return start_ticker(pause, [poll = std::move(poll)] {
      poll();
      return Tick::again;
    });
  }

  Result<RegistrationPtr> hook_keys(KeyHandler on_key) override {
    const auto hook = std::make_shared<HHOOK>();
    return start_message_thread({
        .set_up = [hook, on_key = std::move(on_key)]() -> Result<> {
          hook_handler = &on_key;
          *hook = SetWindowsHookExW(WH_KEYBOARD_LL, keyboard_hook_proc, nullptr, 0);
          if (*hook != nullptr) return {};
          return fail("SetWindowsHookExW(WH_KEYBOARD_LL) failed: " + error_text(GetLastError()));
        },
        .on_message = {},
        .tear_down = [hook] { UnhookWindowsHookEx(*hook); },
    });
  }

  Result<RegistrationPtr> register_speak_hot_key(std::function<void()> on_press) override {
    return start_message_thread({
        .set_up = []() -> Result<> {
          if (RegisterHotKey(nullptr, kSpeakHotKeyId, MOD_ALT | MOD_SHIFT, 'J') != FALSE) return {};
          return last_error();
        },
        .on_message =
            [on_press = std::move(on_press)](const MSG& message) {
              if (message.message == WM_HOTKEY && message.wParam == kSpeakHotKeyId) on_press();
            },
        .tear_down = [] { UnregisterHotKey(nullptr, kSpeakHotKeyId); },
    });
  }

  Result<RegistrationPtr> listen_raw(std::function<void(const RawKeyEvent&)> on_key) override {
    const auto sink = std::make_shared<HWND>();
    return start_message_thread({
        .set_up = [sink] { return open_raw_sink().map([&](HWND window) { *sink = window; }); },
        .on_message =
            [on_key = std::move(on_key)](const MSG& message) {
              if (const auto event = read_raw_key(message)) on_key(*event);
            },
        .tear_down = [sink] { close_raw_sink(*sink); },
    });
  }
};

}  // namespace

std::unique_ptr<Keyboard> open_keyboard() { return std::make_unique<Win32Keyboard>(); }

}  // namespace tovali::platform
