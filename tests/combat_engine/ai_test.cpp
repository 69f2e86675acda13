/*
 * Tests what the computer player picks in card and classic battles, and that an automatic battle
 * ends. The abilities change nothing when used, so a decision follows from levels, health, colours
 * and stats. Decide turns a card decision into text without carrying it out, so one battle can be
 * asked again after a change.
 */
#include "combat_engine/ai/auto_battle.h"
#include "commons/collections/lists.h"
#include "tests/combat_engine/battle_test.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

using enum AiBehaviour;

Ability Buff(const std::string& name, Stat stat) {
  Ability ability = Idle(name);
  ability.Behaviour = AbilityBehaviour::Buff;
  ability.MainAffectedStat = stat;
  return ability;
}

class Skirmish : public CardBattle {
 public:
  Skirmish() {
    Ability fire = Idle("Fire");
    fire.MainAffectedColor = CharacterColor::Red;
    Records.AddHero({"Ann",
                     {Idle("Hit"), fire, Buff("Mend", Stat::Health), Buff("Rally", Stat::Attack),
                      Idle("Ultimate", AbilityType::Special)}});
    Records.AddHero({.Name = "Bob", .Abilities = {Idle("Jab")}, .Attack = 20});
    // Among the enemies only the Elf is given a colour, and that draws the red Fire to it; Hit
    // goes to the Rat.
    Records.AddWave({{.Name = "Ogre", .Health = 200}, {"Rat"}, {.Name = "Elf", .Color = CharacterColor::Green}});
    Start();
  }

  /// As in "Mend Bob Rat".
  std::string Decide(AiBehaviour behaviour = Normal) const {
    Hybrid::AiInputStrategy ai;
    ai.SetBehaviour(behaviour);
    const Hybrid::CombatAction action = ai.Execute(*State);
    if (action == Hybrid::CombatAction()) return "pass";
    const auto hand = Hybrid::GetHand(State->Players());
    return First(hand, [&](const auto& card) { return card.Id == action.CardId; }).Ability->Name + " " +
           Names(Select(*action.SelectedCombatantIds, [&](const Guid& id) { return GetCombatant(*State, id); }));
  }
};

TEST(CardAi, PicksByPriorityAndPersonality) {
  struct Case {
    AiBehaviour Behaviour;
    int BobsHealth;
    std::vector<std::pair<const char*, int>> Hand;
    const char* Decision;
  };
  // The health values sit around the point where Mend is chosen for Bob: Normal takes it at 50 and
  // not at 55, Defensive at 60 and not at 61, while Aggressive prefers a level 1 Hit even at 10.
  // Rally at level 2 goes before Hit at level 1, yet a level 1 Ultimate goes before a level 3 Hit.
  const std::vector<Case> cases{
      {Normal, 100, {}, "pass"},
      {Normal, 100, {{"Hit", 3}, {"Ultimate", 1}}, "Ultimate Ann Rat"},
      {Normal, 100, {{"Hit", 1}, {"Rally", 2}, {"Fire", 2}}, "Rally Bob Rat"},
      {Normal, 50, {{"Mend", 2}, {"Hit", 1}}, "Mend Bob Rat"},
      {Normal, 55, {{"Mend", 2}, {"Hit", 1}}, "Hit Ann Rat"},
      {Defensive, 60, {{"Hit", 2}, {"Mend", 1}}, "Mend Bob Rat"},
      {Defensive, 61, {{"Mend", 3}, {"Hit", 1}, {"Fire", 2}}, "Fire Ann Elf"},
      {Aggressive, 10, {{"Mend", 3}, {"Rally", 3}, {"Hit", 1}}, "Hit Ann Rat"},
      {Aggressive, 100, {{"Rally", 1}, {"Mend", 2}}, "Mend Ann Rat"},
  };
  for (const Case& each : cases) {
    Skirmish battle;
    battle.Set("Bob", Stat::Health, each.BobsHealth);
    for (const auto& [ability, level] : each.Hand) battle.Deal("Ann", ability, level);
    EXPECT_EQ(battle.Decide(each.Behaviour), each.Decision);
    // Choosing uses no random numbers. The check comes last because Draws takes one itself.
    EXPECT_EQ(battle.Draws(), 0);
  }
}

TEST(CardAi, AimsAtTheWeakestTargetableEnemyWithACardThatCanBePlayed) {
  Skirmish battle;
  battle.Deal("Ann", "Hit", 3);
  battle.Deal("Bob", "Jab");
  // Rules out Ann's level 3 Hit, which leaves Bob's Jab.
  battle.Set("Ann", Stat::Exhaustion, 1);
  // 150 of 200 is 75 percent, so the Ogre counts as the weakest, though the unhurt Rat has just
  // 100 points.
  battle.Set("Ogre", Stat::Health, 150);
  EXPECT_EQ(battle.Decide(), "Jab Ann Ogre");
  battle.Set("Elf", Stat::TargetConstraint, 1);
  EXPECT_EQ(battle.Decide(), "Jab Ann Elf");
  battle.Who("Bob").ActiveAbilities()[0].SetIsMuted(true);
  EXPECT_EQ(battle.Decide(), "pass");
}

TEST(ClassicAi, PrefersTheLastReadyAbilityThatItWants) {
  Ability slow = Idle("Slow");
  // Not ready yet, though last in the list. Mend isn't wanted at full health, so Smash is taken.
  slow.InitialCooldown = 1;
  ClassicBattle battle;
  battle.Records.AddHero({"Ann", {Idle("Hit"), Idle("Smash"), Buff("Mend", Stat::Health), slow}});
  battle.Records.AddWave({{"Rat", {Idle()}}});
  battle.Start();
  Classic::AiInputStrategy ai;

  EXPECT_EQ(ai.Execute(*battle.State), (Classic::CombatAction{AsGuid("Smash"), battle.Ids({"Ann", "Rat"})}));
  ai.SetBehaviour(Defensive);
  EXPECT_EQ(ai.Execute(*battle.State).AbilityId, AsGuid("Smash"));
  battle.Set("Ann", Stat::Health, 55);
  EXPECT_EQ(ai.Execute(*battle.State).AbilityId, AsGuid("Mend"));
}

TEST(AutoBattle, GivesUpOnAStalemate) {
  // Nothing wears either side down, so MaxActions is what ends the battle, with exactly 20 actions
  // in the log.
  Skirmish battle;
  EXPECT_EQ(PlayWithAi(*battle.Manager, {.MaxActions = 20}), BattleOutcome::Undecided);
  EXPECT_EQ(Hybrid::GetCombatActions(*battle.State).size(), 20u);
}

}  // namespace
}  // namespace Zendra::Vantorra::Combat::Testing
