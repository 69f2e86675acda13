/*
 * Holds the SQL beneath `RecordTable`, which turns items into rows and back. All kinds share the
 * `records` table, so the statements name `_kind` to stay among their own rows, and `position`
 * gives the order in which rows are listed and trimmed.
 */
#include "local_server/store/record_table.h"

#include <fmt/format.h>

#include "commons/errors.h"

namespace Zendra::Vantorra::Server {

std::optional<std::string> RecordRows::Get(const Guid& id) {
  return _database.QueryFirst("SELECT json FROM records WHERE kind = ? AND id = ?", {_kind, id.ToString()});
}

std::vector<std::string> RecordRows::Find(const Guid& playerId, const std::string& subject) {
  return _database.Query(
      "SELECT json FROM records WHERE player = ?1 AND kind = ?2 AND (?3 = '' OR subject = ?3) ORDER BY position",
      {playerId.ToString(), _kind, subject});
}

void RecordRows::Insert(const Row& row) {
  _database.Execute("INSERT INTO records (kind, id, player, subject, json) VALUES (?, ?, ?, ?, ?)",
                    {_kind, row.Id.ToString(), row.PlayerId.ToString(), row.Subject, row.Json});
}

void RecordRows::Replace(const Row& row) {
  if (_database.Execute("UPDATE records SET player = ?, subject = ?, json = ? WHERE kind = ? AND id = ?",
                        {row.PlayerId.ToString(), row.Subject, row.Json, _kind, row.Id.ToString()}) == 0) {
    // No row changed means that the id is unknown for this kind. An update never creates a record.
    throw DataAccessException(fmt::format("Cannot update {} with id '{}'.", _kind, row.Id));
  }
}

void RecordRows::Delete(const Guid& id) {
  _database.Execute("DELETE FROM records WHERE kind = ? AND id = ?", {_kind, id.ToString()});
}

// SQLite takes an OFFSET only after a LIMIT, and -1 means no limit. With positions 1 to 5 and a
// count of 3, the newest three are skipped and 2 and 1 are deleted.
void RecordRows::KeepNewest(const Guid& playerId, int count) {
  _database.Execute(
      "DELETE FROM records WHERE position IN "
      "(SELECT position FROM records WHERE player = ? AND kind = ? ORDER BY position DESC LIMIT -1 OFFSET ?)",
      {playerId.ToString(), _kind, count});
}

}  // namespace Zendra::Vantorra::Server
