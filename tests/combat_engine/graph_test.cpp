/*
 * Runs single abilities as node graphs and checks the value their last node leaves, the path
 * taken, or the error raised. Tests build nested nodes with Op, MakeAbility turns them into a list
 * with inputs ahead of the node that reads them, and Arena plays the result in a battle with fixed
 * health values. Evaluate and ExpectResults wrap this for tables of one-node probes. Each row gets
 * its own Arena, so stats and random draws start afresh.
 */
#include <functional>

#include "combat_engine/abilities/ability_controller.h"
#include "commons/collections/lists.h"
#include "tests/combat_engine/battle_test.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

/// Ann runs one ability. Of the enemies' 100 health, Rat has 30, Bat and Elk 10, and Orc is dead.
class Arena : public CardBattle {
 public:
  // Health is set after Start, so the enemies keep a maximum of 100 while their current values
  // differ. Bob is created with 20, which makes him full at 20.
  explicit Arena(const Ability& ability) : _ability(ability) {
    Records.AddHero({.Name = "Ann", .Abilities = {ability}, .Tags = {"Fire", "Royal"}});
    Records.AddHero({.Name = "Bob", .Health = 20, .Color = CharacterColor::Blue, .Tags = {"fire", "Šteel", "ǄinϹ"}});
    Records.AddWave({{"Rat"}, {"Orc"}, {"Bat"}, {"Elk"}});
    Start();
    // The first entry is spelled out as a pair because the bare braces after it take their type
    // from it.
    for (const auto& [name, health] : {std::pair("Rat", 30), {"Orc", 0}, {"Bat", 10}, {"Elk", 10}}) {
      Set(name, Stat::Health, health);
    }
  }

  // The selection is fixed: "SelectedAlly" resolves to Bob and "SelectedEnemy" to Bat.
  void Run(int level = 1) { Play("Ann", _ability.Name, {"Bob", "Bat"}, level); }

  // Needs an earlier Run, since the result is read from Ann's current ability. The list types are
  // tried in turn, and a result that is neither a list nor readable as a string makes value()
  // throw.
  std::string LastResult() const {
    const ExecutionResult& result = Who("Ann").CurrentAbility()->GetExecutionResult(_ability.Nodes.back().Id);
    if (const auto* list = result.AsListOf<CombatantState*>()) return Names({list->data(), list->size()});
    if (const auto* list = result.AsListOf<FixedPoint>()) return JoinToString(*list, " ");
    if (const auto* list = result.AsListOf<bool>()) return JoinToString(*list, " ");
    return result.As<std::string>().value();
  }

 private:
  Ability _ability;
};

std::string Evaluate(const Node& node, int level = 1) {
  Arena arena(MakeAbility("Probe", {node}));
  arena.Run(level);
  return arena.LastResult();
}

void ExpectResults(const std::vector<std::pair<Node, std::string>>& cases) {
  int row = 0;
  for (const auto& [node, expected] : cases)
    EXPECT_EQ(Evaluate(node), expected) << "row " << ++row << ", " << node.Kind;
}

const Node EnemyHealth = Op("CombatantStat", {"AllEnemies", "Health"});
// Both heroes are alive, so this gives an empty list, which is still a result, unlike the node
// below.
const Node Nobody = Op("TargetsFilter", {"AllAllies", "Dead"});
/// A node that leaves no result.
const Node Nothing = Op("CombatantStat", {Nobody, "Health"});

// Names ignore case, and numbers work in their place; an unknown number means everyone to
// "Targets" but no one to the filter. A third filter input of true inverts the test. Tags must all
// match after trimming and case folding, including non-ASCII letters and spaces, so the empty tag
// in "royal,,fire" matches nobody. A boolean list used as a filter repeats its last entry: false,
// true keeps Orc, Bat and Elk.
TEST(TargetingNodes, ChooseCombatants) {
  // The number limits how many tied targets are returned, not how many ranks: asking for 3 yields
  // just Bat and Elk, who share the lowest 10.
  const Node hurt = Op("TargetExtreme", {Op("TargetsFilter", {"AllEnemies", "Alive"}), "Health", "LowestValue", "3"});
  // Against the four enemies, "And" keeps the shared Bat, and "Not" keeps those found in one list
  // but not in both.
  const Node batAndBob = Op("CombineTargets", {"SelectedEnemy", "SelectedAlly", "Or"});
  ExpectResults({
      {Op("Targets", {"All"}), "Ann Bob Rat Orc Bat Elk"},
      {Op("Targets", {"77"}), "Ann Bob Rat Orc Bat Elk"},
      {Op("Targets", {"allenemies"}), "Rat Orc Bat Elk"},
      {Op("Targets", {"5"}), "Ann Bob"},
      {Op("Targets", {"RandomDeadAlly"}), ""},
      {Op("TargetsFilter", {"All", "Alive", "True"}), "Orc"},
      {Op("TargetsFilter", {"All", "ColorBlue"}), "Bob"},
      {Op("TargetsFilter", {"All", "Self"}), "Ann"},
      {Op("TargetsFilter", {"All", "99"}), ""},
      {Op("TargetsFilter", {"All", "Any", {}, "FIRE"}), "Ann Bob"},
      {Op("TargetsFilter", {"All", "Any", {}, "royal , fire"}), "Ann"},
      {Op("TargetsFilter", {"All", "Any", {}, "royal,,fire"}), ""},
      {Op("TargetsFilter", {"All", "Any", {}, "ŠTEEL, FIRE"}), "Bob"},
      {Op("TargetsFilter", {"All", "Any", {}, "šteel"}), "Bob"},
      {Op("TargetsFilter", {"All", "Any", {}, "\u00A0ǆinϲ\u3000, fire"}), "Bob"},
      {Op("TargetsFilter", {"All", "Any", {}, "ǄINϸ"}), ""},
      {Op("TargetsFilter", {"AllEnemies", "Dead", {}, {}, {}, "Booleans"}), "false true false false"},
      {Op("TargetsFilter",
          {"AllEnemies", "Any", {}, {}, Op("TargetsFilter", {"AllAllies", "Self", "true", {}, {}, "1"})}),
       "Orc Bat Elk"},
      {Op("CountTargets", {Op("TargetsFilter", {Nobody, "Alive"})}), "0"},
      {Op("CountTargets", {"AllEnemies"}), "4"},
      {hurt, "Bat Elk"},
      {Op("TargetExtreme", {hurt, "Health", "HighestValue"}), "Bat"},
      {Op("TargetExtreme", {"AllEnemies", "Health", "LowestValue", "2"}), "Orc"},
      {Op("TargetExtreme", {"All", "Health", "HighestPercentage", "5"}), "Ann Bob"},
      {Op("TargetExtreme", {Nobody, {}, "LowestValue"}), ""},
      {Op("CombineTargets", {"AllEnemies", batAndBob, "Or"}), "Rat Orc Bat Elk Bob"},
      {Op("CombineTargets", {"AllEnemies", batAndBob, "And"}), "Bat"},
      {Op("CombineTargets", {"AllEnemies", batAndBob, "Not"}), "Rat Orc Elk Bob"},
      // The seed's draws fall at 88, 35, 12 and 40 percent, and the last candidate is never picked.
      {Op("RandomTargets", {"AllEnemies", "9", "Unique"}), "Bat Rat Orc Elk"},
      {Op("RandomTargets", {"AllEnemies", "4", "AllowDuplicates"}), "Bat Orc Rat Orc"},
      {Op("CombineTargets", {"RandomAliveEnemy", "RandomAliveEnemy", "Or"}), "Bat"},
      {Op("CombineTargets", {"RandomAliveEnemy", Op("Targets", {"RandomAliveEnemy"}), "Or"}), "Rat Bat"},
  });
}

// Lists are paired by position and the shorter one repeats its last item: 30, 0, 10, 10 plus 100,
// 20 gives 130, 20, 30, 30. The median of an even count is the mean of the middle two, here (10 +
// 20) / 2 = 15. The long fraction is 429496730 / 2^32, the nearest step to 0.1 with 32 fraction
// bits.
TEST(ValueNodes, ComputeItemByItem) {
  ExpectResults({
      {EnemyHealth, "30 0 10 10"},
      {Op("CombatantStat", {"SelectedEnemy", "Health", "Initial"}), "100"},
      {Op("CombatantStat", {"SelectedEnemy", "Health", "Percentage"}), "0.100000000093"},
      {Op("ArithmeticOperation", {EnemyHealth, "0.5", "Multiply"}), "15 0 5 5"},
      {Op("ArithmeticOperation", {EnemyHealth, Op("CombatantStat", {"AllAllies", "Health"}), "Add"}), "130 20 30 30"},
      {Op("ArithmeticOperation", {"5", EnemyHealth, "Subtract"}), "-25 5 -5 -5"},
      {Op("ArithmeticOperation", {"10", Op("CountTargets", {"AllEnemies"}), "Divide"}), "2.5"},
      {Op("Condition", {EnemyHealth, "10", "Equal", "Any"}), "false false true true"},
      {Op("Condition", {EnemyHealth, "10", "NotEqual", "Any"}), "true true false false"},
      {Op("Condition", {EnemyHealth, "10", "GreaterThan", "Any"}), "true false false false"},
      {Op("Condition", {EnemyHealth, "10", "GreaterThanOrEqual", "Any"}), "true false true true"},
      {Op("Condition", {EnemyHealth, "10", "LessThan", "Any"}), "false true false false"},
      {Op("Condition", {EnemyHealth, "10", "LessThanOrEqual", "Any"}), "false true true true"},
      {Op("Measures", {EnemyHealth, "Average"}), "12.5"},
      {Op("Measures", {Op("CombatantStat", {"All", "Health"}), "Median"}), "15"},
      {Op("Measures", {EnemyHealth, "Mode"}), "10"},
      {Op("Measures", {EnemyHealth, "Sum"}), "50"},
      {Op("Measures", {EnemyHealth, "Highest"}), "30"},
      {Op("Measures", {EnemyHealth, "Lowest"}), "0"},
      {Op("Measures", {Op("CombatantStat", {"AllAllies", "Health"}), "Span"}), "80"},
  });
}

// Two runs add 3 twice for Ann, giving 6, while Bob's untouched value reads 0. The value therefore
// outlives a single execution.
TEST(ValueNodes, AStatWithoutANameStartsAtZeroAndKeepsItsValue) {
  for (const char* stat : {"42", "-1"}) {
    const Node read = Op("CombatantStat", {"AllAllies", stat});
    Arena arena(MakeAbility("Count", {Op("ModifyStat", {"Self", "3", stat}), read}));
    arena.Run();
    arena.Run();
    EXPECT_EQ(arena.LastResult(), "6 0");
  }
}

TEST(ValueNodes, RandomValuesTakeAWholeOutputEachUnlessTheBoundsAreEqual) {
  // The twin has the battle's seed and must draw in the same order as the node, from Rat to Elk.
  const auto twin = MT64RandomFactory::Instance().Create(Battle::Seed);
  const auto expected =
      Select(std::vector{30, 0, 10, 10}, [&](int max) { return twin->NextFixedPoint({}, FixedPoint(max)); });
  Arena arena(MakeAbility("Probe", {Op("RandomValue", {"0", EnemyHealth})}));
  arena.Run();
  EXPECT_EQ(arena.LastResult(), JoinToString(expected, " "));
  // Three values are drawn at a count of two each. Orc's range from 0 to 0 draws nothing.
  EXPECT_EQ(arena.Draws(), 6);
}

TEST(ValueNodes, AVariableGivesItsHighestEntryNotAboveTheCardsLevel) {
  Ability ability = MakeAbility("Probe", {PerLevel({"other"}), PerLevel({})});
  // The entries are out of order on purpose of the lookup: at level 4 the entry for 5 is too high,
  // 3 beats 1, and the first of the two entries for 3 wins. At level 0 no entry qualifies and the
  // run throws. Index 1 belongs to the last node, so the first variable must not be picked up
  // instead.
  ability.Variables[1].Levels = {{1, {"one"}}, {5, {"five"}}, {3, {"three"}}, {3, {"shadowed"}}};
  Arena arena(ability);
  arena.Run(4);
  EXPECT_EQ(arena.LastResult(), "three");
  EXPECT_THROW(arena.Run(0), InvalidOperationException);
}

// The same text is read as a number or as an enum value by number, but "2" is no boolean. An enum
// name is matched without regard to case or the leading space.
TEST(AbilityGraph, AConstantReadsAsWhicheverTypeItIsAskedForInAnyOrder) {
  const NodeConstant number("2");
  const NodeConstant name(" attack");
  // The second round reads what the first has kept.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(number.As<Target>(), Target::SelectedEnemy);
    EXPECT_EQ(number.As<Stat>(), Stat::Spirit);
    EXPECT_EQ(number.As<int>(), 2);
    EXPECT_EQ(number.As<FixedPoint>(), FixedPoint(2));
    EXPECT_EQ(number.As<bool>(), std::nullopt);
    EXPECT_EQ(name.As<Stat>(), Stat::Attack);
    EXPECT_EQ(name.As<Target>(), std::nullopt);
    EXPECT_EQ(name.As<int>(), std::nullopt);
  }
}

// Rat's 30 is the one value above 20, so "Any" holds and Damage costs Ann 1 health, while "All"
// fails and the damage step is not reached.
TEST(AbilityGraph, AConditionTakesItsFirstOutputWhenItHoldsElseItsLast) {
  for (const auto& [scope, health] : {std::pair("Any", 99), {"All", 100}}) {
    Arena arena(
        MakeAbility("Probe", {Op("Condition", {EnemyHealth, "20", "GreaterThan", scope}), Damage("Self", "1")}));
    arena.Run();
    EXPECT_EQ(arena.StatOf("Ann"), health) << scope;
  }
}

// A missing input, the word "many" and a list where one number is expected fall back to the
// default, which picks Ann. A source without a result counts as 0, so no target is picked.
TEST(AbilityGraph, AnOptionalInputIsItsDefaultWhenUnreadableButZeroWhenItsSourceGaveNothing) {
  ExpectResults({{Op("RandomTargets", {"Self", {}, "Unique"}), "Ann"},
                 {Op("RandomTargets", {"Self", "many", "Unique"}), "Ann"},
                 {Op("RandomTargets", {"Self", EnemyHealth, "Unique"}), "Ann"},
                 {Op("RandomTargets", {"Self", Nothing, "Unique"}), ""}});
}

// The filter finds just the dead Orc. Damage then has nobody to hit, so its absent amount raises
// no error and no roll is made.
TEST(AbilityGraph, ANodeWithoutLivingTargetsMissesNoInput) {
  Arena arena(MakeAbility("Probe", {Op("Damage", {Op("TargetsFilter", {"All", "Dead"})})}));
  arena.Run();
  EXPECT_EQ(arena.Draws(), 0);
}

TEST(AbilityGraph, StartsAtTheNodeThatNothingLeadsToAndTakesAtMost99Steps) {
  Ability longest = MakeAbility("Probe", std::vector<Node>(99, "0"));
  // Storing the nodes backwards shows that the start is found through the links and not by
  // position.
  std::ranges::reverse(longest.Nodes);
  Arena arena(longest);
  arena.Run();
  // The lookup throws for a node without a result, so this proves that the 99th step ran.
  EXPECT_NO_THROW(arena.Who("Ann").CurrentAbility()->GetExecutionResult(AsGuid(99)));

  EXPECT_THAT([] { Arena(MakeAbility("Probe", std::vector<Node>(100, "0"))).Run(); },
              ThrowsMessage<StackOverflowException>(StrEq("Max number of recursions in ability execution.")));
}

// Each case damages a one-step ability through its links or its inputs. With Targets, node 0 is
// the constant "All" and node 1 the step that reads it. Id 42 appears in hexadecimal as 0000002a.
// Dividing 1 by the enemies' health fails at Orc's 0.
TEST(AbilityGraph, ABrokenGraphNamesItsFaultAndFailsTheBattle) {
  struct Case {
    Node Step;
    std::string Message;
    std::function<void(std::vector<AbilityNode>&)> Spoil = [](auto&) {};
  };
  const std::vector<Case> cases{
      {"0", "No starting node found for ability.", [](auto& nodes) { nodes.clear(); }},
      {"0", "No starting node found for ability.", [](auto& nodes) { nodes[0].OutputNodes->push_back(nodes[0].Id); }},
      {"0", "has no OutputNodes.", [](auto& nodes) { nodes[0].OutputNodes.reset(); }},
      {Op("Targets", {"All"}), "Value cannot be null.", [](auto& nodes) { nodes[1].InputNodes.reset(); }},
      {Op("Targets", {"All"}),
       "Can not get execution result with id 00000001-0000-0000-0000-000000000000 for ability 'Probe'.",
       [](auto& nodes) { nodes[0].AssignedValue.reset(); }},
      {Op("Targets", {"All"}), "Can not get execution result with id 0000002a",
       [](auto& nodes) { nodes[1].InputNodes->at(0) = AsGuid(42); }},
      {Op("Explode", {}), "Controller Explode does not exist in CompositeAbilityNodeController."},
      {Op("Damage", {"Self", "1", "Red"}),
       "Parameter with index 3 in DamageInputs is not connected to a FixedPoint node."},
      {Op("Heal", {"Everyone", "1"}), "Parameter with index 0 in HealInputs is not connected to a Target node."},
      {Op("HealOverTime", {"Self", "1", EnemyHealth, "Regrowth"}),
       "index 2 in HealOverTimeInputs is not connected to a Int32"},
      {Op("MuteAbilities", {"Self", "Silence", "1", "true"}),
       "index 4 in MuteAbilitiesOverTimeInputs is not connected to a Boolean"},
      {Op("Measures", {Nothing, "Sum"}), "Can not get execution result"},
      {Op("ArithmeticOperation", {"1", EnemyHealth, "Divide"}), "divide by zero"},
      {Op("ArithmeticOperation", {"1", "1", "9"}), "ArithmeticOperation 9 is not supported."},
      {Op("CountStatusEffects", {"Self", "3"}), "StatusEffectBehaviour 3 is not supported."},
      {Op("CombatantStat", {"Self", "HealFactor", "Initial"}), "exists only in battle"},
      {Op("ExternalVariable", {"00000007-0000-0000-0000-000000000000"}), "has no variable"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Message);
    Ability ability = MakeAbility("Probe", {each.Step});
    // The damage must be done before Arena is built, because the hero record and the arena take
    // their own copies.
    each.Spoil(ability.Nodes);
    Arena arena(ability);

    EXPECT_THAT([&] { arena.Run(); }, ThrowsMessage<Exception>(HasSubstr(each.Message)));

    // The failed action is not logged, and from then on the manager refuses both actions and new
    // turns.
    EXPECT_THAT(Hybrid::GetCombatActions(*arena.State), IsEmpty());
    EXPECT_THAT([&] { arena.Manager->Execute({}); }, ThrowsMessage<InvalidOperationException>(HasSubstr("has failed")));
    EXPECT_THAT([&] { arena.Manager->StartTurn(); }, ThrowsMessage<InvalidOperationException>(HasSubstr("has failed")));
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Combat::Testing
