#include "platform/testing/real_desktop.h"

#include <gtest/gtest.h>
#include <windows.h>
// This needs windows.h first.
#include <tlhelp32.h>

#include "platform/process.h"
#include "platform/testing/eventually.h"
#include "platform/win32/handles.h"

namespace tovali::platform {
namespace {

class Notepad final : public OtherProgram {
 public:
  Notepad() {
    EXPECT_TRUE(eventually([&] {
      HWND window = FindWindowW(L"Notepad", nullptr);
      GUITHREADINFO input{.cbSize = sizeof(GUITHREADINFO)};
      GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &input);
      editor_ = FindWindowExW(window, nullptr, L"Edit", nullptr);
      return window && GetForegroundWindow() == window && editor_ && input.hwndFocus == editor_;
    }));
  }

  ~Notepad() override {
    process_->terminate();
    EXPECT_TRUE(eventually([&] { return !IsWindow(editor_); }));
  }

  std::string typed_text() override {
    std::wstring text(256, L'\0');
    text.resize(
        SendMessageW(editor_, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return to_utf8(text);
  }

 private:
  std::unique_ptr<ChildProcess> process_ = start_process({"notepad"}).value();
  HWND editor_ = nullptr;
};

}  // namespace

std::unique_ptr<OtherProgram> open_other_program() { return std::make_unique<Notepad>(); }

void inject_key(VirtualKey key, bool down) {
  INPUT input{.type = INPUT_KEYBOARD};
  input.ki = {.wVk = key,
              .wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
              .dwFlags = down ? 0U : KEYEVENTF_KEYUP};
  EXPECT_EQ(SendInput(1, &input, sizeof input), 1U);
}

int count_own_threads() {
  const auto snapshot = own_handle(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 thread{.dwSize = sizeof(THREADENTRY32)};
  int count = 0;
  for (BOOL found = Thread32First(snapshot.get(), &thread); found;
       found = Thread32Next(snapshot.get(), &thread)) {
    if (thread.th32OwnerProcessID == GetCurrentProcessId()) ++count;
  }
  return count;
}

}  // namespace tovali::platform
