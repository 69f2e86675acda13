#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "commons/repositories/repository.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Zendra::Vantorra::Server {

/// The server's SQLite file, for one thread at a time. What is committed is on the disk. Every failure is a
/// `DataAccessException`.
class Database final : public ITransactionalRepository {
 public:
  using Parameters = std::initializer_list<std::variant<std::int64_t, std::string>>;

  /// Creates the file and its tables when they are missing.
  explicit Database(const std::filesystem::path& file);

  /// Answers the number of rows changed.
  int Execute(std::string_view sql, Parameters parameters = {});
  /// The first column of every row, as text.
  std::vector<std::string> Query(std::string_view sql, Parameters parameters = {});
  std::optional<std::string> QueryFirst(std::string_view sql, Parameters parameters = {});

  /// Transactions nest: an inner commit only hands its changes to the transaction around it.
  std::unique_ptr<IRepositoryTransaction> BeginTransaction() override;

 private:
  class Savepoint;

  void CreateTables();
  sqlite3_stmt* Prepare(std::string_view sql);
  void Check(int result) const;

  std::filesystem::path _file;
  std::shared_ptr<sqlite3> _connection;
  std::map<std::string, std::shared_ptr<sqlite3_stmt>, std::less<>> _statements;
  int _depth = 0;
};

}  // namespace Zendra::Vantorra::Server
