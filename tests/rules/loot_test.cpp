/*
 * Checks what loot tables yield for given random draws, and how rolls are paid, claimed and
 * booked. At the bottom a RewardsProcessor turns draws into rewards; RewardRoller adds costs,
 * extras, claims and transactions, and the dungeon and gacha classes put their own conditions
 * before it. The first tests script the draws to fix exact limits. The later ones use a real
 * generator on a table whose result does not depend on chance.
 */
#include <deque>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/loot/dungeon_looter.h"
#include "rules/loot/gacha_roller.h"
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

namespace {

using LootTables::Behaviour;

/// Answers the given draws, then always the lowest value, and notes the bounds it was asked for.
class ScriptedRandom : public RandomBase {
 public:
  std::deque<int> Draws;
  std::vector<std::pair<int, int>> Bounds;

  int Next(int minValue, int maxValue) override {
    // Bounds are noted before the draw is chosen, so calls past the end of the script are recorded
    // too.
    Bounds.emplace_back(minValue, maxValue);
    if (Draws.empty()) return minValue;
    const int draw = Draws.front();
    // A scripted draw is returned as it is, without a check against the bounds, so the cases must
    // supply values that fit.
    Draws.pop_front();
    return draw;
  }
  using RandomBase::Next;
  std::uint32_t Seed() const override { return 0; }

 private:
  std::uint32_t GenerateUInt32() override { return 0; }
  std::uint64_t GenerateUInt64() override { return 0; }
  double GenerateDouble() override { return 0; }
  void GenerateBytes(std::span<std::uint8_t>) override {}
};

// The id is derived from the resource name, so a test can work out the id of an item again from
// its name. Equal limits make the amount fixed.
LootTableItem Item(const std::string& resourceId, Behaviour behaviour, int dropValue, int amount = 1) {
  return {.Id = AsGuid(resourceId),
          .ResourceId = resourceId,
          .DropBehaviour = behaviour,
          .DropValue = dropValue,
          .MinAmount = amount,
          .MaxAmount = amount};
}

Quantities Roll(const std::vector<LootTableItem>& items, int firstDraw) {
  ScriptedRandom random;
  // Only the first draw matters here; the amount that is drawn next takes its lowest value.
  random.Draws = {firstDraw};
  return RewardsProcessor(items, random).Process(1).Rewards.Entries();
}

TEST(LootRoll, TheWeightedPickFindsTheDrawAmongTheRunningSums) {
  // The running sums are 5, 5 and 10. Draws of 1 and 4 fall below the first sum and pick a, while
  // 6 and 9 lie between 5 and 10 and pick b. A draw of 5 equals two sums and picks the second of
  // them, the item of weight 0.
  const std::vector items{Item("a", Behaviour::Weight, 5), Item("none", Behaviour::Weight, 0),
                          Item("b", Behaviour::Weight, 5)};
  for (const auto& [draw, picked] : {std::pair(1, "a"), {4, "a"}, {5, "none"}, {6, "b"}, {9, "b"}}) {
    EXPECT_EQ(Roll(items, draw), (Quantities{{picked, 1}})) << draw;
  }
}

TEST(LootRoll, AChanceItemDropsOnHighDraws) {
  for (const auto [chance, draw, drops] :
       {std::tuple(100, 0, true), {99, 0, false}, {2, 98, true}, {2, 97, false}, {1, 98, false}}) {
    EXPECT_EQ(!Roll({Item("a", Behaviour::Chance, chance)}, draw).empty(), drops) << chance << " " << draw;
  }
}

TEST(LootRoll, AnItemsOwnDrawsComeBeforeTheNextItemsRoll) {
  LootTableItem group = Item("group", Behaviour::Chance, 100);
  group.Items = {Item("inner", Behaviour::Weight, 7, 2)};
  group.Items[0].MaxAmount = 6;
  ScriptedRandom random;
  RewardsProcessor processor({group, Item("last", Behaviour::Chance, 100, 3), Item("picked", Behaviour::Weight, 4, 9)},
                             random);

  EXPECT_EQ(processor.Process(1).Rewards.Entries(), (Quantities{{"picked", 9}, {"inner", 2}, {"last", 3}}));
  // The weighted pick comes first, wherever its item stands in the table: the draw up to the total
  // weight of 4, then its amount. Next follows the chance of the group, the pick and the amount
  // inside it, and only then the roll of last. Even a fixed amount takes a draw, so changing this
  // order would change the results of a seeded generator.
  EXPECT_EQ(random.Bounds,
            (std::vector<std::pair<int, int>>{{1, 4}, {9, 9}, {0, 99}, {1, 7}, {2, 6}, {0, 99}, {3, 3}}));
}

class Loot : public RulesFixture {
 protected:
  Loot() {
    LootTableItem relic = Item("relic", Behaviour::Chance, 100);
    relic.ClaimableOnlyOnce = true;
    // Gold is the only weighted item and the relic has a chance of 100, so the first roll gives
    // both whatever the generator draws.
    lootTables.Create(WithId("chest", LootTable{.Items = {Item("gold", Behaviour::Weight, 1, 10), relic}}));
  }

  const RewardsProcessorFactory processors{lootTables, claims, cache, MT64RandomFactory::Instance()};
  const RewardRoller roller{processors, claims, transactions};
};

TEST_F(Loot, PityGrowsWithEveryThirdMissAndEndsWithADrop) {
  LootTableItem item = Item("a", Behaviour::Chance, 80);
  item.PityValue = 10;
  item.CountCondition = 3;
  // An empty script always draws 0, so the item drops only once chance and pity reach 100.
  ScriptedRandom unlucky;
  RewardsProcessor processor({item}, unlucky, std::make_unique<PityCounter>(player, cache));
  for (const int drops : {1, 2}) {
    // Six misses raise the pity twice by 10, from 80 to 100, and the seventh roll drops. Rewards
    // add up inside the processor, so the second round is no longer empty after six rolls. Its
    // total of 2 shows that those six missed again, that is, that the drop reset the pity.
    EXPECT_EQ(processor.Process(6).Rewards.Entries().empty(), drops == 1);
    EXPECT_EQ(processor.Process(1).Rewards.Entries(), (Quantities{{"a", drops}}));
  }
}

TEST_F(Loot, ExtrasAreNotMultipliedAndARelicComesOnlyOnce) {
  Give("key", 2);
  RollCriteria criteria{player, "chest", 2, 3, RollCost{"key", 1}, {{"gold", 5}, {"gem", 1}}};
  // Two rolls of 10 gold times 3 make 60, and the extra 5 is added unmultiplied. The relic drops
  // in one of the two rolls only, also times 3.
  EXPECT_EQ(roller.Roll(criteria).Rewards, (Quantities{{"gold", 65}, {"relic", 3}, {"gem", 1}}));
  EXPECT_THAT(History(), ElementsAre("+65 gold", "+3 relic", "+1 gem", "-1 key"));

  // A multiplier of 0 acts like 1: 2 times 10 plus 5 gives 25. The relic is missing because it was
  // claimed before.
  criteria.Multiplier = 0;
  EXPECT_EQ(roller.Roll(criteria).Rewards, (Quantities{{"gold", 25}, {"gem", 1}}));
  EXPECT_EQ(claims.All().size(), 1u);
}

TEST_F(Loot, AnUnpaidRollLeavesBalancesClaimsAndPityAsTheyWere) {
  LootTable table = *lootTables.Get("chest");
  for (LootTableItem& item : table.Items) item.PityValue = 1;
  // This chance can never be met, so each roll is a miss that would leave a pity entry behind.
  table.Items.push_back(Item("never", Behaviour::Chance, -500));
  table.Items.back().PityValue = 1;
  lootTables.Update(table);
  const auto pityKey = [&](const char* item) { return fmt::format("{}:{}", player, AsGuid(item)); };
  // A drop of gold would reset this count, so finding 41 afterwards shows that the failed roll did
  // not touch it.
  cache.Set(pityKey("gold"), 41);

  EXPECT_THROW(roller.Roll({.PlayerId = player, .LootTableId = "chest", .Cost = RollCost{"key", 1}}),
               NonSufficientResourcesException);
  EXPECT_THAT(balances.All(), IsEmpty());
  EXPECT_THAT(claims.All(), IsEmpty());
  EXPECT_EQ(cache.Get<int>(pityKey("gold")), 41);
  EXPECT_FALSE(cache.ContainsKey(pityKey("never")));
}

TEST_F(Loot, ADungeonPaysOnlyWhenFinishedAndWithoutABattleOnlyAtThreeStars) {
  Dungeon dungeon =
      dungeons.Create(WithId("cave", Dungeon{.Cost = {{"energy", 6}}, .Rewards = {{0, 40, {{"chest", 2}}}}}));
  const DungeonLooter looter(dungeons, finished, roller, config);
  Give("energy", 12);
  // Finishing another dungeon must not open the cave.
  finished.SetFinished("ford", player, 3);
  EXPECT_THROW(looter.Loot("cave", player), ForbiddenException);

  finished.SetFinished("cave", player, 2);
  EXPECT_ERROR(looter.QuickLoot("cave", player), ForbiddenException,
               "You must get max rating on the dungeon before quick looting it");
  // Two stars are enough for Loot, though not for QuickLoot. The chest counts double: 20 gold, and
  // 2 relics from a single claim.
  EXPECT_EQ(looter.Loot("cave", player).Rewards, (Quantities{{"gold", 20}, {"relic", 2}, {"PlayerExperience", 40}}));

  finished.All().back().Rating = 3;
  looter.QuickLoot("cave", player);
  // Both successful calls cost 6 of the 12 energy, and the two refused ones cost nothing.
  EXPECT_EQ(Balance("energy"), 0);

  Give("energy", 6);
  // The dungeon loses one more part at each step and has to be stored again, as this is a copy.
  // With both Cost and Rewards gone, Cost is the one reported.
  dungeon.Rewards->LootTable.reset();
  dungeons.Update(dungeon);
  EXPECT_ARGUMENT_ERROR(looter.Loot("cave", player), ArgumentNullException, "LootTable");
  dungeon.Rewards.reset();
  dungeons.Update(dungeon);
  EXPECT_ARGUMENT_ERROR(looter.QuickLoot("cave", player), ArgumentNullException, "Rewards");
  dungeon.Cost.reset();
  dungeons.Update(dungeon);
  EXPECT_ARGUMENT_ERROR(looter.QuickLoot("cave", player), ArgumentNullException, "Cost");
  // None of the three failed calls took the energy given before them.
  EXPECT_EQ(Balance("energy"), 6);
}

TEST_F(Loot, AGachaSellsOnlyWhileItIsOpen) {
  auto gachas = Blueprints<JsonGachaRepository>();
  gachas.Create(WithId("box", Gacha{.LootTableId = "chest",
                                    .Requirement = {{.DateTimeMustHavePassed = start, .ActiveHours = 1}},
                                    .Cost = {{"gem", 5}}}));
  const UnlockRequirementsDispatcher unlock(finished);
  const GachaRoller gacha(roller, profiles, unlock, gachas);
  Give("gem", 10);
  gacha.Roll(player, "box");
  EXPECT_ARGUMENT_ERROR(gacha.Roll(stranger, "box"), ArgumentNullException, "player");
  // Exactly one hour after the opening the gacha counts as closed. Five gems are left, enough for
  // another roll, so the refusal comes from the time alone.
  Advance(TimeSpan::FromHours(1));
  EXPECT_ERROR(gacha.Roll(player, "box"), ForbiddenException, "Requirement has ended");
  EXPECT_THAT(History(), ElementsAre("+10 gold", "+1 relic", "-5 gem"));
}

}  // namespace

}  // namespace Zendra::Vantorra
