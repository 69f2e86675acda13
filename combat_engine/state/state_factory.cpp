/*
 * Builds the starting state of a battle from stored records and connects it to the manager that
 * reports its changes. The loader reads the dungeon and the heroes, enemies are worked out from
 * each wave's blueprint, and both kinds then pass through the same team and combatant factories.
 * Waves are put in order and checked before the state exists, so a dungeon without a usable last
 * wave fails during building. Connecting is a separate step afterwards: the state must have its
 * manager by then, and must be detached before that manager goes away.
 */
#include "combat_engine/state/state_factory.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "combat_engine/combat_manager.h"
#include "commons/errors.h"
#include "commons/guards.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra::Combat {
namespace {

/// From the text "first:second", hashed: a GUID followed by more never reads as a GUID. Built by hand, as a battle's
/// set-up derives many of these.
Guid DeriveId(const Guid& first, std::string_view second) {
  std::string text = first.ToString();
  text += ':';
  text += second;
  return Guid::Hash(text);
}

/// A hero has only those of its character's active abilities that it holds a level in. An enemy has them all.
std::vector<Guid> GetAbilityIds(const Character& character, const Combatant& combatant) {
  // NpcCombatantFactory fills in no ability levels, and an empty table skips the filter below.
  std::vector<Guid> ids = character.ActiveAbilityIds;
  if (!combatant.AbilityLevels.empty()) {
    std::erase_if(ids, [&](const Guid& id) { return !combatant.AbilityLevels.ContainsKey(id); });
  }
  return ids;
}

// Heroes come first, then the enemies of every wave and not just the current one, so a single pass
// also covers waves that have yet to start.
template <class Visitor>
void ForEachCombatant(CombatState& state, Visitor visit) {
  for (CombatantState* hero : state.Players().Combatants()) visit(*hero);
  for (const auto& wave : state.Dungeon().AllWaves()) {
    for (CombatantState* enemy : wave->Npcs().Combatants()) visit(*enemy);
  }
}

}  // namespace

LoadedCombatContext CombatContextLoader::Load(const CombatContext& context) const {
  // Both ids are checked before a repository is asked, and the dungeon only after both have been
  // read.
  const std::string& dungeonId = *VerifyNotNull(context.DungeonId, "DungeonId");
  VerifyNotEmpty(context.PlayerTeamId, "PlayerTeamId");

  Shared<Dungeon> dungeon = _dungeonRepository.Get(dungeonId);
  const std::vector<PlayerCombatant> players = _teamRepository.GetCombatants(context.PlayerTeamId);
  VerifyNotNull(dungeon, "dungeon");
  VerifyNotNull(dungeon->Waves, "Waves");
  return {std::move(dungeon), {players.begin(), players.end()}, context.Seed};
}

std::vector<Combatant> NpcCombatantFactory::Create(const Wave& wave) const {
  std::vector<Combatant> npcs;
  for (const Enemy& enemy : wave.Enemies) {
    const Shared<Character> character = _characterRepository.Get(enemy.NpcId);
    if (!character) continue;
    const CharacterColor color = enemy.Color.value_or(CharacterColor::None);

    Combatant npc;
    // The number counts the enemies made so far, not the place in the blueprint: if the second of
    // three is unknown, the others get 0 and 1. Two equal enemies in a wave still get different
    // ids.
    npc.Id = DeriveId(wave.Id, std::to_string(npcs.size()));
    npc.CharacterId = character->Id;
    // A missing color and an explicit None both mean the character's own color.
    npc.Color = color == CharacterColor::None ? character->BaseColor : color;
    npc.Stats = CalculateStats(*character, enemy.NpcLevel);
    npc.Level = enemy.NpcLevel;
    npcs.push_back(std::move(npc));
  }
  return npcs;
}

Stats NpcCombatantFactory::CalculateStats(const Character& character, int level) {
  // Growth counts from level 2 on, so level 1 and anything lower give the plain base stats. With
  // base health 100 and growth 10, level 3 has the factor 2 and gives 120.
  const FixedPoint factor = level < 2 ? FixedPoint::Zero : FixedPoint::FromLong(level - 1);
  const Stats growth = character.NpcAttributes ? character.NpcAttributes->StatsGrowth : Stats();
  const Stats& base = character.BaseStats;
  return {.Health = base.Health + growth.Health * factor,
          .Attack = base.Attack + growth.Attack * factor,
          .Spirit = base.Spirit + growth.Spirit * factor,
          .Critical = base.Critical + growth.Critical * factor,
          .Speed = base.Speed + growth.Speed * factor};
}

std::shared_ptr<CombatantState> CombatantStateFactory::Create(const Combatant& combatant, CombatantType type) const {
  const Shared<Character> character = _characterRepository.Get(combatant.CharacterId);
  // Enemies with an unknown character are dropped before this point, whereas an unknown hero stops
  // the whole build.
  if (!character) {
    throw ArgumentException(
        fmt::format("Combatant {0} has the unknown character {1}.", combatant.Id, combatant.CharacterId), "character");
  }
  auto landing = CreateAbility(character->LandingAbilityId, combatant);
  auto active = CreateAbilities(GetAbilityIds(*character, combatant), combatant);
  auto passive = CreateAbilities(character->PassiveAbilityIds, combatant);
  return std::make_shared<CombatantState>(StatsState(combatant.Stats), combatant, character, std::move(landing),
                                          std::move(active), std::move(passive), type);
}

std::optional<AbilityState> CombatantStateFactory::CreateAbility(const Guid& abilityId,
                                                                 const Combatant& combatant) const {
  // An empty id means that there is no such ability and is not looked up; an id unknown to the
  // repository ends the same way.
  Shared<Ability> ability = abilityId.IsEmpty() ? nullptr : _abilityRepository.Get(abilityId);
  if (!ability) return std::nullopt;
  // Mixing in the combatant's id keeps the ids apart when two combatants share an ability.
  return AbilityState(DeriveId(abilityId, combatant.Id.ToString()), std::move(ability),
                      combatant.GetAbilityLevel(abilityId));
}

std::vector<AbilityState> CombatantStateFactory::CreateAbilities(const std::vector<Guid>& abilityIds,
                                                                 const Combatant& combatant) const {
  std::vector<AbilityState> abilities;
  abilities.reserve(abilityIds.size());
  for (const Guid& id : abilityIds) {
    if (auto ability = CreateAbility(id, combatant)) abilities.push_back(std::move(*ability));
  }
  return abilities;
}

TeamState TeamStateFactory::Create(const std::vector<Combatant>& combatants, CombatantType type) const {
  std::vector<std::shared_ptr<CombatantState>> states;
  states.reserve(combatants.size());
  for (const Combatant& combatant : combatants) states.push_back(_combatantStateFactory.Create(combatant, type));
  return TeamState(std::move(states));
}

CombatStateFactory::CombatStateFactory(IReadOnlyPlayerTeamRepository& teamRepository,
                                       IReadOnlyRepository<Dungeon, std::string>& dungeonRepository,
                                       IReadOnlyRepository<Character>& characterRepository,
                                       IReadOnlyRepository<Ability>& abilityRepository, IRandomFactory& randomFactory)
    : CombatStateFactory(
          CombatContextLoader(dungeonRepository, teamRepository), NpcCombatantFactory(characterRepository),
          TeamStateFactory(CombatantStateFactory(characterRepository, abilityRepository)), randomFactory) {}

CombatStateFactory::CombatStateFactory(CombatContextLoader combatContextLoader, NpcCombatantFactory npcFactory,
                                       TeamStateFactory teamFactory, IRandomFactory& randomFactory)
    : _npcFactory(npcFactory),
      _randomFactory(randomFactory),
      _combatContextLoader(combatContextLoader),
      _teamFactory(teamFactory) {}

std::shared_ptr<CombatState> CombatStateFactory::Create(const CombatContext& context) const {
  return Create(_combatContextLoader.Load(context));
}

std::shared_ptr<CombatState> CombatStateFactory::Create(const LoadedCombatContext& loaded) const {
  // The dungeon is built and checked first, so a bad one fails before any hero's state is made.
  auto dungeon = CreateDungeon(*VerifyNotNull(loaded.Dungeon, "dungeon"));
  TeamState players = _teamFactory.Create(loaded.Players, CombatantType::Player);
  return std::make_shared<CombatState>(std::move(dungeon), std::move(players), _randomFactory.Create(loaded.Seed));
}

std::unique_ptr<DungeonState> CombatStateFactory::CreateDungeon(const Dungeon& dungeon) const {
  std::vector<std::shared_ptr<WaveState>> waves;
  for (const Wave& wave : *VerifyNotNull(dungeon.Waves, "Waves")) {
    // This looks at the blueprint's enemies, before those with an unknown character are dropped.
    if (wave.Enemies.empty()) {
      throw ArgumentException(fmt::format("Wave {0} of dungeon '{1}' has no enemies.", wave.Index, dungeon.Id),
                              "Enemies");
    }
    waves.push_back(
        std::make_shared<WaveState>(wave, _teamFactory.Create(_npcFactory.Create(wave), CombatantType::Npc)));
  }
  // Blueprint waves with the indices 2, 0, 1 become 0, 1, 2, and equal indices keep their listed
  // order. The check of the last wave below relies on this.
  std::ranges::stable_sort(waves, {}, [](const auto& wave) { return wave->Wave().Index; });

  // Must come before the next check, since back() on an empty vector is undefined.
  if (waves.empty()) throw ArgumentException(fmt::format("Dungeon '{0}' has no waves.", dungeon.Id), "Waves");
  if (waves.back()->IsCompleted()) {
    throw ArgumentException(fmt::format("The last wave of dungeon '{0}' has no living enemy.", dungeon.Id), "Waves");
  }
  return std::make_unique<DungeonState>(dungeon, std::move(waves));
}

// The callbacks keep the bare manager pointer and do not look it up in the state again, so they
// are valid only while this manager lives, and a new manager needs another call.
void StateEventsInitializer::SetEvents(CombatState& state) {
  CombatManagerBase* manager = VerifyNotNull(state.Manager(), "Manager");
  ForEachCombatant(state, [manager](CombatantState& combatant) {
    combatant.SetStatusEffectAction([manager](const auto& args) { manager->StatusEffectModified(args); });
    combatant.CurrentStats().SetStatsModifiedAction([manager](const auto& args) { manager->StatsModified(args); });
  });
}

// Clears the callbacks that SetEvents installed; left in place, a stat change after the manager's
// end would call through a dangling pointer.
void StateEventsInitializer::Detach(CombatState& state) {
  state.SetManager(nullptr);
  ForEachCombatant(state, [](CombatantState& combatant) {
    combatant.SetStatusEffectAction(nullptr);
    combatant.CurrentStats().SetStatsModifiedAction(nullptr);
  });
}

}  // namespace Zendra::Vantorra::Combat
