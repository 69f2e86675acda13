/*
 * Runs each piece of work under a lock, at a fixed time and in a database transaction. Log-in and
 * rename open no such frame themselves, so their callers enter them through `Transact`.
 */
#include "local_server/realm.h"

#include <regex>
#include <utility>

#include "commons/errors.h"
#include "rules/players/player_name_builder.h"

namespace Zendra::Vantorra::Server {
namespace {

// Sets the time for as long as it lives. A copy would reset it early, so there is none.
class FixedMoment {
 public:
  explicit FixedMoment(DateTime now) { DateTimeProvider::SetUtcNow(now); }
  FixedMoment(const FixedMoment&) = delete;
  ~FixedMoment() { DateTimeProvider::Reset(); }
};

}  // namespace

Realm::Realm(const std::filesystem::path& recordsFolder, const std::filesystem::path& databaseFile,
             std::function<DateTime()> clock, ISeedGenerator& seeds)
    : _clock(std::move(clock)),
      _seeds(seeds),
      _database(databaseFile),
      Blueprints(recordsFolder, _database, _clock()) {}

Realm::~Realm() = default;

void Realm::Transact(const std::function<void()>& work) {
  // The mutex is not recursive, so `work` must not call `Transact` again. When `work` throws, the
  // commit is skipped and the locals unwind in reverse: rollback, clock reset, unlock.
  const std::lock_guard lock(_mutex);
  const FixedMoment moment(_clock());
  const auto transaction = _database.BeginTransaction();
  work();
  transaction->Commit();
}

PlayerProfile Realm::LogIn(const std::string& deviceAccountId) {
  return PlayerProfileLoader(Store.Profiles, ProfileFactory)
      .Load(deviceAccountId, AsGuid(deviceAccountId).ToString(), Guid::NewGuid().ToString());
}

PlayerProfile Realm::Rename(const Guid& playerId, const std::string& name) {
  if (!std::regex_match(name, std::regex(PlayerNameBuilder::NameValidationRegex))) {
    throw ArgumentException("A name is 3 to 30 letters, digits and blanks.", "name");
  }
  PlayerProfile profile = *GetNonNull(Store.Profiles, playerId);
  profile.Name = name;
  return Store.Profiles.Update(profile);
}

}  // namespace Zendra::Vantorra::Server
