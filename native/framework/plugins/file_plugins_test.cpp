/*
 * Runs the file and opener plug-ins on real files below a test folder, with a narrow access scope.
 * The fixture turns answers and errors alike into text, so a test can state either one. The tests
 * follow a file through its life, then check failed writes, paths that leave the scope, links, and
 * what may be opened. Several also look at the disk afterwards, since a correct error alone does
 * not prove that nothing changed.
 */
#include <gmock/gmock.h>

#include "framework/plugins/standard_plugins.h"
#include "framework/testing/test_app.h"
#include "platform/files.h"
#include "platform/this_process.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;
using platform::path_to_utf8;
using platform::read_file;
using testing::StartsWith;

// Files may be used in the data and download folders, but paths opened only in the data folder.
// The tests rely on that difference.
Context scoped_context() {
  auto context = TestApp::plain_context();
  context.access.file_scope = {{BaseDirectory::app_local_data, BaseDirectory::download}};
  context.access.open_path_scope = {{BaseDirectory::app_local_data}, false};
  context.access.open_url_prefixes = {"https://"};
  return context;
}

class FilePlugins : public testing::Test {
 protected:
  /// The result as JSON text, or the error.
  std::string call(const std::string& command, Json args) {
    // Relative paths in the tests start from the data folder, root / "data" on disk.
    args["baseDir"] = "appLocalData";
    const auto answer = app.invoke("plugin:" + command, args);
    return answer ? answer->dump() : answer.error();
  }

  TestApp app{{.plugins = {init_fs_plugin(), init_opener_plugin()}}, scoped_context()};
  // Declared after app, because its value comes from app.
  const fs::path root = app.folder().path();
};

TEST_F(FilePlugins, TakeAFileThroughItsWholeLife) {
  // The parent "a" is missing, so this fails until recursive is given.
  EXPECT_THAT(call("fs|mkdir", {{"path", "a/பாடம்"}}), StartsWith("Failed to create a/"));
  EXPECT_EQ(call("fs|mkdir", {{"path", "a/பாடம்"}, {"recursive", true}}), "null");
  EXPECT_EQ(call("fs|write_file", {{"path", "a/பாடம்/one"}, {"base64", "AP8NCg=="}}), "null");
  EXPECT_EQ(call("fs|write_text_file", {{"path", "a/three"}, {"text", "old"}}), "null");
  EXPECT_EQ(call("fs|read_text_file", {{"path", "a/three"}}), R"("old")");
  EXPECT_EQ(call("fs|copy_file", {{"from", "a/பாடம்/one"}, {"to", "a/two"}}), "null");
  // The target exists with the text "old", so this also checks that a rename replaces a file.
  EXPECT_EQ(call("fs|rename", {{"from", "a/two"}, {"to", "a/three"}}), "null");
  // An absolute path inside the scope works too, and gives back the Base64 that was written to the
  // first file.
  EXPECT_EQ(call("fs|read_file", {{"path", path_to_utf8(root / "data/a/three")}}), R"("AP8NCg==")");
  EXPECT_THAT(call("fs|read_file", {{"path", "a/two"}}), StartsWith("Failed to read a/two"));
  EXPECT_THAT(call("fs|read_file", {{"path", "a"}}), StartsWith("Failed to read a"));

  // The folder still has content, so without recursive it must stay whole.
  EXPECT_THAT(call("fs|remove", {{"path", "a"}}), StartsWith("Failed to remove a"));
  EXPECT_EQ(call("fs|exists", {{"path", "a"}}), "true");
  EXPECT_EQ(call("fs|remove", {{"path", "a/"}, {"recursive", true}}), "null");
  EXPECT_EQ(call("fs|exists", {{"path", "a"}}), "false");
}

TEST_F(FilePlugins, LeaveNothingBehindWhenAWriteFails) {
  // The target of the first write is a folder with content, which a file cannot replace.
  app.folder().write("data/folder/kept", "kept");
  EXPECT_THAT(call("fs|write_text_file", {{"path", "folder"}, {"text", "x"}}),
              StartsWith("Failed to write"));
  EXPECT_EQ(call("fs|write_file", {{"path", "folder/kept"}, {"base64", "?"}}),
            "Argument base64 is not Base64 text");

  EXPECT_EQ(read_file(root / "data/folder/kept"), "kept");
  // One entry means that no partial or temporary file was left beside the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "data"), {}), 1);
}

TEST_F(FilePlugins, RefusePathsOutsideTheScope) {
  using namespace std::string_literals;
  // "data-other" begins with "data", so a scope check comparing plain text would take it for a
  // path inside.
  const auto outside = app.folder().write("data-other/secret", "secret");
  app.folder().write("data/own", "own");
  // The second path climbs out through a folder that does not exist. The last contains null
  // characters, kept by the s suffix; cut at the first one it would read "own", which is allowed.
  for (const std::string& path : {"../data-other/secret"s, "missing/../../data-other/secret"s,
                                  ".."s, path_to_utf8(outside), "own\0/../own"s + '\0'}) {
    const auto refusal = "Not allowed to access path " + path;
    EXPECT_EQ(call("fs|read_text_file", {{"path", path}}), refusal);
    EXPECT_EQ(call("fs|remove", {{"path", path}, {"recursive", true}}), refusal);
    // The other side of the copy and the rename is an allowed path, so the refusal can only
    // concern the outside one.
    EXPECT_EQ(call("fs|copy_file", {{"from", "own"}, {"to", path}}), refusal);
    EXPECT_EQ(call("fs|rename", {{"from", path}, {"to", "own"}}), refusal);
  }
  if (platform::system_name() == "windows") {
    // Windows rewrites nothing behind \\?\, but would once the prefix is gone; \\.\ leads to the
    // same files as the drive, but is another root.
    const auto data = path_to_utf8(root / "data");
    for (const auto& path : {R"(\\?\)" + data + R"(\..\data-other\secret)",
                             R"(\\?\)" + data + R"(\NUL)", R"(\\.\)" + data + R"(\own)"}) {
      EXPECT_EQ(call("fs|read_text_file", {{"path", path}}), "Not allowed to access path " + path);
    }
    // The same prefix before a plain path inside the scope is accepted, so the refusals above are
    // not due to the prefix alone.
    EXPECT_EQ(call("fs|read_text_file", {{"path", R"(\\?\)" + data + R"(\own)"}}), R"("own")");
  }
  // Calls the application directly, so no baseDir is added and the relative path has nothing to
  // start from.
  EXPECT_FALSE(app.invoke("plugin:fs|exists", {{"path", "relative"}}));
  // This leaves the data folder but ends in the download folder, which the scope also covers.
  EXPECT_EQ(call("fs|exists", {{"path", "../Downloads"}}), "true");
}

TEST_F(FilePlugins, NeverActThroughALink) {
  if (platform::system_name() == "windows") GTEST_SKIP() << "Wine cannot create links";
  const auto secret = app.folder().write("private/secret", "secret");
  const auto own = app.folder().write("data/own/file", "own");
  fs::create_directory(root / "data/tree");
  // "out" leads outside the scope, "in" to a folder inside it, and "dangling" to a file that does
  // not exist yet.
  fs::create_directory_symlink(root / "private", root / "data/tree/out");
  fs::create_directory_symlink(root / "data/own", root / "data/in");
  fs::create_symlink(root / "private/new", root / "data/dangling");

  for (const std::string path : {"tree/out/secret", "missing/../tree/out/secret", "tree/out/new"}) {
    EXPECT_EQ(call("fs|write_text_file", {{"path", path}, {"text", ""}}),
              "Not allowed to access path " + path);
  }
  // The answer is left unchecked; what counts is that private/new does not appear below.
  call("fs|write_text_file", {{"path", "dangling"}, {"text", ""}});
  // Removing the tree must delete the link "out" itself and leave the folder behind it alone. The
  // next call does the same with a link as the path to remove.
  EXPECT_EQ(call("fs|remove", {{"path", "tree"}, {"recursive", true}}), "null");
  EXPECT_EQ(call("fs|remove", {{"path", "in"}, {"recursive", true}}), "null");

  EXPECT_FALSE(fs::exists(root / "private/new"));
  EXPECT_EQ(read_file(secret), "secret");
  EXPECT_EQ(read_file(own), "own");
}

TEST_F(FilePlugins, OpenOnlyWhatTheScopesCover) {
  EXPECT_EQ(call("opener|open_url", {{"url", "file:///etc"}}),
            "Not allowed to open url file:///etc");
  // The data folder itself is refused, the download folder is open to file commands only, and the
  // last path leaves the data folder.
  for (const auto& path : {root / "data", root / "Downloads/a", root / "data/../a"}) {
    const auto text = path_to_utf8(path);
    EXPECT_EQ(call("opener|open_path", {{"path", text}}), "Not allowed to open path " + text);
  }
  // Past the scope check, the missing file is what stops this call.
  EXPECT_THAT(call("opener|open_path", {{"path", path_to_utf8(root / "data/a")}}),
              StartsWith("No such file"));
}

}  // namespace
}  // namespace tovali
