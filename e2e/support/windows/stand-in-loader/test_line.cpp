#include "test_line.h"

#include <winsock2.h>

#include <thread>

#include "platform/this_process.h"

namespace tovali::stand_in {
namespace {

using Task = std::function<void()>;

SOCKET line = INVALID_SOCKET;
HWND inbox = nullptr;

LRESULT CALLBACK run_task(HWND window, UINT message, WPARAM first, LPARAM task) {
  if (message != WM_APP) return DefWindowProcW(window, message, first, task);
  (*std::unique_ptr<Task>(reinterpret_cast<Task*>(task)))();
  return 0;
}

void read_orders(const std::function<Json(const Json&)>& carry_out) {
  std::string text;
  for (char letter; recv(line, &letter, 1, 0) == 1;) {
    text += letter;
    if (letter != '\n') continue;
    run_later([carry_out, order = Json::parse(std::exchange(text, ""))] {
      tell_test({{"id", order["id"]}, {"answer", carry_out(order)}});
    });
  }
}

}  // namespace

bool connect_to_test(std::function<Json(const Json&)> carry_out) {
  const auto port = platform::environment_variable("STAND_IN_PORT");
  WSADATA sockets;
  if (!port || WSAStartup(MAKEWORD(2, 2), &sockets) != 0) return false;
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(*port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  line = socket(AF_INET, SOCK_STREAM, 0);
  if (connect(line, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;

  const WNDCLASSW window_class{.lpfnWndProc = run_task, .lpszClassName = L"Stand-in Tasks"};
  RegisterClassW(&window_class);
  inbox = CreateWindowExW(0, window_class.lpszClassName, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE,
                          nullptr, nullptr, nullptr);
  std::thread(read_orders, std::move(carry_out)).detach();
  return true;
}

void tell_test(const Json& message) {
  const auto text = to_json_text(message) + "\n";
  send(line, text.data(), text.size(), 0);
}

void run_later(Task task) {
  PostMessageW(inbox, WM_APP, 0,
               reinterpret_cast<LPARAM>(std::make_unique<Task>(std::move(task)).release()));
}

}  // namespace tovali::stand_in
