#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat_engine/combat_context.h"
#include "combat_engine/state/combat_state.h"
#include "commons/math/random.h"
#include "commons/repositories/repository.h"

// The ids made here derive from blueprint ids by fixed texts, so that the server gives every object the same id.

namespace Zendra::Vantorra {
class IReadOnlyPlayerTeamRepository;
}

namespace Zendra::Vantorra::Combat {

/// The records that a `CombatContext` names.
struct LoadedCombatContext {
  Shared<Vantorra::Dungeon> Dungeon;
  std::vector<Combatant> Players;
  std::optional<std::int32_t> Seed;
};

class CombatContextLoader {
 public:
  CombatContextLoader(IReadOnlyRepository<Dungeon, std::string>& dungeonRepository,
                      IReadOnlyPlayerTeamRepository& teamRepository)
      : _dungeonRepository(dungeonRepository), _teamRepository(teamRepository) {}

  LoadedCombatContext Load(const CombatContext& context) const;

 private:
  IReadOnlyRepository<Dungeon, std::string>& _dungeonRepository;
  IReadOnlyPlayerTeamRepository& _teamRepository;
};

/// Makes the enemies of a wave, leaving out those whose character is unknown.
class NpcCombatantFactory {
 public:
  explicit NpcCombatantFactory(IReadOnlyRepository<Character>& characterRepository)
      : _characterRepository(characterRepository) {}

  std::vector<Combatant> Create(const Wave& wave) const;
  /// Enemies start without a shield, whatever their base stats say.
  static Stats CalculateStats(const Character& character, int level);

 private:
  IReadOnlyRepository<Character>& _characterRepository;
};

/// Gives a hero or an enemy its stats and abilities for a battle, leaving out unknown abilities.
class CombatantStateFactory {
 public:
  CombatantStateFactory(IReadOnlyRepository<Character>& characterRepository,
                        IReadOnlyRepository<Ability>& abilityRepository)
      : _characterRepository(characterRepository), _abilityRepository(abilityRepository) {}

  std::shared_ptr<CombatantState> Create(const Combatant& combatant, CombatantType type) const;

 private:
  std::optional<AbilityState> CreateAbility(const Guid& abilityId, const Combatant& combatant) const;
  std::vector<AbilityState> CreateAbilities(const std::vector<Guid>& abilityIds, const Combatant& combatant) const;

  IReadOnlyRepository<Character>& _characterRepository;
  IReadOnlyRepository<Ability>& _abilityRepository;
};

class TeamStateFactory {
 public:
  explicit TeamStateFactory(CombatantStateFactory combatantStateFactory)
      : _combatantStateFactory(combatantStateFactory) {}

  TeamState Create(const std::vector<Combatant>& combatants, CombatantType type) const;

 private:
  CombatantStateFactory _combatantStateFactory;
};

/// Builds the state that a battle starts in. It is cheap to copy; the repositories must outlive it.
class CombatStateFactory {
 public:
  CombatStateFactory(IReadOnlyPlayerTeamRepository& teamRepository,
                     IReadOnlyRepository<Dungeon, std::string>& dungeonRepository,
                     IReadOnlyRepository<Character>& characterRepository,
                     IReadOnlyRepository<Ability>& abilityRepository,
                     IRandomFactory& randomFactory = MT64RandomFactory::Instance());
  CombatStateFactory(CombatContextLoader combatContextLoader, NpcCombatantFactory npcFactory,
                     TeamStateFactory teamFactory, IRandomFactory& randomFactory = MT64RandomFactory::Instance());

  std::shared_ptr<CombatState> Create(const CombatContext& context) const;
  /// For heroes that are not read from their team, such as those a server remembered at the battle's start.
  std::shared_ptr<CombatState> Create(const LoadedCombatContext& loaded) const;

 private:
  std::unique_ptr<DungeonState> CreateDungeon(const Dungeon& dungeon) const;

  NpcCombatantFactory _npcFactory;
  IRandomFactory& _randomFactory;
  CombatContextLoader _combatContextLoader;
  TeamStateFactory _teamFactory;
};

/// Connects the stat and effect reports of every combatant to the events of the state's manager.
class StateEventsInitializer {
 public:
  static void SetEvents(CombatState& state);
  /// Parts the state from its manager, which it may outlive.
  static void Detach(CombatState& state);
};

}  // namespace Zendra::Vantorra::Combat
