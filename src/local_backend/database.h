#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Vorne::LocalBackend {

class Row {
 public:
  // A null reads as "" or 0.
  const std::string& Text(std::string_view column) const;
  int64_t Integer(std::string_view column) const;

 private:
  friend class Database;
  std::map<std::string, std::string, std::less<>> values_;
};

// An SQLite connection. A statement is always a literal, and every value reaches it as a bound parameter.
class Database {
 public:
  struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
  };
  using Values = std::initializer_list<std::variant<int64_t, std::string_view>>;

  // Rolls back unless it was committed.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void Commit() { database_.Run("COMMIT"); }

   private:
    Database& database_;
  };

  // In memory when `file` is empty. Only its owner can read a new file.
  Database(const std::string& file, Sql schema);
  Database(const Database&) = delete;
  ~Database() { Close(); }

  std::vector<Row> Rows(Sql sql, Values values = {});
  std::optional<Row> First(Sql sql, Values values = {});
  // The number of rows changed.
  int Run(Sql sql, Values values = {});

 private:
  void Close();
  [[noreturn]] void Fail() const;

  sqlite3* connection_ = nullptr;
  std::map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace Vorne::LocalBackend
