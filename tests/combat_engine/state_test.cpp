/*
 * Checks how a battle's state is built from records and how it answers to changes made by hand,
 * mostly without playing a battle. The creation tests fill a BattleSetup, alter or spoil its
 * records and look at what the state factory makes of them. CombatStateTest starts three heroes
 * against three enemies and sets stats and the current combatant directly before it asks for
 * selections, picks or ratings. A last test covers the JSON form and the equality of the battle
 * records.
 */
#include <functional>

#include "combat_engine/rating_evaluator.h"
#include "commons/collections/lists.h"
#include "commons/json/json.h"
#include "tests/combat_engine/battle_test.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

TEST(StateCreation, BuildsWavesInIndexOrderWithGrownEnemies) {
  BattleSetup setup;
  setup.AddHero({"Ann"});
  setup.AddWave({{.Name = "Ogre", .Shield = 50, .Color = CharacterColor::Red}, {"Rat"}});
  setup.AddWave({{"Bat"}});
  // This is a copy, so the growth set below counts only once Put has stored it.
  Character ogre = *setup.Characters.Get(AsGuid("character Ogre"));
  ogre.NpcAttributes = {.StatsGrowth = {.Health = FixedPoint(10), .Speed = FixedPoint::Half}};
  setup.Characters.Put(ogre);
  Wave& wave = setup.Dungeon.Waves->front();
  // Moves the wave that was added first behind the other, so the Bat's wave comes out at place 0.
  wave.Index = 9;
  wave.Enemies[0].NpcLevel = 5;
  // With no colour of its own in the wave the Ogre keeps its character's red, while the Rat's blue
  // takes effect.
  wave.Enemies[0].Color = CharacterColor::None;
  wave.Enemies[1].Color = CharacterColor::Blue;
  // An enemy without a character record is passed over as long as others remain, hence "Ogre Rat"
  // below.
  wave.Enemies.insert(wave.Enemies.begin() + 1, {.NpcId = AsGuid("nobody")});

  const auto state = setup.StateFactory().Create(setup.Context(-5));

  // The seed is taken as 32 unsigned bits: 4294967296 - 5 = 4294967291.
  EXPECT_EQ(state->Random().Seed(), 4294967291u);
  EXPECT_EQ(Names(state->Dungeon().AllWaves()[0]->Npcs().Combatants()), "Bat");
  const CombatantList& last = state->Dungeon().AllWaves()[1]->Npcs().Combatants();
  ASSERT_EQ(Names(last), "Ogre Rat");
  // Level 5 is four steps of growth above level 1: health 100 + 4 * 10 = 140 and speed 10 + 4 *
  // 0.5 = 12. Attack and spirit have no growth and stay at 10.
  EXPECT_EQ(
      last[0]->Combatant().Stats,
      (Stats{.Health = FixedPoint(140), .Attack = FixedPoint(10), .Spirit = FixedPoint(10), .Speed = FixedPoint(12)}));
  EXPECT_EQ(last[0]->Combatant().Color, CharacterColor::Red);
  EXPECT_EQ(last[1]->Combatant().Color, CharacterColor::Blue);
  EXPECT_EQ(last[1]->Combatant().Id, AsGuid("00000001-0000-0000-0000-000000000000:1"));
}

TEST(StateCreation, GivesAHeroTheKnownAbilitiesThatItHoldsALevelIn) {
  BattleSetup setup;
  setup.AddHero({"Ann", {Idle("First"), Idle("Second"), Idle("Third")}});
  setup.AddWave({{"Rat"}});
  Character ann = *setup.Characters.Get(AsGuid("character Ann"));
  ann.ActiveAbilityIds.push_back(AsGuid("Unknown"));
  setup.Characters.Put(ann);
  // Second has no entry and is left out, Unknown has no ability record, and level 0 is raised to
  // 1. The result follows the order of the character's list and not of this one.
  setup.Heroes[0].AbilityLevels = {{AsGuid("Unknown"), 1}, {AsGuid("Third"), 4}, {AsGuid("First"), 0}};

  const auto state = setup.StateFactory().Create(setup.Context());

  const auto abilities = state->Players().Combatants()[0]->ActiveAbilities();
  EXPECT_THAT(Select(abilities, [](auto& each) { return each.Ability().Name + std::to_string(each.Level()); }),
              ElementsAre("First1", "Third4"));
  // The hero's id is part of the ability's, so two heroes with the same ability get different ids.
  EXPECT_EQ(abilities[0].Id(), AsGuid(AsGuid("First").ToString() + ":" + AsGuid("Ann").ToString()));
}

TEST(StateCreation, NamesWhatIsWrongWithItsData) {
  // Each case spoils one thing in a valid battle and gives the parameter that the exception must
  // name. An unknown character for the only enemy leaves the wave without fighters and is reported
  // as Waves, whereas an empty enemy list is reported as Enemies.
  const std::vector<std::pair<std::string, std::function<void(BattleSetup&, CombatContext&)>>> cases{
      {"DungeonId", [](auto&, auto& context) { context.DungeonId.reset(); }},
      {"PlayerTeamId", [](auto&, auto& context) { context.PlayerTeamId = {}; }},
      {"dungeon", [](auto&, auto& context) { context.DungeonId = "nowhere"; }},
      {"Waves", [](auto& setup, auto&) { setup.Dungeon.Waves.reset(); }},
      {"Waves", [](auto& setup, auto&) { setup.Dungeon.Waves->clear(); }},
      {"Waves", [](auto& setup, auto&) { setup.Dungeon.Waves->back().Enemies[0].NpcId = AsGuid("nobody"); }},
      {"Enemies", [](auto& setup, auto&) { setup.Dungeon.Waves->back().Enemies.clear(); }},
      {"character", [](auto& setup, auto&) { setup.Heroes[0].CharacterId = AsGuid("nobody"); }}};
  for (const auto& [parameter, spoil] : cases) {
    BattleSetup setup;
    setup.AddHero({"Ann"});
    setup.AddWave({{"Rat"}});
    CombatContext context = setup.Context();
    spoil(setup, context);
    // The matcher has to make the call itself to catch the exception, hence the lambda.
    EXPECT_THAT([&] { setup.StateFactory().Create(context); },
                testing::Throws<ArgumentException>(testing::Property(&ArgumentException::ParamName, parameter)));
  }
}

class CombatStateTest : public testing::Test, public CardBattle {
 protected:
  CombatStateTest() {
    for (const char* name : {"Ann", "Bob", "Cy"}) Records.AddHero({name});
    Records.AddWave({{"Rat"}, {"Bat"}, {"Ogre"}});
    Start();
    // Allies and enemies are told apart from the current combatant's side, so the tests need a
    // known one.
    Order().SetCurrentCombatant(&Who("Ann"));
  }

  TurnOrderState& Order() const { return State->CurrentTurnOrder(); }
  std::string Selected(const std::vector<std::string>& names) const {
    Order().SelectCombatants(Ids(names));
    return Names(Order().SelectedCombatants());
  }
};

TEST_F(CombatStateTest, ReportsEveryStatChangeWithWhatTheBoundsLeftOfIt) {
  std::vector<std::string> changes;
  const auto listening = Manager->StatsModified.Subscribe([&](auto& args) {
    changes.push_back(fmt::format("{} {} {}", args.CurrentValue, args.AmountModified, args.Delta));
  });
  StatsState& stats = Who("Rat").CurrentStats();

  stats.ModifyStat(nullptr, Stat::Health, FixedPoint(-125));
  stats.ModifyStat(nullptr, Stat::Health, FixedPoint(-5));
  stats.SetStat(nullptr, Stat::TargetConstraint, FixedPoint(5));

  // Each entry is the new value, the amount asked for and the amount applied. From 100, -125 stops
  // at 0 and applies -100; a further -5 applies nothing but is still reported; a constraint of 5
  // is held at 1.
  EXPECT_THAT(changes, ElementsAre("0 -125 -100", "0 -5 0", "1 5 1"));
  EXPECT_EQ(stats.GetDelta(Stat::Health), FixedPoint(-100));
  // The change of turn is what clears the dirty mark.
  NextTurn();
  EXPECT_FALSE(stats.IsDirty());
}

TEST_F(CombatStateTest, TauntAndStealthLimitTheEnemiesThatCanBeSelected) {
  // A fallen hero can still be selected, so Bob stays in the result, which comes in battle order
  // whatever the order of the request.
  Set("Bob", Stat::Health, 0);
  Set("Rat", Stat::TargetConstraint, -0.5);
  EXPECT_EQ(Selected({"Ogre", "Rat", "Bat", "Bob"}), "Bob Bat Ogre");
  // One living enemy with a positive constraint shuts out the other enemies.
  Set("Ogre", Stat::TargetConstraint, 1);
  EXPECT_EQ(Selected({"Rat", "Bat", "Ogre"}), "Ogre");
  Set("Ogre", Stat::Health, 0);
  // The Ogre's taunt ended with its death. Both living enemies now hide, and since that would
  // leave nobody to select, hiding no longer protects them.
  Set("Bat", Stat::TargetConstraint, -1);
  EXPECT_EQ(Selected({"Rat", "Bat", "Ogre"}), "Rat Bat");

  // No selection leaves the earlier one standing, while the empty list at the end clears it. In
  // between, two selected enemies are too many for the one call and no selected ally too few for
  // the other.
  Order().SelectCombatants(std::nullopt);
  EXPECT_EQ(Names(Order().SelectedCombatants()), "Rat Bat");
  EXPECT_THROW(GetSelectedEnemy(Order()), InvalidOperationException);
  EXPECT_THROW(GetSelectedAlly(Order()), InvalidOperationException);
  EXPECT_EQ(Selected({}), "");
}

TEST_F(CombatStateTest, ARandomPickStandsUntilTheOrderMovesOn) {
  // The seed's first draws fall at 88, 35 and 12 percent.
  EXPECT_EQ(Order().GetRandomAliveEnemy(true), &Who("Bat"));
  EXPECT_EQ(Order().GetRandomAliveEnemy(false), &Who("Rat"));
  Set("Bat", Stat::Health, 0);
  // Neither this nor the next turn renews the pick: the Bat is given again although it is dead.
  // Only MoveNext leads to a new choice.
  Order().Reset();
  NextTurn();
  EXPECT_EQ(Order().GetRandomAliveEnemy(true), &Who("Bat"));
  Order().MoveNext();
  EXPECT_EQ(Order().GetRandomAliveEnemy(true), &Who("Rat"));

  EXPECT_EQ(Order().GetRandomDeadAlly(true), nullptr);
  Set("Cy", Stat::Health, 0);
  // The empty answer before was not kept, so Cy is found without the order moving on.
  EXPECT_EQ(Order().GetRandomDeadAlly(true), &Who("Cy"));
  // Six requests took three numbers from the seeded sequence. An additional draw would shift the
  // later ones and with them the course of a replay.
  EXPECT_EQ(Draws(), 3);
}

TEST_F(CombatStateTest, LooksAheadInTheOrderPastTheDead) {
  Set("Bob", Stat::Health, 0);
  EXPECT_EQ(&GetCombatantByTurnOrder(Order(), 1), &Who("Cy"));
  // Five of the six are alive, so five steps lead once round the order and back to Ann.
  EXPECT_EQ(&GetCombatantByTurnOrder(Order(), 5), &Who("Ann"));
  Order().SetCurrentCombatant(&Who("Bob"));
  EXPECT_EQ(&GetCombatantByTurnOrder(Order(), 1), &Who("Cy"));
  // Without a current combatant there is no place to count from, even for zero steps.
  Order().SetCurrentCombatant(nullptr);
  EXPECT_THROW(GetCombatantByTurnOrder(Order(), 0), ArgumentOutOfRangeException);
}

TEST_F(CombatStateTest, EachFallenHeroCostsAStarDownToOne) {
  std::vector<int> ratings{RatingEvaluator::Evaluate(*State)};
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    Set(name, Stat::Health, 0);
    ratings.push_back(RatingEvaluator::Evaluate(*State));
  }
  // The third death would bring the rating to 0, but it stays at 1.
  EXPECT_THAT(ratings, ElementsAre(3, 2, 1, 1));
}

TEST_F(CombatStateTest, OutlivesItsManager) {
  Manager.reset();
  // Changing a stat must also work when there is no manager left to tell about it.
  Set("Ann", Stat::Health, 1);
  EXPECT_EQ(State->Manager(), nullptr);
}

TEST(BattleRecords, KeepAbsentApartFromEmptyOnTheWire) {
  EXPECT_EQ(ToJsonText(CombatContext{.DungeonId = "cave", .PlayerTeamId = AsGuid(1)}),
            R"({"DungeonId":"cave","PlayerTeamId":"00000001-0000-0000-0000-000000000000"})");

  const std::string text = R"({"Actions":[{"CardId":"00000000-0000-0000-0000-000000000000"},)"
                           R"({"CardId":"00000002-0000-0000-0000-000000000000","Position":0,)"
                           R"("SelectedCombatantIds":[]}],"Signature":"s"})";
  const auto result = FromJson<Hybrid::CombatResult>(ParseJson(text));
  // The first action has neither position nor selection and the second has 0 and an empty list.
  // The text comes back unchanged only if both forms survive reading and writing.
  EXPECT_EQ(ToJsonText(result), text);

  const Hybrid::CombatAction unselected{.CardId = AsGuid(2), .Position = 0};
  // For equality and hashing an empty selection counts as none, though the JSON keeps them apart.
  // A position of 0 does differ from no position.
  EXPECT_EQ(result.Actions[1], unselected);
  EXPECT_EQ(result.Actions[1].GetHashCode(), unselected.GetHashCode());
  EXPECT_NE(unselected, Hybrid::CombatAction{.CardId = AsGuid(2)});
}

}  // namespace
}  // namespace Zendra::Vantorra::Combat::Testing
