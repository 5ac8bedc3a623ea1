#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "server/api/json.h"

struct sqlite3;

namespace tovali::server {

/// One SQLite connection. Values are only ever bound to "?", never written into a statement;
/// lists and objects are stored as JSON text. A failing disk is no outcome that a route could
/// handle, so it throws.
class Database {
 public:
  using Values = std::vector<Json>;

  /// Opens or creates the file and brings its tables into being.
  explicit Database(const std::filesystem::path& file);

  /// Each row is an object by column name; columns declared JSON come back parsed.
  std::vector<Json> rows(std::string_view sql, const Values& values = {});
  std::optional<Json> row(std::string_view sql, const Values& values = {});
  void run(std::string_view sql, const Values& values = {}) { rows(sql, values); }

  /// Keeps what `work` wrote unless it returns a refusal that undoes it.
  template <typename Work>
  auto transaction(Work work) {
    run("BEGIN IMMEDIATE");
    const Rollback unless_committed{*this};
    auto outcome = work();
    if (outcome || outcome.error().keeps_changes) run("COMMIT");
    return outcome;
  }

 private:
  struct Rollback {
    Database& database;
    ~Rollback();
  };
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace tovali::server
