/*
 * Runs SQL literals against one SQLite connection and hands the results back as rows of text. Rows
 * does the work: it prepares a statement once, binds the values, steps to the end and copies each
 * row out; First and Run are built on it. Since results are copied, they outlive the statement's
 * next use. A failing call surfaces as an exception carrying SQLite's message.
 */
#include "local_backend/database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <memory>

#include "platform/core/errors.h"
#include "platform/core/strings.h"

namespace Vorne::LocalBackend {

// A column that the query did not select throws, while a null one reads as "". The reference lives
// only as long as the row.
const std::string& Row::Text(std::string_view column) const {
  const auto value = values_.find(column);
  if (value == values_.end()) throw ArgumentException("No such column: " + std::string(column));
  return value->second;
}

int64_t Row::Integer(std::string_view column) const { return ParseInteger(Text(column)).value_or(0); }

Database::Transaction::Transaction(Database& database) : database_(database) {
  // IMMEDIATE takes the write lock at once, so what the transaction reads cannot be changed by
  // another writer before it writes.
  database.Run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  // Autocommit is off only while a transaction is open, so nothing happens after a commit. Run
  // could throw, which a destructor must not.
  if (!sqlite3_get_autocommit(database_.connection_))
    sqlite3_exec(database_.connection_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Database::Database(const std::string& file, Sql schema) {
  // SQLite would make the file readable by everyone, and gives its journal the same mode.
  if (const int made = open(file.c_str(), O_CREAT | O_EXCL | O_CLOEXEC, 0600); made >= 0) close(made);
  const std::string setup = std::string(
                                "PRAGMA busy_timeout = 2000; PRAGMA journal_mode = WAL; PRAGMA synchronous = "
                                "FULL; PRAGMA foreign_keys = ON;"
                                "BEGIN IMMEDIATE;") +
                            schema.text + "COMMIT";
  if (sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection_) != SQLITE_OK ||
      sqlite3_exec(connection_, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The connection owns the message, so it is copied before closing. The destructor does not run
    // when a constructor throws, hence the explicit Close.
    const std::string cause = sqlite3_errmsg(connection_);
    Close();
    throw Exception("Cannot open " + file + ": " + cause, "IOException");
  }
}

void Database::Close() {
  // SQLite refuses to close a connection that still has unfinalized statements.
  for (const auto& [text, statement] : statements_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

void Database::Fail() const { throw Exception(sqlite3_errmsg(connection_), "DatabaseException"); }

std::vector<Row> Database::Rows(Sql sql, Values values) {
  // The key is the literal's address, which stays valid for the whole run. A failed preparation
  // leaves null here and is tried again next time.
  sqlite3_stmt*& statement = statements_[sql.text];
  if (!statement && sqlite3_prepare_v2(connection_, sql.text, -1, &statement, nullptr) != SQLITE_OK) Fail();
  // Resets on a throw too, since a statement cannot be bound again until it is reset. A reset
  // keeps the old bindings, so each call must supply every parameter.
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetOnExit(statement, sqlite3_reset);

  int position = 0;
  for (const auto& value : values) {
    const auto* text = std::get_if<std::string_view>(&value);
    // An empty view may hold a null pointer, which SQLite would bind as NULL instead of an empty
    // string.
    const int bound = text ? sqlite3_bind_text(statement, ++position, text->empty() ? "" : text->data(),
                                               int(text->size()), SQLITE_TRANSIENT)
                           : sqlite3_bind_int64(statement, ++position, std::get<int64_t>(value));
    if (bound != SQLITE_OK) Fail();
  }

  std::vector<Row> rows;
  int step;
  while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // When two columns share a name, the first is kept.
      row.values_.try_emplace(sqlite3_column_name(statement, column), text ? text : "",
                              size_t(sqlite3_column_bytes(statement, column)));
    }
  }
  if (step != SQLITE_DONE) Fail();
  return rows;
}

std::optional<Row> Database::First(Sql sql, Values values) {
  // The statement still runs to its end, so a write that returns rows is completed.
  auto rows = Rows(sql, values);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

int Database::Run(Sql sql, Values values) {
  Rows(sql, values);
  // Means something only after INSERT, UPDATE or DELETE; other statements leave the previous count
  // standing.
  return sqlite3_changes(connection_);
}

}  // namespace Vorne::LocalBackend
