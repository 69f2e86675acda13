/*
 * Joins the dungeon blueprints with the player's wins from the server and with their entry
 * conditions. FillCacheAsync builds the models and fills the repository of finished records.
 * ValidateRequirementsAsync then marks the conditions against the team, and AddFinishedDungeon
 * brings one model and the repository up to date after a win.
 */
#include "services/dungeons/dungeon_service.h"

#include "commons/guards.h"
#include "rules/requirements/entry_rules.h"
#include "services/analytics/analytics_loggers.h"
#include "services/characters/team_service.h"
#include "services/gateway/api_gateway_client.h"

namespace Zendra::Vantorra::Game {

// The validator stores the reference to this service but does not call it during construction,
// when _finished does not exist yet.
DungeonService::DungeonService(ApiGatewayClient& gateway, IPlayerProfileService& profileService,
                               ILevelStateAnalytics& levelAnalytics)
    : ServiceBase(gateway.Blueprints().DungeonRepository()),
      _gateway(gateway),
      _levelAnalytics(levelAnalytics),
      _validator(*this, profileService) {}

Task<> DungeonService::ValidateRequirementsAsync(const TeamService& teamService) {
  // Without a team nothing is judged, and the earlier verdicts stand.
  if (const auto team = teamService.GetPlayerTeam()) {
    for (const auto& dungeon : GetAll()) _validator.ValidateRequirements(*dungeon, team->Characters());
  }
  return {};
}

std::shared_ptr<EntryRequirementsModel> DungeonService::CreateEntryRequirementModels(const Dungeon& dungeon) const {
  auto& repository = _gateway.Blueprints().EntryRequirementsRepository();
  // A dungeon without requirements gets the default model, which counts as fulfilled, so it can be
  // entered before any validation.
  const auto requirements = dungeon.Requirements ? GetEntryRequirements(repository, dungeon) : std::nullopt;
  return requirements ? EntryRequirementsModelFactory::Create(*requirements)
                      : std::make_shared<EntryRequirementsModel>();
}

LootResults DungeonService::QuickLoot(const std::string& dungeonId) {
  if (dungeonId.empty()) throw ArgumentNullException("dungeonId");
  LootResults loot = _gateway.DungeonClient().Resolve(dungeonId);
  VerifyNotNull(loot.Rewards, "Rewards");
  VerifyNotNull(loot.AffectedResources, "AffectedResources");
  // Comes after both checks, so that only a complete answer is logged as a win.
  _levelAnalytics.LogLevelFinished(/*autoEnabled=*/true, LevelStateEventOutCome::Win, std::nullopt);
  return loot;
}

void DungeonService::AddFinishedDungeon(const std::string& dungeonId) {
  const auto record = FindRecord(_gateway.DungeonClient().GetAllFinished(), &DungeonFinished::DungeonId, dungeonId);
  // Captures the id and the record by value, because a posted call can run after this method has
  // returned.
  const auto store = [this, dungeonId, record] {
    const auto dungeon = CreateOrGet(dungeonId);
    if (record) _finished.Update(*record);
    if (record != dungeon->DungeonFinished()) dungeon->SetDungeonFinished(record);
  };
  if (Engine::IsMainThread()) {
    store();
  } else {
    PostToMainThread(store);
  }
}

Task<> DungeonService::FillCacheAsync(Task<Blueprints> blueprints) {
  // Both reads start before the await, so they can overlap with the loading of the blueprints. The
  // result of the second is dropped; it is there to finish before CreateEntryRequirementModels
  // uses that repository.
  const auto request = RunOnWorker([this] { return _gateway.DungeonClient().GetAllFinished(); });
  const auto requirementsRead = RunOnWorker([this] { _gateway.Blueprints().EntryRequirementsRepository().GetAll(); });
  co_await WhenAll({WithoutValue(blueprints), WithoutValue(request), requirementsRead});

  const auto finished = request.Result();
  // All are built before any is stored, since a dungeon may name requirements that do not exist.
  const Models models = Select(blueprints.Result(), [&](const Shared<Dungeon>& dungeon) {
    return std::make_shared<DungeonModel>(dungeon->Id, dungeon,
                                          FindRecord(finished, &DungeonFinished::DungeonId, dungeon->Id),
                                          CreateEntryRequirementModels(*dungeon));
  });
  for (const auto& model : models) {
    Store(model);
    if (model->HasBeenPlayed()) _finished.Update(*model->DungeonFinished());
  }
}

}  // namespace Zendra::Vantorra::Game
