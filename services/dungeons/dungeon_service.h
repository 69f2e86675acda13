#pragma once

#include <memory>
#include <string>

#include "rules/loot/loot_table.h"
#include "services/dungeons/dungeon_finished_repository.h"
#include "services/dungeons/entry_requirement_validators.h"
#include "services/service_base.h"

namespace Zendra::Vantorra::Game {

class ILevelStateAnalytics;
class TeamService;

/// The dungeons, what the player has won in them, and whether the team may enter.
class DungeonService final : public ServiceBase<Dungeon, std::string, DungeonModel> {
 public:
  DungeonService(ApiGatewayClient& gateway, IPlayerProfileService& profileService,
                 ILevelStateAnalytics& levelAnalytics);

  const DungeonCompositeEntryRequirementsValidator& EntryRequirementsValidator() const { return _validator; }
  DungeonFinishedRepository& FinishedRepository() { return _finished; }

  /// Judges the player's first team against every dungeon. It is done when it returns.
  Task<> ValidateRequirementsAsync(const TeamService& teamService);
  std::shared_ptr<EntryRequirementsModel> CreateEntryRequirementModels(const Dungeon& dungeon) const;

  /// Blocks on the server. Both lists of the answer are present; the caller applies and shows them.
  LootResults QuickLoot(const std::string& dungeonId);
  /// Fetches the dungeon's record after a win, and blocks for it. On a worker, the model changes a moment later on
  /// the main thread, before anything that awaits the worker goes on.
  void AddFinishedDungeon(const std::string& dungeonId);

 private:
  Task<> FillCacheAsync(Task<Blueprints> blueprints) override;

  ApiGatewayClient& _gateway;
  ILevelStateAnalytics& _levelAnalytics;
  DungeonCompositeEntryRequirementsValidator _validator;
  DungeonFinishedRepository _finished;
};

}  // namespace Zendra::Vantorra::Game
