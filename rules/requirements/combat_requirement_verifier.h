/*
 * Declares the checks that run before a battle. DungeonRequirementsDispatcher answers with a list
 * of errors and leaves the reaction to its caller; CombatRequirementVerifier calls it, adds the
 * island's unlock errors and turns a non-empty list into an exception. The verifier holds the
 * repositories and both dispatchers by reference, so they must outlive it.
 */
#pragma once

#include <string>
#include <utility>

#include "rules/requirements/requirement_validators.h"
#include "rules/requirements/unlock_window.h"

namespace Zendra::Vantorra {

/// Checks a team against a dungeon's entry requirements.
class DungeonRequirementsDispatcher {
 public:
  // Takes the validators by value and moves them into the composite, while the two repositories
  // stay references.
  DungeonRequirementsDispatcher(RequirementValidators validators, IPlayerCombatantRepository& combatants,
                                IReadOnlyEntryRequirementsRepository& entryRequirements)
      : _validator(std::move(validators)), _combatants(combatants), _entryRequirements(entryRequirements) {}

  // An empty list means that no entry rule failed, which includes dungeons that have no entry
  // requirements.
  ValidationErrors Verify(const Dungeon& dungeon, const PlayerTeam& team, const PlayerProfile& player) const;

 private:
  CompositeRequirementValidator _validator;
  IPlayerCombatantRepository& _combatants;
  IReadOnlyEntryRequirementsRepository& _entryRequirements;
};

/// The whole check before a battle starts.
class CombatRequirementVerifier {
 public:
  CombatRequirementVerifier(IReadOnlyDungeonRepository& dungeons, IPlayerProfileRepository& profiles,
                            IReadOnlyPlayerTeamRepository& teams, IReadOnlyIslandRepository& islands,
                            const UnlockRequirementsDispatcher& unlockRequirements,
                            const DungeonRequirementsDispatcher& dungeonRequirements)
      : _dungeons(dungeons),
        _profiles(profiles),
        _teams(teams),
        _islands(islands),
        _unlockRequirements(unlockRequirements),
        _dungeonRequirements(dungeonRequirements) {}

  /// Raises a `ForbiddenException` that lists every failed rule.
  void Verify(const std::string& dungeonId, const Guid& playerTeamId, const Guid& playerId) const;

 private:
  IReadOnlyDungeonRepository& _dungeons;
  IPlayerProfileRepository& _profiles;
  IReadOnlyPlayerTeamRepository& _teams;
  IReadOnlyIslandRepository& _islands;
  const UnlockRequirementsDispatcher& _unlockRequirements;
  const DungeonRequirementsDispatcher& _dungeonRequirements;
};

}  // namespace Zendra::Vantorra
