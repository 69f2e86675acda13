/*
 * Checks that the fake repositories and the fake team client fit together well enough to build and
 * finish whole battles, and pins how they answer lookups. The battle test hands four of them to a
 * CombatStateFactory and lets the AI play, while the others read or change records directly. The
 * fixture is built anew for each test, so every test works with its own fake objects.
 */
#include <gmock/gmock.h>

#include "combat_engine/ai/auto_battle.h"
#include "combat_engine/classic/combat_manager.h"
#include "combat_engine/state/state_factory.h"
#include "devtools/fixtures/fake_player_team_client.h"
#include "devtools/fixtures/fake_repositories.h"
#include "devtools/fixtures/guids.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

using namespace Combat;

class Fixtures : public testing::Test {
 protected:
  FakePlayerTeamClient teams;
  FakeDungeonRepository dungeons;
  FakeCharacterRepository characters;
  FakeAbilityRepository abilities;
  FakeResourcesRepository resources;
};

TEST_F(Fixtures, EveryDungeonCanBeFoughtToItsEndWithEveryKindOfAbility) {
  for (const auto& dungeon : dungeons.GetAll()) {
    for (const AiBehaviour behaviour : {AiBehaviour::Normal, AiBehaviour::Aggressive, AiBehaviour::Defensive}) {
      const CombatStateFactory states(teams, dungeons, characters, abilities);
      // The seed stays at 7, so within one dungeon the player's behaviour is the only input that
      // differs between the three battles.
      const auto state = states.Create(CombatContext{.DungeonId = dungeon->Id, .PlayerTeamId = Guids::One, .Seed = 7});
      ASSERT_EQ(state->Players().Combatants().size(), 4u);
      ASSERT_EQ(state->Dungeon().AllWaves().size(), 2u);
      for (const auto& wave : state->Dungeon().AllWaves()) EXPECT_EQ(wave->Npcs().Combatants().size(), 3u);

      Classic::CombatManager battle(states);
      battle.Initialize(state);
      EXPECT_NE(PlayWithAi(battle, {.PlayerBehaviour = behaviour}), BattleOutcome::Undecided);
      EXPECT_FALSE(battle.HasFailed());
    }
  }
}

TEST_F(Fixtures, AnAbilityIsAChainOfConstantsThatEndsInItsEffect) {
  const auto& nodes = abilities.Get(AsGuid("tauntAbility"))->Nodes;
  ASSERT_EQ(nodes.size(), 6u);
  std::vector<std::string> constants;
  std::vector<Guid> ids;
  // Stops at the fifth node because the body reads `nodes[i + 1]`, which the size check above
  // keeps in range.
  for (std::size_t i = 0; i < 5; ++i) {
    constants.push_back(nodes[i].AssignedValue->Value.value());
    ids.push_back(nodes[i].Id);
    EXPECT_EQ(nodes[i].OutputNodes, std::vector{nodes[i + 1].Id});
  }
  EXPECT_THAT(constants, testing::ElementsAre("Self", "1", "3", "TargetConstraint", "Taunt"));
  EXPECT_EQ(nodes[5].Id, AsGuid("tauntAbilityNode6"));
  // The last node lists all five constants as inputs, in chain order, although each constant
  // before the fifth links only to its successor.
  EXPECT_EQ(nodes[5].InputNodes, ids);
}

TEST_F(Fixtures, EachAnswersUnknownIdsInItsOwnWay) {
  EXPECT_EQ(abilities.Get(Guids::One), nullptr);
  EXPECT_THROW(characters.Get(Guids::One), KeyNotFoundException);
  // The range lookup leaves the unknown id out, so two ids give one record, where the single
  // lookup above throws.
  EXPECT_EQ(characters.GetRange({Guids::One, AsGuid("npcCharacter2")}).size(), 1u);
  EXPECT_EQ(dungeons.GetRange({"dungeon2"}).size(), 3u);
  EXPECT_EQ(resources.GetRange({"XpPotion", "HardCurrency"}).at(1)->Name, "Gems");
  EXPECT_THROW(resources.GetRange({"Mana"}), ItemNotFoundException);
  // The loot table and the resources are separate fakes, so this id has to match across both.
  EXPECT_NE(resources.Get(FakeLootTableRepository().Get("lootTable1")->Items.at(0).ResourceId), nullptr);
}

TEST_F(Fixtures, OnlyAMemberCanBecomeTheLeader) {
  // A copy, so the swap below changes only the expected order and not the team.
  auto order = teams.Get().at(0).CombatantIds;
  // `Guids::Two` is no member and `order[0]` already leads, so both calls must leave the order
  // alone.
  EXPECT_EQ(teams.SetLeader(Guids::One, Guids::Two).CombatantIds, order);
  EXPECT_EQ(teams.SetLeader(Guids::One, order[0]).CombatantIds, order);
  teams.SetLeader(Guids::One, order[2]);
  // The new leader trades places with the old one and nobody else moves: a, b, c, d becomes c, b,
  // a, d.
  std::swap(order[0], order[2]);
  EXPECT_EQ(teams.Get(Guids::Ten)->CombatantIds, order);
  EXPECT_THROW(teams.SetCombatants(Guids::One, order), NotSupportedException);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game::DevTools
