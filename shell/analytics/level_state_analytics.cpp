/*
 * Reports the start and the finish of a level. Both events come from one factory, which reads the
 * selected island and dungeon, the team and the battle preferences at the moment of the call. The
 * selection must therefore be in place before the start is logged, and still be there when the
 * finish is.
 */
#include "shell/analytics/level_state_analytics.h"

#include <fmt/ranges.h>

#include "commons/guards.h"
#include "services/analytics/analytics_adapter.h"
#include "services/characters/team_service.h"
#include "services/dungeons/dungeon_service.h"
#include "services/islands/island_service.h"
#include "services/state/combat_settings.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game {

LevelStateEvent LevelStateEventFactory::Create(bool autoEnabled, LevelStateEventOutCome levelOutCome,
                                               std::optional<int> heroSurvived) const {
  const auto& speed = _globalState->CombatSpeedModel;
  // An empty optional compares as less than any number, so `heroSurvived >= 0` fails for an absent
  // count as well as for a negative one: -1 goes out as absent, 0 stays 0.
  return {.LevelType = LevelType(),
          .LevelId = LevelId(),
          .QuickPlay = IsAutoPlaying(),
          .AutoEnabled = autoEnabled,
          .TeamInfo = TeamInfo(),
          .LevelOutCome = levelOutCome,
          .HeroSurvived = heroSurvived >= 0 ? heroSurvived : std::nullopt,
          .CombatSpeed = speed ? static_cast<int>(speed->Speed()) : 0};
}

std::string LevelStateEventFactory::LevelId() const { return _globalState->CurrentDungeonId; }

std::string LevelStateEventFactory::LevelType() const {
  // A copy, so that falling back to the dungeon's island leaves the shared selection unchanged.
  std::string islandId = _globalState->CurrentIslandId;
  // A battle that was chosen on the labyrinth's map need not have an island selected.
  if (islandId.empty()) islandId = _dungeonService->CreateOrGet(LevelId())->Blueprint().IslandId;
  const auto island = _islandService->CreateOrGet(islandId);
  // A type without a name throws here, and no event is logged.
  return VerifyNotEmpty(EnumName(island->Blueprint().Type), "levelType");
}

std::optional<bool> LevelStateEventFactory::IsAutoPlaying() const {
  const auto& model = _globalState->AutoCombatModel;
  // Absent is kept apart from false: without a model there is no choice to report yet.
  if (!model) return std::nullopt;
  return model->InputMode() == PlayerInputMode::Auto;
}

std::string LevelStateEventFactory::TeamInfo() const {
  const auto team = _teamService->GetPlayerTeam();
  // Without a team the text is empty, and the event is still logged.
  if (!team) return {};
  // Empty places are skipped, so "knight", nobody, "mage" gives "knight;mage" and the text does
  // not show who stood where.
  const auto assetIds =
      Select(WithoutAbsent(team->Characters()), [](const auto& hero) { return hero->Blueprint().AssetId; });
  return fmt::to_string(fmt::join(assetIds, ";"));
}

void LevelStateAnalytics::LogLevelStarted(bool autoEnabled) {
  // Outcome and survivors are unknown at the start, hence `None` and no count.
  _adapter.LogEvent("LevelStarted", _factory.Create(autoEnabled, LevelStateEventOutCome::None, std::nullopt));
}

void LevelStateAnalytics::LogLevelFinished(bool autoEnabled, LevelStateEventOutCome levelOutCome,
                                           std::optional<int> heroSurvived) {
  _adapter.LogEvent("LevelFinished", _factory.Create(autoEnabled, levelOutCome, heroSurvived));
}

}  // namespace Zendra::Vantorra::Game
