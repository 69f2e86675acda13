/*
 * Keeps a battle's records in memory and hands them to the engine through the repository
 * interfaces that the setup itself implements. Heroes and enemies both pass through AddCharacter,
 * which files their abilities and character. StateFactory then files the dungeon, and both kinds
 * of combat manager are built on its result.
 */
#include "tests/support/battles/battle_setup.h"

#include <iterator>

namespace Zendra::Vantorra::Combat::Testing {
namespace {

constexpr const char* DungeonId = "proving_ground";

}  // namespace

BattleSetup::BattleSetup() {
  Dungeon.Id = DungeonId;
  // The waves are optional, and AddWave dereferences them, so the list must exist from the start.
  Dungeon.Waves.emplace();
}

Character BattleSetup::AddCharacter(const Fighter& fighter) {
  Character character;
  // The prefix keeps this id apart from a hero's combatant id, which is made from the bare name. A
  // second fighter of the same name replaces the first one's character in the table.
  character.Id = AsGuid("character " + fighter.Name);
  character.Name = fighter.Name;
  character.BaseColor = fighter.Color;
  character.Tags = fighter.Tags;
  character.BaseStats = {FixedPoint(fighter.Health), FixedPoint(fighter.Attack),   FixedPoint(fighter.Spirit),
                         FixedPoint(fighter.Shield), FixedPoint(fighter.Critical), FixedPoint(fighter.Speed)};
  for (const Ability& ability : fighter.Abilities) {
    Abilities.Put(ability);
    switch (ability.Type) {
      case AbilityType::Landing: character.LandingAbilityId = ability.Id; break;
      case AbilityType::Passive: character.PassiveAbilityIds.push_back(ability.Id); break;
      default: character.ActiveAbilityIds.push_back(ability.Id);
    }
  }
  Characters.Put(character);
  return character;
}

void BattleSetup::AddHero(const Fighter& hero) {
  const Character character = AddCharacter(hero);
  PlayerCombatant& combatant = Heroes.emplace_back();
  combatant.Id = AsGuid(hero.Name);
  combatant.CharacterId = character.Id;
  combatant.Color = character.BaseColor;
  combatant.Stats = character.BaseStats;
}

void BattleSetup::AddWave(const std::vector<Fighter>& enemies) {
  Wave& wave = Dungeon.Waves->emplace_back();
  // Taken after the wave was added, so the first wave has index 1, and its id is made from the
  // same number.
  wave.Index = static_cast<int>(std::ssize(*Dungeon.Waves));
  wave.Id = AsGuid(wave.Index);
  for (const Fighter& enemy : enemies) wave.Enemies.push_back({.NpcId = AddCharacter(enemy).Id, .NpcLevel = 1});
}

CombatContext BattleSetup::Context(std::int32_t seed) {
  return {.DungeonId = DungeonId, .PlayerTeamId = AsGuid(1), .Seed = seed};
}

CombatStateFactory BattleSetup::StateFactory() {
  // Put stores a copy, so waves added later are not in it until the next call files the dungeon
  // again under the same id.
  _dungeons.Put(Dungeon);
  return {*this, _dungeons, Characters, Abilities};
}

std::unique_ptr<Hybrid::CombatManager> BattleSetup::CreateHybrid() {
  // The controller factory refers to this setup for its configuration, so the setup should outlive
  // the manager.
  return std::make_unique<Hybrid::CombatManager>(StateFactory(), _controllerFactory);
}

std::unique_ptr<Classic::CombatManager> BattleSetup::CreateClassic() {
  return std::make_unique<Classic::CombatManager>(StateFactory());
}

Shared<ConfigItem> BattleSetup::GetItem(const std::string& configKey) const {
  // Only the key of the combat configuration is known; any other gives null. The item is
  // serialised anew on each call, so it shows the present Config.
  if (configKey != Config.ConfigKey) return nullptr;
  auto item = std::make_shared<ConfigItem>();
  item->Value = ToJson(Config);
  return item;
}

const DefaultEqualityComparer<ConfigItem>& BattleSetup::EqualityComparer() const {
  throw NotSupportedException("A battle compares no configuration items.");
}

}  // namespace Zendra::Vantorra::Combat::Testing
