#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "combat_engine/classic/combat_manager.h"
#include "combat_engine/hybrid/combat_manager.h"
#include "commons/json/json_serializer.h"
#include "commons/repositories/config.h"
#include "rules/player_repositories.h"

namespace Zendra::Vantorra::Combat::Testing {

/// A hero or an enemy. Its name is also the source of its character's id, and of a hero's combatant id.
struct Fighter {
  std::string Name;
  /// One of type `Landing` becomes its landing ability, a `Passive` one a passive, and the rest its active list.
  std::vector<Ability> Abilities;
  int Health = 100;
  int Attack = 10;
  int Spirit = 10;
  int Shield = 0;
  int Critical = 0;
  int Speed = 10;
  CharacterColor Color = CharacterColor::None;
  std::vector<std::string> Tags;
};

template <class T, class TId = Guid>
class RecordTable final : public IReadOnlyRepository<T, TId> {
 public:
  void Put(T record) {
    const TId id = record.Id;
    _records[id] = std::make_shared<const T>(std::move(record));
  }

  Shared<T> Get(const TId& id) override {
    const auto found = _records.find(id);
    return found == _records.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<TId, Shared<T>> _records;
};

/// One team and one dungeon, in memory, with all that the engine reads to fight it.
class BattleSetup final : IReadOnlyPlayerTeamRepository, IReadOnlyConfigHandler {
 public:
  RecordTable<Ability> Abilities;
  RecordTable<Character> Characters;
  std::vector<PlayerCombatant> Heroes;
  Vantorra::Dungeon Dungeon;
  /// Read when the first card battle starts.
  Hybrid::HybridCombatConfig Config{Hybrid::CardDrawSettings{.BaseHandSize = 4, .ExtraCardsPerHero = 1}, 5};

  BattleSetup();

  void AddHero(const Fighter& hero);
  void AddWave(const std::vector<Fighter>& enemies);

  static CombatContext Context(std::int32_t seed = 1);
  /// Reads the dungeon as it is now.
  CombatStateFactory StateFactory();

  /// Not yet initialised.
  std::unique_ptr<Hybrid::CombatManager> CreateHybrid();
  std::unique_ptr<Classic::CombatManager> CreateClassic();

 private:
  Character AddCharacter(const Fighter& fighter);

  Shared<PlayerTeam> Get(const Guid&) override { return nullptr; }
  std::vector<PlayerCombatant> GetCombatants(const Guid&) override { return Heroes; }
  Shared<ConfigItem> GetItem(const std::string& configKey) const override;
  const IJsonSerializer& Serializer() const override { return JsonSerializerAdapter::Default(); }
  const DefaultEqualityComparer<ConfigItem>& EqualityComparer() const override;

  RecordTable<Vantorra::Dungeon, std::string> _dungeons;
  Hybrid::CombatControllerFactory _controllerFactory{*this};
};

}  // namespace Zendra::Vantorra::Combat::Testing
