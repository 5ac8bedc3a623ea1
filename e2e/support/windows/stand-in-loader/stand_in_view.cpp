#include "stand_in_view.h"

#include "test_line.h"

namespace tovali::stand_in {

Json View::carry_out(const Json& order) {
  const auto action = order["action"].get<std::string>();
  if (action == "describe") return describe();
  if (action == "close") return SendMessageW(parent_, WM_SYSCOMMAND, SC_CLOSE, 0);
  const auto event = events_.find(action);
  return event == events_.end() || notes.contains("closed") ? Json() : event->second(order);
}

HRESULT View::QueryInterface(REFIID id, void** object) {
  *object = nullptr;
  if (id == IID_ICoreWebView2Controller2) *object = static_cast<ICoreWebView2Controller2*>(this);
  if (id == IID_ICoreWebView2_4) *object = static_cast<ICoreWebView2_4*>(this);
  return *object ? S_OK : E_NOINTERFACE;
}

HRESULT View::AddScriptToExecuteOnDocumentCreated(
    LPCWSTR script, ICoreWebView2AddScriptToExecuteOnDocumentCreatedCompletedHandler* handler) {
  handler->AddRef();
  run_later([this, handler, text = platform::to_utf8(script)] {
    // A page that is loading already would miss the script.
    if (!notes.contains("url")) note("script", text);
    handler->Invoke(S_OK, L"script");
    handler->Release();
  });
  return S_OK;
}

HRESULT View::PostWebMessageAsString(LPCWSTR message) {
  tell_test({{"view", number_}, {"toPage", platform::to_utf8(message)}});
  return S_OK;
}

Json View::describe() const {
  wchar_t title[100] = L"";
  GetWindowTextW(parent_, title, std::size(title));
  RECT client;
  GetClientRect(parent_, &client);
  Json description = notes;
  description.update({
      {"title", platform::to_utf8(title)},
      {"clientSize", {client.right, client.bottom}},
      {"visible", IsWindowVisible(parent_) != FALSE},
      {"maximized", IsZoomed(parent_) != FALSE},
      {"active", GetActiveWindow() == parent_},
      {"framed", (GetWindowLongW(parent_, GWL_STYLE) & WS_CAPTION) != 0},
      {"topmost", (GetWindowLongW(parent_, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0},
      {"hasIcon", GetClassLongPtrW(parent_, GCLP_HICON) != 0},
  });
  return description;
}

}  // namespace tovali::stand_in
