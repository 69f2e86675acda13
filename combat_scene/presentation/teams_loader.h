#pragma once

#include <memory>
#include <vector>

#include "combat_engine/state/combatant_state.h"
#include "combat_scene/environment/dungeon_settings.h"
#include "commons/event.h"
#include "platform/container/injected.h"

namespace Zendra::Vantorra::Game {
struct GlobalStateService;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class ActionGate;
class CharacterPresentation;
class CombatTargets;

/// Puts combatants on the stage, and keeps each one's presentation in its metadata.
class CombatPresentationTeamsLoaderBase {
 public:
  using Presentations = std::vector<std::shared_ptr<CharacterPresentation>>;

  explicit CombatPresentationTeamsLoaderBase(Ref<DungeonSettings> dungeonSettings)
      : _dungeonSettings(std::move(dungeonSettings)) {}
  virtual ~CombatPresentationTeamsLoaderBase() = default;

  /// The largest hero stands at the back. The global state learns who they are.
  Presentations LoadPlayers(const CombatantList& players);
  Presentations LoadEnemies(const CombatantList& npcs);
  Presentations LoadAll(const CombatantList& players, const CombatantList& npcs);

 protected:
  virtual std::shared_ptr<CharacterPresentation> CreateCharacterPresentation(Ref<SceneObject> spawn, bool isPlayerTeam,
                                                                             CombatantState& combatant);

 private:
  Presentations LoadTeam(const CombatantList& combatants, const Places& spawns, bool isPlayerTeam);
  static void SetPlayerTeamFormationBySize(Presentations presentations, Places spawns);

  Injected<GlobalStateService> _globalState;
  Ref<DungeonSettings> _dungeonSettings;
};

/// In a live battle, a tap on a model offers it as a target and a hold opens its details.
class CombatPresentationTeamsLoader final : public CombatPresentationTeamsLoaderBase {
 public:
  CombatPresentationTeamsLoader(Ref<DungeonSettings> dungeonSettings, CombatTargets& targets)
      : CombatPresentationTeamsLoaderBase(std::move(dungeonSettings)), _targets(targets) {}

  /// The models no longer answer.
  void Terminate() { _touches.Clear(); }

 private:
  std::shared_ptr<CharacterPresentation> CreateCharacterPresentation(Ref<SceneObject> spawn, bool isPlayerTeam,
                                                                     CombatantState& combatant) override;

  Injected<ActionGate> _gate;
  CombatTargets& _targets;
  Subscriptions _touches;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
