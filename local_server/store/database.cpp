#include "local_server/store/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <ranges>
#include <utility>

#include "commons/errors.h"
#include "commons/json/json.h"
#include "commons/system/files.h"
#include "local_server/store/sessions.h"

namespace Zendra::Vantorra::Server {
namespace {

// 1 kept each profile's device id as it came; 2 keeps its hash. Tokens were kept as hashes from the start.
constexpr const char* Version = "2";

// Times are in ticks. A record's `subject` is what it is searched by, besides its player.
constexpr const char* Tables = R"(
  CREATE TABLE records (
    position INTEGER PRIMARY KEY, kind TEXT NOT NULL, id TEXT NOT NULL, player TEXT NOT NULL, subject TEXT NOT NULL,
    json TEXT NOT NULL, UNIQUE (kind, id));
  CREATE INDEX records_of_player ON records (player, kind, subject);
  CREATE TABLE cache (
    scope TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL, expires INTEGER NOT NULL, PRIMARY KEY (scope, key));
  CREATE TABLE sessions (position INTEGER PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, player TEXT NOT NULL);
  CREATE TABLE blueprints (
    resource TEXT NOT NULL, id TEXT NOT NULL, hash TEXT NOT NULL, created INTEGER NOT NULL, changed INTEGER NOT NULL,
    PRIMARY KEY (resource, id));
)";

// The save holds what logs each player in, so its files and folders are for their owner alone.
constexpr auto PrivateFile = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

/// Creates the folder and any missing above it for their owner alone, and makes it so if it was there already,
/// whoever made it. A folder that everyone may add to, as the temporary one, is shared on purpose and left as it is.
void CreatePrivateFolder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> missing;
  std::error_code error;
  for (auto above = folder; above.has_relative_path() && !std::filesystem::exists(above, error);
       above = above.parent_path()) {
    missing.push_back(above);
  }
  // What cannot be created is reported when the save cannot be opened.
  for (const auto& each : std::views::reverse(missing)) ::mkdir(each.c_str(), 0700);
  struct stat seen{};
  if (::stat(folder.c_str(), &seen) == 0 && seen.st_uid == ::geteuid() && (seen.st_mode & S_ISVTX) == 0) {
    ::chmod(folder.c_str(), seen.st_mode & ~(S_IRWXG | S_IRWXO));
  }
}

/// Puts a copy of the file in its place, so that its other names keep what it was.
void CopyToItsOwn(const std::filesystem::path& file) {
  FileReplacement copy(file);
  TryReadFileInPieces(
      file, [&](std::string_view piece) { copy.Write(piece); }, std::numeric_limits<std::uintmax_t>::max());
  copy.Commit();
}

/// Keeps the hash of each profile's device id in place of the id.
void HashDeviceIds(Database& database) {
  for (const std::string& id : database.Query("SELECT id FROM records WHERE kind = 'PlayerProfile'")) {
    Json profile = ParseJson(database.QueryFirst("SELECT json FROM records WHERE id = ?", {id}).value_or("{}"));
    if (const auto device = profile.find("DeviceId"); device != profile.end() && device->is_string()) {
      *device = HashOfSecret(device->get_ref<const std::string&>());
      database.Execute("UPDATE records SET json = ? WHERE kind = 'PlayerProfile' AND id = ?", {DumpJson(profile), id});
    }
  }
}

}  // namespace

class Database::Savepoint final : public IRepositoryTransaction {
 public:
  explicit Savepoint(Database& database) : _database(database), _isOutermost(database._depth == 0) {
    // Taking the lock at once keeps a second server on the same file from acting on what we are about to change.
    _database.Execute(_isOutermost ? "BEGIN IMMEDIATE" : "SAVEPOINT nested");
    ++_database._depth;
  }
  ~Savepoint() override { Rollback(); }

  void Commit() override {
    if (!_isOpen) throw DataAccessException("The transaction is already finished.");
    _database.Execute(_isOutermost ? "COMMIT" : "RELEASE nested");
    Close();
  }

  void Rollback() override {
    if (!_isOpen) return;
    const auto run = [&](const char* sql) { return sqlite3_exec(_database._connection.get(), sql, {}, {}, {}); };
    // If a part cannot be undone, the whole must be.
    if (_isOutermost || run("ROLLBACK TO nested; RELEASE nested") != SQLITE_OK) run("ROLLBACK");
    Close();
  }

  Guid TransactionId() const override { return _id; }

 private:
  void Close() {
    _isOpen = false;
    --_database._depth;
  }

  Database& _database;
  const bool _isOutermost;
  bool _isOpen = true;
  Guid _id = Guid::NewGuid();
};

Database::Database(const std::filesystem::path& file) : _file(std::filesystem::absolute(file)) {
  std::error_code reportedByOpen;
  CreatePrivateFolder(_file.parent_path());
  // A pipe or a device in place of the save, or of a journal beside it, would stall the open or feed it without
  // end, and a link out of the folder would keep the save elsewhere. A file with another name may be anyone's, and
  // SQLite writes into each of them, so such a one is copied to a file of its own. The shared index is rebuilt from
  // the journal.
  if (const auto index = _file.string() + "-shm"; IsStrangeFile(index) || HasOtherNames(index)) {
    std::filesystem::remove(index, reportedByOpen);
  }
  for (const char* suffix : {"", "-wal", "-journal"}) {
    const std::filesystem::path file = _file.string() + suffix;
    if (IsStrangeFile(file)) {
      throw DataAccessException(
          fmt::format("{} is damaged. Restore it from a backup to keep its progress.", file.string()));
    }
    if (HasOtherNames(file)) CopyToItsOwn(file);
  }
  // SQLite gives its journals the mode of the save.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::permissions(_file.string() + suffix, PrivateFile, reportedByOpen);
  }
  if (const int created = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); created >= 0) {
    ::close(created);
  }
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(_file.c_str(), &connection);
  _connection.reset(connection, sqlite3_close);
  Check(result);
  sqlite3_busy_timeout(connection, 5000);
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = FULL");
  // Each change goes on into the file itself at once, so that the one file is the whole save, also after a crash.
  Execute("PRAGMA wal_autocheckpoint = 1");
  // What is replaced or deleted is overwritten, so that no earlier text lingers in the file's free space.
  Execute("PRAGMA secure_delete = ON");
  if (QueryFirst("PRAGMA quick_check") != "ok") Check(SQLITE_CORRUPT);
  CreateTables();
}

int Database::Execute(std::string_view sql, Parameters parameters) {
  Query(sql, parameters);
  return sqlite3_changes(_connection.get());
}

std::vector<std::string> Database::Query(std::string_view sql, Parameters parameters) {
  // After some errors, such as a full disk, SQLite rolls back by itself; what follows must not be stored on its own.
  if (_depth > 0 && sqlite3_get_autocommit(_connection.get())) throw DataAccessException("The transaction was lost.");

  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> statement(Prepare(sql), sqlite3_reset);
  for (int index = 1; const auto& parameter : parameters) {
    if (const auto* text = std::get_if<std::string>(&parameter)) {
      Check(sqlite3_bind_text64(statement.get(), index++, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    } else {
      Check(sqlite3_bind_int64(statement.get(), index++, std::get<std::int64_t>(parameter)));
    }
  }

  std::vector<std::string> rows;
  int result = SQLITE_OK;
  while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    rows.emplace_back(text ? text : "");
  }
  Check(result);
  return rows;
}

std::optional<std::string> Database::QueryFirst(std::string_view sql, Parameters parameters) {
  auto rows = Query(sql, parameters);
  return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::unique_ptr<IRepositoryTransaction> Database::BeginTransaction() { return std::make_unique<Savepoint>(*this); }

void Database::CreateTables() {
  auto transaction = BeginTransaction();
  const auto version = QueryFirst("PRAGMA user_version");
  if (version == Version) return transaction->Commit();
  if (version == "0") {
    Check(sqlite3_exec(_connection.get(), Tables, {}, {}, {}));
  } else if (version == "1") {
    HashDeviceIds(*this);
  } else {
    throw DataAccessException(fmt::format("{}: saved by another version of the server.", _file.string()));
  }
  Execute(fmt::format("PRAGMA user_version = {}", Version));
  transaction->Commit();
  transaction.reset();
  // The journal may still hold pages from before, beyond those that the change wrote.
  if (version != "0") Query("PRAGMA wal_checkpoint(TRUNCATE)");
}

sqlite3_stmt* Database::Prepare(std::string_view sql) {
  if (const auto found = _statements.find(sql); found != _statements.end()) return found->second.get();
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  _statements.emplace(sql, std::shared_ptr<sqlite3_stmt>(statement, sqlite3_finalize));
  return statement;
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
    throw DataAccessException(
        fmt::format("{} is damaged. Restore it from a backup to keep its progress.", _file.string()));
  }
  throw DataAccessException(fmt::format("{}: {}.", _file.string(), sqlite3_errmsg(_connection.get())));
}

}  // namespace Zendra::Vantorra::Server
