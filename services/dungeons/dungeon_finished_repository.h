#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra::Game {

/// The client's copy of the finished dungeons, for the unlock rules to search. Those read only the time of the first
/// win, so a stored record is never changed.
class DungeonFinishedRepository final : public IDungeonFinishedRepository {
 public:
  using IDungeonFinishedRepository::Delete;
  using IDungeonFinishedRepository::DeleteRange;

  Shared<DungeonFinished> Get(const Guid& id) override;
  std::vector<Shared<DungeonFinished>> GetRange(const std::vector<Guid>& ids) override;
  std::vector<Shared<DungeonFinished>> GetByCriteria(const PlayerDungeonCriteria& criteria) override;
  std::optional<DateTime> GetFinishedTime(const std::string& dungeonId, const Guid& playerId) override;

  DungeonFinished Create(const DungeonFinished& item) override;
  std::vector<DungeonFinished> CreateRange(const std::vector<DungeonFinished>& items) override;
  /// Adds a record that is new.
  DungeonFinished Update(const DungeonFinished& item) override;
  std::vector<DungeonFinished> UpdateRange(const std::vector<DungeonFinished>& items) override;
  void Delete(const Guid& id) override;
  void DeleteRange(const std::vector<Guid>& ids) override;
  /// Only the server records a win.
  void SetFinished(const std::string&, const Guid&, int) override {}

 private:
  std::vector<Shared<DungeonFinished>> _records;
};

}  // namespace Zendra::Vantorra::Game
