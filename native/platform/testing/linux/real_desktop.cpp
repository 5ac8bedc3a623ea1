#include "platform/testing/real_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/linux/x_key_map.h"
#include "platform/other_windows.h"
#include "platform/testing/eventually.h"
#include "platform/testing/temporary_folder.h"

namespace tovali::platform {
namespace {

class Terminal final : public OtherProgram {
 public:
  Terminal() {
    EXPECT_TRUE(eventually([&] { return std::filesystem::exists(file_); }));
    EXPECT_TRUE(eventually([] { return focus_window_by_title({kTitle}) == kMatchedActivated; }));
  }

  ~Terminal() override {
    process_->terminate();
    EXPECT_TRUE(eventually([&] { return process_->exit_code().has_value(); }));
  }

  std::string typed_text() override { return read_file(file_).value_or(""); }

 private:
  static constexpr const char* kTitle = "Other program";

  TemporaryFolder folder_;
  std::filesystem::path file_ = folder_.path() / "typed";
  std::unique_ptr<ChildProcess> process_ =
      start_process({"xterm", {"-T", kTitle, "-e", "sh", "-c", R"(stty raw; cat >"$0")", file_}})
          .value();
};

}  // namespace

std::unique_ptr<OtherProgram> open_other_program() { return std::make_unique<Terminal>(); }

void inject_key(VirtualKey key, bool down) {
  const XKeyMap map = read_key_map(XConnection::open().value());
  const auto code = std::to_string(std::ranges::find(map, key) - map.begin());
  const auto process = start_process({"xdotool", {down ? "keydown" : "keyup", code}}).value();
  EXPECT_TRUE(eventually([&] { return process->exit_code() == 0; }));
}

int count_own_threads() {
  return std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task"));
}

}  // namespace tovali::platform
