/*
 * Creates a presentation for each combatant, places it at a spawn point and records it in the
 * combatant's metadata. Players and enemies share `LoadTeam`, which calls the virtual
 * `CreateCharacterPresentation`; players are then rearranged by size and entered in the global
 * state. The live battle's loader extends that creation step with reactions to touches, which last
 * until it is terminated.
 */
#include "combat_scene/presentation/teams_loader.h"

#include <fmt/format.h>
#include <algorithm>

#include "combat_scene/model/action_gate.h"
#include "combat_scene/model/combat_targets.h"
#include "combat_scene/presentation/character_presentation.h"
#include "commons/collections/lists.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

auto CombatPresentationTeamsLoaderBase::LoadPlayers(const CombatantList& players) -> Presentations {
  const Places& spawns = _dungeonSettings->PlayerSpawnPoints.SpawnPoints;
  Presentations presentations = LoadTeam(players, spawns, true);
  // Has to follow the loading, since sizes are read from the loaded models.
  SetPlayerTeamFormationBySize(presentations, spawns);
  // `shared_from_this` throws unless a `shared_ptr` already owns the combatant.
  _globalState->PlayerCombatants = Select(players, [](CombatantState* player) { return player->shared_from_this(); });
  return presentations;
}

auto CombatPresentationTeamsLoaderBase::LoadEnemies(const CombatantList& npcs) -> Presentations {
  return LoadTeam(npcs, _dungeonSettings->EnemySpawnPoints.SpawnPoints, false);
}

auto CombatPresentationTeamsLoaderBase::LoadAll(const CombatantList& players, const CombatantList& npcs)
    -> Presentations {
  Presentations all = LoadPlayers(players);
  std::ranges::copy(LoadEnemies(npcs), std::back_inserter(all));
  return all;
}

auto CombatPresentationTeamsLoaderBase::LoadTeam(const CombatantList& combatants, const Places& spawns,
                                                 bool isPlayerTeam) -> Presentations {
  // Checked before the first model is made, so a team of 5 on 4 points fails without leaving part
  // of that team on the stage.
  if (combatants.size() > spawns.size()) {
    throw InvalidOperationException(
        fmt::format("The stage has {} spawn points for a team of {}.", spawns.size(), combatants.size()));
  }
  Presentations presentations;
  for (std::size_t i = 0; i < combatants.size(); ++i) {
    presentations.push_back(CreateCharacterPresentation(spawns[i], isPlayerTeam, *combatants[i]));
    SetPresentation(*combatants[i], presentations.back());
  }
  return presentations;
}

std::shared_ptr<CharacterPresentation> CombatPresentationTeamsLoaderBase::CreateCharacterPresentation(
    Ref<SceneObject> spawn, bool isPlayerTeam, CombatantState& combatant) {
  auto presentation = std::make_shared<CharacterPresentation>();
  // Comes first, since the calls below need the model and the bar it creates.
  presentation->Load(combatant.Character().AssetId);
  presentation->SetParent(std::move(spawn));
  presentation->SetRotation(true, isPlayerTeam);
  presentation->SetColor(combatant.Combatant().Color);
  presentation->SetMaxHealth(combatant.CurrentStats().InitialStats().Health.ToDouble(), false);
  presentation->ShowHealthBar();
  if (isPlayerTeam) presentation->SetCameraRigBlender();
  return presentation;
}

// Takes both lists by value, so sorting changes neither the settings nor the order that
// `LoadPlayers` returns. Sizes 1, 3 and 2 on points at x 0, 4 and 2 put size 3 at 4, size 2 at 2
// and size 1 at 0. Equal sizes keep their team order, and with fewer heroes than points, those
// with the lowest x stay empty.
void CombatPresentationTeamsLoaderBase::SetPlayerTeamFormationBySize(Presentations presentations, Places spawns) {
  std::ranges::stable_sort(spawns, std::greater(), [](const auto& spawn) { return spawn->Position().x; });
  std::ranges::stable_sort(presentations, std::greater(), &CharacterPresentation::GetSize);
  for (std::size_t i = 0; i < presentations.size(); ++i) {
    presentations[i]->SetParent(spawns[i]);
    presentations[i]->SetRotation(true, true);
  }
}

std::shared_ptr<CharacterPresentation> CombatPresentationTeamsLoader::CreateCharacterPresentation(
    Ref<SceneObject> spawn, bool isPlayerTeam, CombatantState& combatant) {
  auto presentation =
      CombatPresentationTeamsLoaderBase::CreateCharacterPresentation(std::move(spawn), isPlayerTeam, combatant);
  // The handlers hold this loader and the combatant by reference, so both must outlive the
  // subscriptions. Each touch goes through the gate, which keeps targets and details from changing
  // in the middle of an action.
  _touches += presentation->Selected.Subscribe([this, &combatant](CharacterPresentation&) {
    _gate->WhenIdle([this, &combatant] { _targets.TrySet(combatant); });
  });
  _touches += presentation->OnHold.Subscribe([this, &combatant](CharacterPresentation& held) {
    _gate->WhenIdle([&held, &combatant] { held.ShowDetails(combatant); });
  });
  return presentation;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
