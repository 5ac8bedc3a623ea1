#include <gmock/gmock.h>

#include "desktop/app_commands.h"
#include "framework/testing/test_app.h"
#include "platform/files.h"
#include "platform/testing/canned_server.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

class FileDownload : public testing::Test {
 protected:
  /// The command's error, or "saved".
  std::string download(const std::string& url, const fs::path& destination) {
    const auto answer = app_.invoke(
        "download_file", {{"url", url}, {"destPath", platform::path_to_utf8(destination)}});
    return answer ? "saved" : answer.error();
  }

  platform::CannedServer server_;
  TestApp app_{{.command_handler = handle_app_command}};
  const fs::path root_ = app_.folder().path();
  const fs::path file_ = root_ / "data" / "courses" / platform::path_from_utf8("பாடம்.docx");
};

TEST_F(FileDownload, AFailureLeavesTheEarlierFileAndARetryReplacesIt) {
  ASSERT_EQ(download(server_.answer("/earlier", "earlier"), file_), "saved");
  const struct {
    std::string url, error;
  } failures[] = {
      {server_.answer_raw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\nhalf"),
       "Error reading stream: "},
      {server_.answer_raw("/empty", "HTTP/1.1 200 OK\r\nContent-Length: 900\r\n\r\n"),
       "Error reading stream: "},
      {server_.answer("/gone", "no", "404 Gone fishing"),
       "Download failed with status: 404 Not Found"},
      {server_.answer("/odd", "", "599 Odd"),
       "Download failed with status: 599 <unknown status code>"},
      {server_.answer("/page", "<p>", "200 OK\r\nContent-Type: Text/HTML; charset=utf-8"),
       "NOT_A_DIRECT_FILE"},
      {server_.answer("/local", "", "302 Found\r\nLocation: file:///etc/hostname"), "Download "},
      {server_.url("/hangs-up"), "Download request failed: "},
      {"file:///etc/hostname", "Download request failed: "},
      {"no address", "Download request failed: "},
  };
  for (const auto& [url, error] : failures) {
    EXPECT_THAT(download(url, file_), StartsWith(error)) << url;
    EXPECT_EQ(platform::read_file(file_), "earlier") << url;
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(file_.parent_path())), 1) << url;
  }

  std::string body;
  for (int index = 0; index < 1'500'000; ++index) body += static_cast<char>(index % 251);
  const std::string target = server_.answer("/a%20b?sig=x%2By", body);
  EXPECT_EQ(download(server_.answer("/moved", "", "302 Found\r\nLocation: " + target), file_),
            "saved");
  EXPECT_TRUE(platform::read_file(file_) == body);
}

TEST_F(FileDownload, WritesOnlyUnderTheDataFolderAndDownloads) {
  server_.answer("/a%20%C3%A9?sig=x%2By", "");
  const std::string url = server_.url("/a é?sig=x%2By#page=2");
  EXPECT_EQ(download(url, root_ / "Downloads" / "empty"), "saved");
  EXPECT_EQ(platform::read_file(root_ / "Downloads" / "empty"), "");
  for (const fs::path& path : {root_ / "data" / ".." / "outside" / "x", root_ / "data2" / "x",
                               root_ / "Desktop" / "x", root_ / "data", fs::path("x")}) {
    EXPECT_THAT(download(url, path), StartsWith("Download destination is not allowed: "));
  }
  EXPECT_FALSE(fs::exists(root_ / "outside"));
}

}  // namespace
}  // namespace tovali
