/*
 * Carries JSON values into SQLite statements and result columns back out as JSON. Opening runs the
 * schema, and after that `row` and `run` both go through `rows`, which prepares, binds, steps and
 * finalises one statement a call. SQLite errors there become exceptions, and these pass through
 * the transaction guard, which rolls back what was not committed.
 */
#include "server/storage/database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/storage/schema.h"

namespace tovali::server {
namespace {

int bind_value(sqlite3_stmt* statement, int index, const Json& value) {
  if (value.is_null()) return sqlite3_bind_null(statement, index);
  // SQLite has no boolean type, so true is stored as 1 and reads back as an integer.
  if (value.is_boolean()) return sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
  if (value.is_number_integer()) {
    return sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
  }
  const std::string text = value.is_string() ? value.get<std::string>() : to_text(value);
  // SQLITE_TRANSIENT makes SQLite copy the text, which is gone before the statement is stepped.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

Json column_value(sqlite3_stmt* statement, int index) {
  const int type = sqlite3_column_type(statement, index);
  if (type == SQLITE_NULL) return nullptr;
  if (type == SQLITE_INTEGER) return sqlite3_column_int64(statement, index);

  // The text is fetched before its size, because fetching may convert the value and change the
  // byte count.
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
  const std::string text(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, index)));
  // Only a plain table column has a declared type. An expression has none, so its JSON text comes
  // back as a string.
  const char* declared = sqlite3_column_decltype(statement, index);
  return declared != nullptr && std::string_view(declared) == "JSON" ? Json::parse(text)
                                                                     : Json(text);
}

[[noreturn]] void fail(sqlite3* connection) {
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the check, so that the connection is closed when `fail` throws; a failed open
  // usually yields a handle too.
  connection_.reset(opened);
  if (result != SQLITE_OK || sqlite3_exec(opened, schema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    fail(opened);
  }
}

std::vector<Json> Database::rows(std::string_view sql, const Values& values) {
  sqlite3* connection = connection_.get();
  sqlite3_stmt* statement = nullptr;
  // Only the first statement in `sql` is compiled, so pass one at a time.
  if (sqlite3_prepare_v2(connection, sql.data(), static_cast<int>(sql.size()), &statement,
                         nullptr) != SQLITE_OK) {
    fail(connection);
  }
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int index = 0;
  for (const Json& value : values) {
    // Parameters count from 1. A value too many throws, while a "?" without a value stays NULL.
    if (bind_value(statement, ++index, value) != SQLITE_OK) fail(connection);
  }

  std::vector<Json> found;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Json& row = found.emplace_back(Json::object());
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // Columns of the same name overwrite each other, so a join needs aliases to keep both.
      row[sqlite3_column_name(statement, column)] = column_value(statement, column);
    }
  }
  // Broken constraints and a busy database end the loop as well, and throw here.
  if (result != SQLITE_DONE) fail(connection);
  return found;
}

std::optional<Json> Database::row(std::string_view sql, const Values& values) {
  auto found = rows(sql, values);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

Database::Rollback::~Rollback() {
  sqlite3* connection = database.connection_.get();
  // Autocommit is off only while a transaction is open, so nothing happens after a COMMIT or after
  // SQLite has rolled back by itself. The result is ignored because a destructor must not throw.
  if (sqlite3_get_autocommit(connection) == 0) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace tovali::server
