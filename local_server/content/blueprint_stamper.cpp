/*
 * Keeps a hash and two dates in the `blueprints` table for each record of a resource. The
 * constructor reads the ids already known and their latest change; each stamp then strikes its id
 * off that list, and finishing replaces the hash of the ids left over.
 */
#include "local_server/content/blueprint_stamper.h"

#include <algorithm>
#include <utility>

#include "commons/hashing.h"
#include "commons/text.h"

namespace Zendra::Vantorra::Server {

BlueprintStamper::BlueprintStamper(Database& database, std::string resource, DateTime now)
    : _database(database),
      _resource(std::move(resource)),
      _unseenIds(database.Query("SELECT id FROM blueprints WHERE resource = ? AND hash != ''", {_resource})) {
  const DateTime latest = QueryTime("SELECT max(changed) FROM blueprints WHERE resource = ?", {_resource});
  // Cut to the whole second, yet past every earlier change: at 12:00:05.7, with a latest change of
  // 12:00:09, records are dated 12:00:10.
  _changeTime = std::max(now - TimeSpan::FromTicks(now.Ticks() % TimeSpan::TicksPerSecond), latest.AddSeconds(1));
}

BlueprintStamper::Dates BlueprintStamper::Stamp(const std::string& id, std::string_view content) {
  std::erase(_unseenIds, id);
  // A new row gets one time for both dates. If the row exists, `created` stays, and an equal hash
  // leaves `changed` alone too.
  _database.Execute(
      "INSERT INTO blueprints VALUES (?1, ?2, ?3, ?4, ?4) "
      "ON CONFLICT DO UPDATE SET hash = ?3, changed = ?4 WHERE hash != ?3",
      {_resource, id, HashStrategy::Sha256().HashToHex(content), _changeTime.Ticks()});
  const DateTime created = QueryTime("SELECT created FROM blueprints WHERE resource = ? AND id = ?", {_resource, id});
  const DateTime changed = QueryTime("SELECT changed FROM blueprints WHERE resource = ? AND id = ?", {_resource, id});
  return {created, changed == created ? std::nullopt : std::optional(changed)};
}

void BlueprintStamper::Finish() {
  for (const std::string& id : _unseenIds) {
    _database.Execute("UPDATE blueprints SET hash = '' WHERE resource = ? AND id = ?", {_resource, id});
  }
}

DateTime BlueprintStamper::QueryTime(std::string_view sql, Database::Parameters parameters) {
  const auto ticks = TryParseNumber<std::int64_t>(_database.QueryFirst(sql, parameters).value_or(""));
  return DateTime::FromTicks(ticks.value_or(0));
}

}  // namespace Zendra::Vantorra::Server
