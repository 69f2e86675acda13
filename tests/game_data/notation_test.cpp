/*
 * Feeds short ability scripts, description templates and loot lines to the authoring tools and
 * checks what they build. Ability graphs are compared as text: one helper follows the links from
 * node to node, and another writes a node with its inputs as a nested call, so no test depends on
 * node ids. Input that breaks the notation must end in a DataException.
 */
#include <gmock/gmock.h>

#include "tools/game_data/data_error.h"
#include "tools/game_data/game_data.h"
#include "tools/game_data/graphs/ability_text.h"
#include "tools/game_data/sources/loot_notation.h"

namespace Zendra::Vantorra::Authoring {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Builds an ability from a JSON array of steps, with two macros at hand: Twice doubles its
// argument, and Forever calls itself, to provoke the refusal of endless expansion.
Ability Expand(std::string_view steps, const AbilityValues& values = {}) {
  const Macros macros = ReadMacros(ParseJson(R"json({
    "Twice(amount)": ["amount * 2"],
    "Forever()": ["Forever()"]
  })json"));
  Ability ability;
  BuildGraph(ability, ParseJson(steps), values, macros);
  return ability;
}

// Writes a node as a call, spelling its inputs recursively until it reaches nodes with an assigned
// value, which print as that value. An id without a node prints as an underscore, the same sign
// the notation uses for an input left out.
std::string Spell(const Ability& ability, const Guid& nodeId) {
  const AbilityNode* node = FindRecord(ability.Nodes, nodeId);
  if (!node) return "_";
  if (node->AssignedValue) return *node->AssignedValue->Value;
  std::vector<std::string> inputs;
  for (const Guid& input : *node->InputNodes) inputs.push_back(Spell(ability, input));
  return fmt::format("{}({})", node->Controller, fmt::join(inputs, ", "));
}

/// The healing nodes met on the way from the first node, every condition going the same way.
std::vector<std::string> Heals(const Ability& ability, bool conditionsHold) {
  std::vector<std::string> heals;
  // The empty id counts as visited from the start, so an input left out passes the check below.
  // Other inputs, constants included, must be nodes that the path has already gone through.
  std::set<Guid> visited{Guid::Empty};
  // The walk ends when the next id belongs to no node.
  for (const AbilityNode* node = &ability.Nodes[0]; node;) {
    for (const Guid& input : *node->InputNodes) EXPECT_TRUE(visited.contains(input)) << "read before it ran";
    visited.insert(node->Id);
    if (node->Controller.starts_with("Heal")) heals.push_back(Spell(ability, node->Id));
    // The first output is taken when conditions hold, the last when they do not. For a node with a
    // single output both are the same, so only branches differ. An empty output list would be
    // undefined behaviour here, so even the final node needs an entry.
    node = FindRecord(ability.Nodes, conditionsHold ? node->OutputNodes->front() : node->OutputNodes->back());
  }
  return heals;
}

TEST(AbilityNotation, ExpandsArithmeticNamesMacrosAndGaps) {
  const Ability ability = Expand(R"json([
    "amount = 1 + Twice(3 - 4 - 5)",
    "HealOverTime(Self, amount, 2, 'Slow Mending', _, _, _, Debuff)"
  ])json");

  // Subtraction groups from the left: 3 - 4 - 5 is (3 - 4) - 5, or -6, not 3 - (4 - 5), or 4. The
  // macro takes its argument as a whole, so the doubling applies to -6 and not just to the 5;
  // adding 1 would give -11.
  EXPECT_THAT(Heals(ability, true),
              ElementsAre("HealOverTime(Self, ArithmeticOperation(1, ArithmeticOperation(ArithmeticOperation("
                          "ArithmeticOperation(3, 4, Subtract), 5, Subtract), 2, Multiply), Add), 2, Slow Mending, "
                          "_, _, _, Debuff)"));
}

TEST(AbilityNotation, BranchesShareConstantsAndMeetAgain) {
  const Ability ability = Expand(R"json([
    {"If": "Condition(1, 2, LessThan, All)", "Then": ["Heal(Self, 10)"], "Else": ["Heal(AllAllies, 10)"]},
    {"If": "Condition(1, 2, Equal, All)", "Then": ["Heal(Self, 20)"]},
    "Heal(Self, 30)"
  ])json");

  EXPECT_THAT(Heals(ability, true), ElementsAre("Heal(Self, 10)", "Heal(Self, 20)", "Heal(Self, 30)"));
  // The second If has no Else, so a failed condition leads straight to the step after it. Both
  // paths read constants such as Self; one placed inside a single branch would be reported by
  // Heals as read before it ran.
  EXPECT_THAT(Heals(ability, false), ElementsAre("Heal(AllAllies, 10)", "Heal(Self, 30)"));
}

TEST(AbilityNotation, RefusesWhatWouldStopABattle) {
  // Pairs a faulty step with a fragment of its message. In the last row, 97 ones joined by plus
  // signs need 96 additions, before the Heal and the constants are counted.
  const std::pair<std::string, const char*> cases[] = {
      {"Heal(Self, 1", "expected ')'"},
      {"Heal(Self, 1) 2", "expected the end of the line"},
      {"Mend(Self, 1)", "neither a node kind nor a macro"},
      {"Heal(Self, power)", "'power' is not defined"},
      {"Heal(Self, Twice(1, 2))", "Twice takes (amount)"},
      {"Forever()", "calls itself"},
      {"Damage(Self, 1, Red)", "takes 4 to 5 inputs"},
      {"Damage(Self, 1, Pink, 0)", "input 3 of Damage must be one of None, Red"},
      {"Heal(Self, Heal(Self, 1))", "input 2 of Heal must be a number"},
      {"Heal(RandomAliveAlly, 1)", "goes through Targets"},
      {"HealOverTime(Self, 1, 1 + 1, Regeneration)", "whole number"},
      {"HealOverTime(Self, 1, 1.5, Regeneration)", "whole number"},
      {"HealOverTime(Self, 1, 1, Regeneration, 2, Buff)", "left out"},
      {"CombatantStat(Self, Shield, Percentage)", "no starting value"},
      {"TargetExtreme(AllAllies, HealFactor, LowestPercentage)", "no starting value"},
      {"CombatantStat(TargetExtreme(TargetsFilter(AllEnemies, Alive), Health, LowestValue), Attack)", "cannot be none"},
      {"CountStatusEffects(Self, Debuff, Poison)", "a node kind"},
      {fmt::format("Heal(Self, {})", fmt::join(std::vector(97, 1), " + ")), "100 nodes"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { Expand(DumpJson(Json::array({each.first}))); },
                ThrowsMessage<DataException>(HasSubstr(each.second)));
  }
  // The macro's own parameter is also called amount, but reading that does not count as reading
  // the ability's value of the same name.
  EXPECT_THAT([] { Expand(R"json(["Heal(Self, Twice(1))"])json", {{"amount", {"5"}}}); },
              ThrowsMessage<DataException>(HasSubstr("no step reads the value 'amount'")));
  // A name set inside a branch is unknown after it, since the other path would arrive without a
  // value.
  EXPECT_THAT(
      [] { Expand(R"json([{"If": "Condition(1, 2, Equal, All)", "Then": ["x = 1 + 1"]}, "Heal(Self, x)"])json"); },
      ThrowsMessage<DataException>(HasSubstr("'x' is not defined")));
}

TEST(AbilityText, ShowsTheGraphsValuesAndNoOthers) {
  // A single entry holds for all levels, while several give one value per level: power stays 80,
  // and turns is 1, 1 and 2 on the three levels.
  const AbilityValues values{{"power", {"80"}}, {"turns", {"1", "1", "2"}}};
  Ability ability;
  Describe(ability, "{power}% for {turns:turn}.", values);

  // The general text joins differing values with slashes. The word after the colon is a unit that
  // takes its plural by the number, so level 1 reads "1 turn" and level 3 "2 turns".
  EXPECT_EQ(ability.Description, "80% for 1/1/2 turns.");
  EXPECT_THAT(ability.LevelDescriptions, ElementsAre("80% for 1 turn.", "80% for 1 turn.", "80% for 2 turns."));
  // Refused in turn: a value the text does not show, a number that comes from no value, and a name
  // that is not defined.
  for (const char* text : {"{power}% for a while.", "{power}% for {turns} or 3.", "{power} {turns} {heal}"}) {
    EXPECT_THROW(Describe(ability, text, values), DataException) << text;
  }
}

TEST(LootNotation, ReadsRangesAndOptions) {
  const LootTable table = ReadLootTable("cave", "Cave", {"3-5 gold", "7 gold, 40%, pity 5, once", "2 gem, weight 20"});

  const auto spell = [](const LootTableItem& item) {
    return fmt::format("{} [{},{}) {} {} pity {} once {}", item.ResourceId, item.MinAmount, item.MaxAmount,
                       EnumName(item.DropBehaviour), item.DropValue, item.PityValue, item.ClaimableOnlyOnce);
  };
  // A range is stored with an exclusive upper bound, so 3-5 becomes 3 and 6. A fixed amount is
  // stored as two equal bounds, so 7 and 7 means exactly 7 and not an empty range. Without a
  // percentage or weight the drop is a Chance of 100.
  EXPECT_EQ(spell(table.Items.at(0)), "gold [3,6) Chance 100 pity 0 once false");
  EXPECT_EQ(spell(table.Items.at(1)), "gold [7,7) Chance 40 pity 5 once true");
  EXPECT_EQ(spell(table.Items.at(2)), "gem [2,2) Weight 20 pity 0 once false");
  for (const char* line : {"gold", "5-3 gold", "0 gold", "1 gold, 1%", "1 gold, weight 0", "1 gold, twice"}) {
    EXPECT_THROW(ReadLootTable("cave", "Cave", {line}), DataException) << line;
  }
}

TEST(LootNotation, ItemIdsAreUniqueAndSurviveEdits) {
  const auto before = ReadLootTable("cave", "Cave", {"1 gem, once", "1 gem"}).Items;

  // The gem line keeps its id although it moved from first to second place, its amount rose from 1
  // to 9 and its neighbour changed. The next checks ask that a second gem line in the same table,
  // and the same line in another table, get different ids.
  EXPECT_EQ(ReadLootTable("cave", "Cave", {"5 gold", "9 gem, once"}).Items[1].Id, before[0].Id);
  EXPECT_NE(before[1].Id, before[0].Id);
  EXPECT_NE(ReadLootTable("hill", "Hill", {"1 gem, once"}).Items[0].Id, before[0].Id);
}

}  // namespace
}  // namespace Zendra::Vantorra::Authoring
