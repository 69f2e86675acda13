#include <gmock/gmock.h>

#include "platform/assets/assets.h"
#include "tests/support/engine_test.h"
#include "tutorial/battles/ability_results.h"
#include "tutorial/checks/step_checks.h"
#include "tutorial/overlay/awaited_actions.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

using enum FtueStepBehaviourType;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(AwaitedActions, EachWaitTakesOnlyItsOwnKindOfAction) {
  const NamedId wanted("card:wanted"), other("card:other");
  const std::pair<char, FtueParameter> actions[] = {{'u', Hybrid::CombatAction{wanted.Id()}},
                                                    {'o', Hybrid::CombatAction{other.Id()}},
                                                    {'p', Hybrid::CombatAction{}},
                                                    {'m', Hybrid::CombatAction{other.Id(), 2}},
                                                    {'e', Hybrid::CombatAction{wanted.Id(), 1}},
                                                    {'a', Classic::CombatAction{wanted.Id()}},
                                                    {'t', wanted.ToString()},
                                                    {'b', other.ToString()},
                                                    {'x', std::string()},
                                                    {'n', FtueParameter()}};
  const std::pair<FtueStepBehaviourType, const char*> cases[] = {{WaitForCardUse, "u"},
                                                                 {WaitForAnyCardUse, "uop"},
                                                                 {WaitForCardMove, "m"},
                                                                 {WaitForAnyCardMove, "me"},
                                                                 {WaitForSkipMovement, "p"},
                                                                 {WaitForSelectAbility, "at"},
                                                                 {WaitForSelectAnyAbility, "atb"},
                                                                 {TextDialog, ""}};
  for (const auto& [type, expected] : cases) {
    std::string taken;
    for (const auto& [letter, action] : actions) {
      if (IsAwaitedBy({.Type = type, .AbilityGuid = wanted, .CardGuid = wanted, .CardPosition = 2}, action))
        taken += letter;
    }
    EXPECT_EQ(taken, expected) << static_cast<int>(type);
  }
}

TEST(ScriptedAbilities, TheirEffectsBecomeTheRecordsThatADirectorPlays) {
  const NamedId id("character:Hero");
  auto character = std::make_shared<Character>();
  character->Id = id.Id();
  CombatantState hero(StatsState({}), {}, character, {}, {}, {}, CombatantType::Player);
  FtueHybridAbilityExecutionDirectorBlueprint blueprint;
  blueprint.FtueAbilityEffects = {
      {Stat::Health, 0.1f, 12.5f, 3}, {Stat::Health}, {Stat::Attack, 4}, {Stat::Shield, 5}, {Stat::Speed}};
  blueprint.FtueBuffEffects = {{BuffEffectType::HealOverTimeEffect, id, 2},
                               {BuffEffectType::ModifySpeedOverTimeEffect, id, 1, true}};
  blueprint.UltimateMeter = {{id, 3}};

  const auto result =
      FtueAbilityResultFactory().CreateHybrid(blueprint, {&hero, {&hero}, nullptr, CombatantList(5, &hero), {&hero}});

  const auto& health = result->HealthModifications;
  ASSERT_EQ(health.size(), 3u);
  EXPECT_EQ(health[0]->AmountModified, FixedPoint::Parse("0.1"));
  EXPECT_EQ(health[0]->EffectController + health[1]->EffectController + health[2]->EffectController,
            "HealDamageModifyStat");
  EXPECT_EQ(result->ShieldModifications.size(), 1u);
  const auto& effects = result->StatusEffectsModified;
  ASSERT_EQ(effects.size(), 3u);
  EXPECT_EQ(std::tie(effects[1].AssetsId, effects[1].Duration, effects[1].IsRemoved),
            std::tuple("HealOverTime", 2, false));
  EXPECT_EQ(std::tie(effects[2].AssetsId, effects[2].IsRemoved), std::tuple("ModifySpeedOverTime", true));
  EXPECT_EQ(result->SelectedTarget, &hero);
  EXPECT_EQ(result->UltimateMeterEventArgses.at(0).CurrentCharge, 3);
}

using StepChecks = EngineTest;

TEST_F(StepChecks, NameWhatWouldStopAStep) {
  const Guid knight = AsGuid("character:Knight"), mage = AsGuid("character:Mage");
  const KnownNames known{{"Button"},
                         {knight, mage},
                         {{AsGuid("ability:Slash"), knight}, {AsGuid("ability:Bolt"), mage}},
                         {{"cave", "isle"}}};
  const std::string battle = R"(
    {"Type": "ForceGoToFtueCombat", "CampaignId": "isle", "DungeonId": "cave", "Combatant1Id": "character:Knight"},
    {"Behaviours": [{"Type": "AddCard", "CardGuid": "card:a", "AbilityGuid": "ability:Slash"}]},
    {"Type": "AddCombatDirector", "CombatDirectorBlueprint": {"Type": "FtueHybridTurnStartedDirectorBlueprint"}},)";
  const std::pair<std::string, const char*> cases[] = {
      {battle +
           R"({"Type": "ShowHighlight", "ObjectTag": "Card0", "ObjectToMoveTag": "Button"}, {"Type": "HideHighlight"})",
       nullptr},
      {R"({"Type": "ShowHighlight", "ObjectTag": "Buton"})", "behaviour 0 (ShowHighlight): there is no tag Buton"},
      {R"({"Type": "ShowHighlight", "ObjectTag": "NpcCharacter0"})", "no tag NpcCharacter0"},
      {battle + R"({"Type": "ShowPointingIndication", "ObjectTag": "Card1"})", "no tag Card1"},
      {battle + R"({"Type": "WaitForCardUse", "CardGuid": "card:b"})", "no card:b in the hand"},
      {battle + R"({"Type": "MergeCard", "CardIdToRemove0": "card:a", "CardIdToRemove1": "card:a"})",
       "no card:a in the hand"},
      {battle + R"({"Type": "AddCard", "CardGuid": "card:b", "AbilityGuid": "ability:Bolt"})",
       "no listed hero with ability:Bolt"},
      {battle + R"({"Type": "AddCard", "CardGuid": "card:b", "AbilityGuid": "ability:Kick"})", "no ability:Kick"},
      {battle + R"({"Type": "HideCharacter", "Combatant": "character:Night"})", "no character:Night"},
      {battle + R"({"Type": "AddCombatDirector"})", "no blueprint"},
      {R"({"Type": "PlayerFinishDungeon", "DungeonId": "cove"})", "no dungeon cove"},
      {R"({"Type": "ForceGoToCombat", "CampaignId": "aisle", "DungeonId": "cave"})", "no dungeon cave on aisle"},
      {R"({"Type": "TextDialog", "AllowClick": true}, {"Type": "ForceCloseTextDialog"})", "no TextDialog before it"},
  };
  for (int number = 0; const auto& [behaviours, fault] : cases) {
    const auto name = fmt::format("Case{}", ++number);
    SystemOf<Assets>().AddBuiltIn(
        {{name + ".json", R"({"Type": "FtueSteps", "Steps": [{"Id": "a", "BehaviourList": [)" + behaviours + "]}]}"}});
    const auto faults = FindFaults(LoadAsset<FtueSteps>(name)->Steps.at(0), known);
    if (fault) {
      EXPECT_THAT(faults, ElementsAre(HasSubstr(fault)));
    } else {
      EXPECT_THAT(faults, testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Tutorial
