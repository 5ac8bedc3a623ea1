#include "foundation/console.h"
#include "framework/app.h"
#include "framework/plugins/standard_plugins.h"
#include "platform/files.h"
#include "platform/secrets.h"

namespace tovali {
namespace {

namespace fs = std::filesystem;

struct Store {
  fs::path file;
  Json values = Json::object();
  bool auto_save = true;

  Result<> save() const {
    return platform::create_folder(file.parent_path(), true)
        .and_then([&] { return platform::write_secret_file(file, to_json_text(values)); })
        .map_error([](const std::string& reason) { return "Failed to save the store: " + reason; });
  }

  Result<> save_if_automatic() const { return auto_save ? save() : Result<>(); }
};

/// The stores that either window has loaded, by name.
struct Stores : std::map<std::string, Store> {};

bool is_plain_file_name(std::string_view name) {
  using namespace std::string_view_literals;
  return !name.empty() && !name.ends_with('.') && name.find_first_of("/\\:\0"sv) == name.npos;
}

/// A file that is damaged, or sealed for another account, must not keep the learner from signing
/// in again, so it counts as empty.
Json read_values(const fs::path& file) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return Json::object();
  auto values = Json::parse(platform::read_secret_file(file).value_or(""), nullptr, false);
  if (values.is_object()) return values;
  log_line("[store] {} cannot be read; starting it afresh", platform::path_to_utf8(file));
  return Json::object();
}

Result<> load(const Call& call, const std::string& name, const Json& defaults,
              std::optional<bool> auto_save) {
  if (!is_plain_file_name(name)) return fail("Not allowed to use store {}", name);
  auto& stores = *call.app.state<Stores>();
  if (stores.contains(name)) return {};

  return call.app.paths().app_local_data.map([&](const fs::path& folder) {
    Store store{.file = folder / "store" / platform::path_from_utf8(name),
                .auto_save = auto_save.value_or(true)};
    if (defaults.is_object()) store.values = defaults;
    store.values.update(read_values(store.file));
    stores.emplace(name, std::move(store));
  });
}

Result<Store*> find_store(const Call& call, const std::string& name) {
  auto& stores = *call.app.state<Stores>();
  const auto found = stores.find(name);
  if (found == stores.end()) return fail("Store {} is not loaded", name);
  return &found->second;
}

Result<Json> get_value(const Call& call, const std::string& name, const std::string& key) {
  return find_store(call, name).map([&](Store* store) { return store->values.value(key, Json()); });
}

Result<> set_value(const Call& call, const std::string& name, const std::string& key, Json value) {
  return find_store(call, name).and_then([&](Store* store) {
    store->values[key] = std::move(value);
    return store->save_if_automatic();
  });
}

Result<> delete_value(const Call& call, const std::string& name, const std::string& key) {
  return find_store(call, name).and_then([&](Store* store) {
    store->values.erase(key);
    return store->save_if_automatic();
  });
}

Result<> save(const Call& call, const std::string& name) {
  return find_store(call, name).and_then([](Store* store) { return store->save(); });
}

}  // namespace

Plugin init_store_plugin() {
  Plugin plugin{.name = "store"};
  plugin.setup = [](App& app) { app.manage(std::make_shared<Stores>()); };
  plugin.commands.add("load", {"name", "defaults", "autoSave"}, load);
  plugin.commands.add("get", {"name", "key"}, get_value);
  plugin.commands.add("set", {"name", "key", "value"}, set_value);
  plugin.commands.add("delete", {"name", "key"}, delete_value);
  plugin.commands.add("save", {"name"}, save);
  return plugin;
}

}  // namespace tovali
