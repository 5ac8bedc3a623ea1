#include <array>
#include <memory>

#include "platform/desktop.h"
#include "platform/win32/com.h"
#include "platform/win32/ui_automation.h"
#include "platform/win32/wide_text.h"

namespace tovali::platform {
namespace {

/// Zero when it cannot be read.
template <typename Value>
Value read_property(IUnknown* object, uia::Method<Value*> property) {
  Value value{};
  return SUCCEEDED(property(object, &value)) ? value : Value{};
}

std::string read_text(IUnknown* element, uia::Method<BSTR*> property) {
  const std::unique_ptr<OLECHAR, decltype(&SysFreeString)> text(read_property(element, property),
                                                                SysFreeString);
  return text ? to_utf8({text.get(), SysStringLen(text.get())}) : "";
}

ControlType to_control_type(int id) {
  if (id == uia::kButtonControlType) return ControlType::button;
  return id == uia::kEditControlType ? ControlType::edit : ControlType::other;
}

AutomationElement read_element(IUnknown* element) {
  const RECT bounds = read_property(element, uia::kCurrentBoundingRectangle);
  return {.name = read_text(element, uia::kCurrentName),
          .automation_id = read_text(element, uia::kCurrentAutomationId),
          .class_name = read_text(element, uia::kCurrentClassName),
          .bounds = {bounds.left, bounds.top, bounds.right, bounds.bottom},
          .control_type = to_control_type(read_property(element, uia::kCurrentControlType)),
          .offscreen = read_property(element, uia::kCurrentIsOffscreen) != FALSE,
          .keyboard_focusable = read_property(element, uia::kCurrentIsKeyboardFocusable) != FALSE};
}

Result<> scan_taskbar_elements(IUnknown* root, IUnknown* condition, TaskbarScan& scan) {
  const auto found = obtain<IUnknown>("FindAll(taskbar subtree)", [&](auto** out) {
    return uia::kFindAll(root, uia::kTreeScopeSubtree, condition, out);
  });
  if (!found) return fail(found.error());
  const int length = read_property(found->Get(), uia::kLength);
  for (int index = 0; index < length; ++index) {
    const auto element = obtain<IUnknown>(
        "GetElement", [&](auto** out) { return uia::kGetElement(found->Get(), index, out); });
    if (element) scan.elements.push_back(read_element(element->Get()));
  }
  return {};
}

BOOL CALLBACK collect_window(HWND window, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
  return TRUE;
}

std::vector<HWND> descendants_of(HWND window) {
  std::vector<HWND> windows;
  EnumChildWindows(window, collect_window, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

std::optional<int> notification_area_left(HWND taskbar) {
  RECT bar{};
  if (GetWindowRect(taskbar, &bar) == FALSE || IsRectEmpty(&bar) != FALSE) return std::nullopt;
  for (HWND window : descendants_of(taskbar)) {
    std::array<wchar_t, 256> class_name{};
    GetClassNameW(window, class_name.data(), class_name.size());
    if (std::wstring_view(class_name.data()) != L"TrayNotifyWnd") continue;
    RECT area{};
    const bool known = GetWindowRect(window, &area) != FALSE && bar.left < area.left &&
                       area.left < area.right && area.left < bar.right;
    return known ? std::optional<int>(area.left) : std::nullopt;
  }
  return std::nullopt;
}

Result<HWND> find_taskbar() {
  SetLastError(ERROR_SUCCESS);
  if (HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr)) return taskbar;
  const DWORD error = GetLastError();
  if (error == ERROR_SUCCESS) return fail("Shell_TrayWnd not found");
  return com_failure("FindWindowW(Shell_TrayWnd)", HRESULT_FROM_WIN32(error));
}

Result<TaskbarScan> scan_automation_tree() {
  const auto automation = obtain<IUnknown>("CoCreateInstance(CUIAutomation)", [](auto** out) {
    return CoCreateInstance(uia::kAutomationClass, nullptr, CLSCTX_ALL, uia::kAutomationInterface,
                            reinterpret_cast<void**>(out));
  });
  if (!automation) return fail(automation.error());
  const auto taskbar = find_taskbar();
  if (!taskbar) return fail(taskbar.error());
  const auto condition = obtain<IUnknown>("CreateTrueCondition", [&](auto** out) {
    return uia::kCreateTrueCondition(automation->Get(), out);
  });
  if (!condition) return fail(condition.error());

  TaskbarScan scan{{}, notification_area_left(*taskbar)};
  // Some buttons are reached only from the child window that hosts them.
  std::vector<HWND> windows = descendants_of(*taskbar);
  windows.insert(windows.begin(), *taskbar);
  for (HWND window : windows) {
    const auto root = obtain<IUnknown>("ElementFromHandle(Shell_TrayWnd)", [&](auto** out) {
      return uia::kElementFromHandle(automation->Get(), window, out);
    });
    if (!root && window == *taskbar) return fail(root.error());
    if (!root) continue;
    const auto scanned = scan_taskbar_elements(root->Get(), condition->Get(), scan);
    if (!scanned) return fail(scanned.error());
  }
  return scan;
}

}  // namespace

Result<TaskbarScan> scan_taskbar() { return with_com(scan_automation_tree); }

}  // namespace tovali::platform
