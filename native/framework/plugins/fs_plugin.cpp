#include "foundation/base64.h"
#include "framework/app.h"
#include "framework/plugins/standard_plugins.h"
#include "platform/files.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;

using Text = const std::string&;
using BaseName = const std::optional<std::string>&;

Result<fs::path> full_path(const Call& call, Text text, BaseName base) {
  const auto path = platform::path_from_utf8(text);
  if (!base || platform::is_full_path(path)) return path;
  return parse_base_directory(*base)
      .and_then([&](BaseDirectory directory) { return call.app.paths()[directory]; })
      .map([&](const fs::path& folder) { return platform::normalise_path(folder / path); });
}

/// What the page's path leads to, if the page may touch it.
Result<fs::path> locate(const Call& call, Text text, BaseName base) {
  return full_path(call, text, base).and_then([&](const fs::path& path) -> Result<fs::path> {
    const auto admitted = call.app.context().access.file_scope.admit(path, call.app.paths());
    if (!admitted) return fail("Not allowed to access path {}", text);
    return *admitted;
  });
}

/// Like locate, but a link at the very end stands for itself: removing or renaming a link must not
/// touch what it points to.
Result<fs::path> locate_entry(const Call& call, Text text, BaseName base) {
  return locate(call, text, base).map([&](const fs::path& target) {
    const auto path = platform::normalise_path(*full_path(call, text, base));
    const auto folder =
        call.app.context().access.file_scope.admit(path.parent_path(), call.app.paths());
    return folder && path.has_filename() ? *folder / path.filename() : target;
  });
}

auto failed_to(std::string_view action, Text path) {
  return [action, &path](Text reason) {
    return fmt::format("Failed to {} {}: {}", action, path, reason);
  };
}

Result<bool> exists(const Call& call, Text text, BaseName base) {
  return locate(call, text, base).map([](const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
  });
}

Result<> make_folder(const Call& call, Text text, BaseName base, std::optional<bool> recursive) {
  return locate(call, text, base).and_then([&](const fs::path& path) {
    return platform::create_folder(path, recursive.value_or(false))
        .map_error(failed_to("create", text));
  });
}

Result<std::string> read_content(const Call& call, Text text, BaseName base) {
  return locate(call, text, base).and_then([&](const fs::path& path) {
    return platform::read_file(path).map_error(failed_to("read", text));
  });
}

Result<> write_content(const Call& call, Text text, BaseName base, Text content) {
  return locate(call, text, base).and_then([&](const fs::path& path) {
    return platform::write_file_atomically(path, content).map_error(failed_to("write", text));
  });
}

Result<std::string> read_bytes(const Call& call, Text text, BaseName base) {
  return read_content(call, text, base).map(encode_base64);
}

Result<> write_bytes(const Call& call, Text text, BaseName base, Text base64) {
  const auto bytes = decode_base64(base64);
  if (!bytes) return fail("Argument base64 is not Base64 text");
  return write_content(call, text, base, *bytes);
}

Result<> copy_content(const Call& call, Text from, Text to, BaseName base) {
  return read_content(call, from, base).and_then([&](Text content) {
    return write_content(call, to, base, content);
  });
}

Result<> rename_entry(const Call& call, Text from, Text to, BaseName base) {
  const auto source = locate_entry(call, from, base);
  if (!source) return fail(source.error());
  return locate_entry(call, to, base).and_then([&](const fs::path& destination) {
    return platform::move_entry(*source, destination).map_error(failed_to("rename", from));
  });
}

Result<> remove_entry(const Call& call, Text text, BaseName base, std::optional<bool> recursive) {
  const auto remove = recursive.value_or(false) ? platform::remove_tree : platform::remove_entry;
  return locate_entry(call, text, base).and_then([&](const fs::path& path) {
    return remove(path).map_error(failed_to("remove", text));
  });
}

}  // namespace

Plugin init_fs_plugin() {
  Plugin plugin{.name = "fs"};
  auto& commands = plugin.commands;
  commands.add_async("exists", {"path", "baseDir"}, exists);
  commands.add_async("mkdir", {"path", "baseDir", "recursive"}, make_folder);
  commands.add_async("read_file", {"path", "baseDir"}, read_bytes);
  commands.add_async("write_file", {"path", "baseDir", "base64"}, write_bytes);
  commands.add_async("read_text_file", {"path", "baseDir"}, read_content);
  commands.add_async("write_text_file", {"path", "baseDir", "text"}, write_content);
  commands.add_async("copy_file", {"from", "to", "baseDir"}, copy_content);
  commands.add_async("rename", {"from", "to", "baseDir"}, rename_entry);
  commands.add_async("remove", {"path", "baseDir", "recursive"}, remove_entry);

  plugin.setup = [](App& app) {
    for (const auto& folder : {app.paths().app_local_data, app.paths().download}) {
      // Neither exists on a fresh account, and the page writes straight into both.
      if (folder) platform::create_folder(*folder, true);
    }
  };
  return plugin;
}

}  // namespace tovali
