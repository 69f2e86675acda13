/*
 * Gives tests of the game rules a common base whose repositories live in memory, and matchers for
 * thrown errors. Player records go through one shared store, blueprints sit in repositories that a
 * test fills by hand, and the transaction handler works on the store's ledger and balances. Time
 * comes from a global provider that the fixture sets and Advance moves.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "commons/repositories/json_config_repository.h"
#include "rules/combatants/player_combatant_factory.h"
#include "rules/economy/transaction_handler.h"
#include "rules/json_blueprint_repositories.h"
#include "tests/rules/memory_store.h"

namespace Zendra::Vantorra {

using testing::ElementsAre;
using testing::IsEmpty;
using Quantities = std::vector<ResourceQuantity>;

// Checks the type and the whole message. The statement is a macro argument, so a comma outside
// parentheses, as in a braced list, would split it.
#define EXPECT_ERROR(statement, Type, message) \
  EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<Type>(testing::StrEq(message)))

#define EXPECT_ARGUMENT_ERROR(statement, Type, parameter) \
  EXPECT_THAT([&] { statement; }, testing::Throws<Type>(testing::Property(&Type::ParamName, parameter)))

void PrintTo(const ResourceQuantity& quantity, std::ostream* out);

/// One player at a fixed time, two hero blueprints, and the configuration that heroes need.
class RulesFixture : public testing::Test {
 protected:
  RulesFixture();
  // The clock is global, so a time left set would carry over into the next test of the process.
  ~RulesFixture() override { DateTimeProvider::Reset(); }

  template <class Repository>
  static Repository Blueprints() {
    return Repository(JsonSerializerAdapter::Default(), {}, std::make_shared<NoFiles>());
  }

  template <class T, class Id>
  static T WithId(const Id& id, T record) {
    record.Id = id;
    return record;
  }

  void Configure(const std::string& key, std::string_view json) { config.Set(key, ParseJson(json)); }
  // Moves add up: 50 seconds and then 11 put the clock 61 seconds after start.
  void Advance(TimeSpan time) { DateTimeProvider::SetUtcNow(DateTimeProvider::UtcNow() + time); }
  void Give(const std::string& resourceId, std::int64_t amount);
  std::int64_t Balance(const std::string& resourceId);
  PlayerCombatant AddHero(const Character& character, const Guid& owner);
  /// The executed transactions, as in "-5 gold: Level 2".
  std::vector<std::string> History();

  // Noon, so the next midnight is exactly 12 hours away.
  const DateTime start{2030, 5, 1, 12};
  const Guid player = AsGuid(100);
  const Guid stranger = AsGuid(200);
  /// Rare, blue, sylvan, support; five active abilities.
  Character druid;
  /// Epic, red, brute, tank; two active abilities and a passive one.
  Character ogre;

  JsonConfigRepository configItems = Blueprints<JsonConfigRepository>();
  ConfigHandler config{configItems, JsonSerializerAdapter::Default()};
  JsonCharacterRepository characters = Blueprints<JsonCharacterRepository>();
  JsonDungeonRepository dungeons = Blueprints<JsonDungeonRepository>();
  JsonLootTableRepository lootTables = Blueprints<JsonLootTableRepository>();
  JsonResourceRepository resources = Blueprints<JsonResourceRepository>();

  // The store must precede the repositories built on it, and ledger and balances must precede
  // transactions, since members are initialised in the order of declaration.
  MemoryStore store;
  MemoryProfiles profiles{store};
  MemoryCombatants heroes{store};
  MemoryTeams teams{store};
  MemoryBalances balances{store};
  MemoryFinishedDungeons finished{store};
  MemoryClaims claims{store};
  MemoryLedger ledger{store};
  ExpiringCache cache;
  TransactionHandler transactions{ledger, balances};
};

}  // namespace Zendra::Vantorra
