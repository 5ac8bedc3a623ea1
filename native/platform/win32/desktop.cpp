#include "platform/desktop.h"

#include <shlobj.h>
#include <shlwapi.h>

#include <array>
#include <memory>

#include "platform/win32/com.h"
#include "platform/win32/wide_text.h"

namespace tovali::platform {
namespace {

struct FolderView {
  ComPtr<IFolderView> view;
  ComPtr<IShellFolder> folder;
};

Result<ComPtr<IShellBrowser>> desktop_browser() {
  const auto windows = obtain<IShellWindows>("CoCreateInstance(ShellWindows)", [](auto** out) {
    return CoCreateInstance(CLSID_ShellWindows, nullptr, CLSCTX_ALL, IID_PPV_ARGS(out));
  });
  if (!windows) return fail(windows.error());
  const auto desktop = obtain<IDispatch>("FindWindowSW(SWC_DESKTOP)", [&](auto** out) {
    VARIANT empty{};
    long window = 0;
    return (*windows)->FindWindowSW(&empty, &empty, SWC_DESKTOP, &window, SWFO_NEEDDISPATCH, out);
  });
  if (!desktop) return fail(desktop.error());
  const auto services = obtain<IServiceProvider>("IServiceProvider query", [&](auto** out) {
    return (*desktop)->QueryInterface(IID_PPV_ARGS(out));
  });
  if (!services) return fail(services.error());
  return obtain<IShellBrowser>("QueryService(STopLevelBrowser)", [&](auto** out) {
    return (*services)->QueryService(SID_STopLevelBrowser, IID_PPV_ARGS(out));
  });
}

Result<FolderView> desktop_folder_view() {
  const auto browser = desktop_browser();
  if (!browser) return fail(browser.error());
  const auto shell_view = obtain<IShellView>(
      "QueryActiveShellView", [&](auto** out) { return (*browser)->QueryActiveShellView(out); });
  if (!shell_view) return fail(shell_view.error());
  const auto view = obtain<IFolderView>("IFolderView query", [&](auto** out) {
    return (*shell_view)->QueryInterface(IID_PPV_ARGS(out));
  });
  if (!view) return fail(view.error());
  const auto folder = obtain<IShellFolder>(
      "IFolderView::GetFolder", [&](auto** out) { return (*view)->GetFolder(IID_PPV_ARGS(out)); });
  if (!folder) return fail(folder.error());
  return FolderView{*view, *folder};
}

std::string item_display_name(IShellFolder& folder, PCUITEMID_CHILD item) {
  STRRET name{};
  std::array<wchar_t, MAX_PATH> buffer{};
  if (FAILED(folder.GetDisplayNameOf(item, SHGDN_NORMAL, &name)) ||
      FAILED(StrRetToBufW(&name, item, buffer.data(), buffer.size()))) {
    return {};
  }
  return to_utf8(buffer.data());
}

bool is_folder(IShellFolder& folder, PCUITEMID_CHILD item) {
  SFGAOF attributes = SFGAO_FOLDER;
  return SUCCEEDED(folder.GetAttributesOf(1, &item, &attributes)) &&
         (attributes & SFGAO_FOLDER) != 0;
}

std::optional<DesktopIcon> read_icon(const FolderView& desktop, int index) {
  PITEMID_CHILD item = nullptr;
  if (FAILED(desktop.view->Item(index, &item)) || item == nullptr) return std::nullopt;
  const std::unique_ptr<void, decltype(&CoTaskMemFree)> owner(item, CoTaskMemFree);
  DesktopIcon icon{item_display_name(*desktop.folder.Get(), item),
                   is_folder(*desktop.folder.Get(), item), std::nullopt};
  if (POINT at{}; SUCCEEDED(desktop.view->GetItemPosition(item, &at))) icon.position = {at.x, at.y};
  return icon;
}

Result<std::vector<DesktopIcon>> read_icons(const FolderView& desktop) {
  int count = 0;
  const HRESULT code = desktop.view->ItemCount(SVGIO_ALLVIEW, &count);
  if (FAILED(code)) return com_failure("IFolderView::ItemCount", code);
  std::vector<DesktopIcon> icons;
  for (int index = 0; index < count; ++index) {
    if (auto icon = read_icon(desktop, index)) icons.push_back(std::move(*icon));
  }
  return icons;
}

Result<Point> read_spacing(const FolderView& desktop) {
  POINT spacing{};
  const HRESULT code = desktop.view->GetSpacing(&spacing);
  if (FAILED(code)) return com_failure("IFolderView::GetSpacing", code);
  return Point{spacing.x, spacing.y};
}

std::optional<DesktopIcon> read_focused_icon(const FolderView& desktop) {
  int index = -1;
  if (FAILED(desktop.view->GetFocusedItem(&index)) || index < 0) return std::nullopt;
  return read_icon(desktop, index);
}

Result<DesktopView> read_folder_view() {
  const auto desktop = desktop_folder_view();
  if (!desktop) return fail(desktop.error());
  return DesktopView{read_icons(*desktop), read_spacing(*desktop), read_focused_icon(*desktop)};
}

}  // namespace

Result<DesktopView> read_desktop() { return with_com(read_folder_view); }

}  // namespace tovali::platform
