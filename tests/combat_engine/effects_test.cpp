/*
 * Casts abilities in small seeded battles and compares the events and stats that follow with
 * expected ones. A Duel starts the battle, a test sets stats directly to prepare a scene, and Cast
 * returns what happened inside one execution. NextTurn and NextRound let ticks and expiries run.
 * The event log and the random stream carry on through the life of a Duel, so the order of casts
 * and of calls to Heard matters.
 */
#include <algorithm>

#include "commons/collections/lists.h"
#include "commons/enums.h"
#include "tests/combat_engine/battle_test.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

/// Red Ann casts the abilities under test at Rat. Her three companions give her four moves.
class Duel : public CardBattle {
 public:
  explicit Duel(const std::vector<Ability>& abilities) {
    // With a capacity of 0, playing a card raises no charge events, which would otherwise turn up
    // in the expected lists.
    Records.Config.UltimateChargeCapacity = 0;
    Records.AddHero({.Name = "Ann", .Abilities = abilities, .Color = CharacterColor::Red});
    for (const char* name : {"Bob", "Cy", "Di"}) Records.AddHero({name});
    Records.AddWave({{.Name = "Rat",
                      .Abilities = {MakeAbility("Bite", {Damage("SelectedEnemy", "7")}), Idle("Second"), Idle("Third")},
                      .Attack = 100},
                     {"Bat"},
                     {"Elk"}});
    Start();
  }

  /// Gives the events between the start and the end of the ability.
  std::vector<std::string> Cast(const std::string& ability) {
    // Heard empties the log as it reads it, so this drops older events that the searches below
    // would find first.
    Heard();
    Play("Ann", ability, {"Ann", "Rat"});
    const std::vector<std::string> heard = Heard();
    // The slice starts one past "Executing", so the ability must really execute. It stops at the
    // first "Executed", so a reaction that runs afterwards is left out.
    return {std::ranges::find(heard, "Executing") + 1, std::ranges::find(heard, "Executed")};
  }

  /// Passes through the enemies' next turn, and on to the heroes' turn after it.
  void NextRound() {
    NextTurn();
    NextTurn();
  }
};

// The target goes in front, so an input written at place n in a test reaches the node at index n +
// 1.
Ability OnRat(const std::string& name, const std::string& kind, std::vector<Node> inputs) {
  inputs.insert(inputs.begin(), "SelectedEnemy");
  return MakeAbility(name, {Op(kind, std::move(inputs))});
}

// Ann is red, so 10 damage doubles to 20 against green and halves to 5 against blue. A critical
// doubles again or uses its own multiplier: 10 * 2 * 1.5 = 30, while a multiplier of 0 falls back
// to 2. Health is capped after the damage: 150 - 10 = 140 becomes 100, reported as -50. A heal
// ignores the shield and scales with the heal factor: 10 * 3 * 0.5 = 15.
TEST(DamageAndHealing, FollowColourCriticalShieldAndHealFactor) {
  struct Case {
    const char* What;
    std::string Kind;
    std::vector<Node> Inputs;
    std::vector<std::string> Events;
    double Critical = 0, Shield = 0, HealFactor = 1, Health = 60;
  };
  // The seed's first critical roll is 87.
  const std::vector<Case> cases{
      {"strong colour", "Damage", {"10", "Green", "0"}, {"Rat Health -20"}},
      {"weak colour", "Damage", {"10", "Blue", "0"}, {"Rat Health -5"}},
      {"roll just missed", "Damage", {"10", "None", "0"}, {"Rat Health -10"}, 87.9},
      {"roll just hit", "Damage", {"10", "None", "0"}, {"Rat Health -20"}, 88},
      {"own multiplier", "Damage", {"10", "Green", "0", "1.5"}, {"Rat Health -30"}, 99},
      {"multiplier 0", "Damage", {"10", "None", "0", "0"}, {"Rat Health -20"}, 99},
      {"absorbed", "Damage", {"30", "None", "1"}, {"Rat Shield -30", "Rat Health 0"}, 0, 50},
      {"broken shield", "Damage", {"80", "None", "0"}, {"Rat Shield -50", "Rat Health -30"}, 0, 50},
      {"negative on a shield", "Damage", {"-5", "None", "0"}, {"Rat Shield 5", "Rat Health 0"}, 0, 50},
      {"overfull health", "Damage", {"10", "None", "0"}, {"Rat Health -50"}, 0, 0, 1, 150},
      {"capped heal", "Heal", {"70"}, {"Rat Health 40"}},
      {"halved critical heal", "Heal", {"10", "3"}, {"Rat Health 15"}, 99, 50, 0.5},
  };
  // A new Duel for each case restarts the random stream, so the same first roll decides each one.
  // One draw is taken even for a heal or a critical chance of 0.
  for (const Case& each : cases) {
    Duel duel({OnRat("Probe", each.Kind, each.Inputs)});
    duel.Set("Ann", Stat::Critical, each.Critical);
    duel.Set("Rat", Stat::Shield, each.Shield);
    duel.Set("Rat", Stat::HealFactor, each.HealFactor);
    duel.Set("Rat", Stat::Health, each.Health);
    EXPECT_EQ(duel.Cast("Probe"), each.Events) << each.What;
    EXPECT_EQ(duel.Draws(), 1) << each.What;
  }
}

// Amounts are handed out to living targets in order: Rat takes Ann's 10, dead Bat is skipped, and
// Elk takes Bob's 20 rather than a third amount.
TEST(DamageAndHealing, TheDeadArePassedOverWithoutUsingAnAmountOrARoll) {
  Duel duel({MakeAbility("Sweep", {Damage("AllEnemies", Op("CombatantStat", {"AllAllies", "Attack"}))}),
             MakeAbility("Twice", {Damage(Op("RandomTargets", {"SelectedEnemy", "2", "AllowDuplicates"}), "500")})});
  duel.Set("Bob", Stat::Attack, 20);
  duel.Set("Bat", Stat::Health, 0);
  EXPECT_THAT(duel.Cast("Sweep"), ElementsAre("Rat Health -10", "Elk Health -20"));
  EXPECT_THAT(duel.Cast("Twice"), ElementsAre("Rat Health -90"));
  // Sweep rolls for Rat and Elk, and Twice rolls for its first hit, which kills. Choosing from a
  // single candidate draws nothing.
  EXPECT_EQ(duel.Draws(), 3);
}

// The first round ticks once, 100 to 90. The second cast restarts the two turns instead of
// stacking, so two more ticks follow and health ends at 70.
TEST(EffectsOverTime, TickAtTheBearersTurnsAndRestartWhenAppliedAgain) {
  Duel duel({OnRat("Venom", "DamageOverTime", {"10", "None", "0", "2", "Poison"})});
  EXPECT_THAT(duel.Cast("Venom"), ElementsAre("Rat +Poison"));
  duel.NextRound();
  EXPECT_EQ(duel.StatOf("Rat"), 90);

  duel.Cast("Venom");
  // Raised after the cast, this chance does not reach the ticks, which still take 10.
  duel.Set("Ann", Stat::Critical, 99);
  duel.NextRound();
  duel.Heard();
  duel.NextRound();
  EXPECT_THAT(duel.Heard(), ElementsAre("TurnCompleted", "Rat Health -10", "TurnStarted", "Rat -Poison",
                                        "TurnCompleted", "TurnStarted"));
  duel.NextRound();
  EXPECT_EQ(duel.StatOf("Rat"), 70);
  // The expired effect stays in the list, and the second cast added no entry of its own.
  EXPECT_EQ(duel.Who("Rat").StatusEffects().size(), 1u);
  EXPECT_EQ(duel.Draws(), 3);
}

// With the target at index 0, "Debuff" sits at index 5 in At5, where it has no effect, and at
// index 7 in At7, where it is read.
TEST(EffectsOverTime, AHealReadsItsBehaviourAtPositionSevenAndEndsWithItsBearer) {
  Duel duel({OnRat("At5", "HealOverTime", {"10", "3", "Regrowth", {}, "Debuff"}),
             OnRat("At7", "HealOverTime", {"10", "3", "Regrowth", {}, {}, {}, "Debuff"})});
  duel.Cast("At5");
  // The second cast updates this same object, so the reference shows the changed behaviour and,
  // later, the removal.
  const StatusEffectState& effect = *duel.Who("Rat").StatusEffects()[0];
  EXPECT_TRUE(IsBuff(effect));
  duel.Cast("At7");
  EXPECT_TRUE(IsDebuff(effect));

  duel.Set("Rat", Stat::Health, 50);
  duel.NextRound();
  EXPECT_EQ(duel.StatOf("Rat"), 60);
  duel.Set("Rat", Stat::Health, 0);
  duel.NextTurn();
  EXPECT_TRUE(effect.IsRemoved());
  EXPECT_EQ(duel.StatOf("Rat"), 0);
}

// Boost skips dead Cy and lifts the others from 100 to 150. Revive reaches Cy because its last
// input is true.
TEST(StatChanges, ReachTheDeadOnlyWhenToldToAndMayOverfillHealth) {
  Duel duel({MakeAbility("Boost", {Op("ModifyStat", {"AllAllies", "50", "Health"})}),
             MakeAbility("Revive", {Op("ModifyStat", {"RandomDeadAlly", "30", "Health", "Absolute", "true"})})});
  duel.Set("Cy", Stat::Health, 0);
  EXPECT_THAT(duel.Cast("Boost"), ElementsAre("Ann Health 50", "Bob Health 50", "Di Health 50"));
  EXPECT_THAT(duel.Cast("Revive"), ElementsAre("Cy Health 30"));
}

// Crush asks for -150 but can take only 100, and that is what returns when Nudge replaces it: 0 +
// 100 - 10 = 90. Giving back 150 would leave 140.
TEST(StatChanges, ATimedOneReplacesItselfAndGivesBackExactlyWhatItTook) {
  for (const Stat stat : {Stat::Attack, Stat::Critical, Stat::HealFactor, Stat::Speed, Stat::Spirit}) {
    const std::string kind = "Modify" + EnumName(stat) + "OverTime";
    SCOPED_TRACE(kind);
    Duel duel({OnRat("Crush", kind, {"-150", "2", "Weak"}), OnRat("Nudge", kind, {"-10", "2", "Weak"})});
    duel.Set("Rat", stat, 100);
    duel.Cast("Crush");
    EXPECT_EQ(duel.StatOf("Rat", stat), 0);
    duel.Cast("Nudge");
    duel.NextRound();
    EXPECT_EQ(duel.StatOf("Rat", stat), 90);
    duel.NextRound();
    EXPECT_EQ(duel.StatOf("Rat", stat), 100);
  }
}

TEST(Exhaustion, LosingHealthWakesTheSleepingButNotTheStunned) {
  Duel duel({OnRat("Lull", "ModifyExhaustionOverTime", {"Sleeping", "3", "Sleep"}),
             OnRat("Bash", "ModifyExhaustionOverTime", {"Stunned", "1", "Stun"}),
             MakeAbility("Hit", {Damage("AllEnemies", "10")})});
  duel.Set("Bat", Stat::Health, 0);
  // The shield absorbs the first Hit, so no health is lost and Rat sleeps on. The second Hit costs
  // 10 health and wakes it before Elk is struck.
  duel.Set("Rat", Stat::Shield, 10);
  duel.Cast("Lull");
  duel.Cast("Hit");
  EXPECT_TRUE(IsSleeping(duel.Who("Rat")));
  EXPECT_THAT(duel.Cast("Hit"), ElementsAre("Rat Health -10", "Rat Exhaustion -1", "Rat -Sleep", "Elk Health -10"));

  duel.NextRound();
  duel.Cast("Bash");
  duel.Cast("Hit");
  duel.NextTurn();
  EXPECT_TRUE(IsStunned(duel.Who("Rat")));
  duel.Heard();
  // An empty action ends the enemies' turn. The stun lasts through that turn and is lifted just
  // before "TurnCompleted".
  duel.Manager->Execute({});
  EXPECT_THAT(duel.Heard(), ElementsAre("Rat Exhaustion -2", "Rat -Stun", "Rat Exhaustion 0", "TurnCompleted"));
}

TEST(TargetConstraints, OnlyStealthIsBrokenAndOnlyByAnAbilityThatSaysSo) {
  Ability shout = Idle("Shout");
  shout.ShouldBreakStealth = true;
  Duel duel({MakeAbility("Hide", {Op("ModifyTargetConstraintOverTime", {"Self", "MustNotBeTargeted", "5", "Stealth"})}),
             MakeAbility("Jeer", {Op("ModifyTargetConstraintOverTime", {"Self", "1", "5", "Taunt"})}), shout});
  duel.Cast("Hide");
  EXPECT_TRUE(IsStealthed(duel.Who("Ann")));
  EXPECT_THAT(duel.Cast("Shout"), ElementsAre("Ann TargetConstraint 1", "Ann -Stealth"));
  duel.Cast("Jeer");
  duel.Cast("Shout");
  EXPECT_TRUE(IsTaunted(duel.Who("Ann")));
}

// The first flag stands for the second ability and the next flag for the third. Hush3 takes over
// the effect without freeing the second ability, so expiry releases the third alone.
TEST(Muting, EndsForTheAbilitiesThatWereFlaggedLast) {
  Duel duel({OnRat("Hush2", "MuteAbilities", {"Silence", "1", "true", "false", "true"}),
             OnRat("Hush3", "MuteAbilities", {"Silence", "1", "false", "true", "true"})});
  const auto ready = [&] { return Select(duel.Who("Rat").ActiveAbilities(), &AbilityState::IsReady); };
  duel.Cast("Hush2");
  duel.Cast("Hush3");
  EXPECT_THAT(ready(), ElementsAre(true, false, false));
  duel.NextRound();
  EXPECT_THAT(ready(), ElementsAre(true, false, true));
}

// Filters are behaviour, case-sensitive effect kind, count and order of choice. Without a count
// the default order removes everything, but "Random" removes nothing.
TEST(Dispelling, FollowsItsFiltersAndLeavesStatChangesInPlace) {
  const Ability afflict =
      MakeAbility("Afflict", {Op("ModifyAttackOverTime", {"SelectedEnemy", "-30", "1", "Weak"}),
                              Op("HealOverTime", {"SelectedEnemy", "1", "1", "Regrowth"}),
                              Op("ModifyExhaustionOverTime", {"SelectedEnemy", "Stunned", "1", "Stun"})});
  const std::vector<std::pair<std::vector<Node>, std::vector<std::string>>> cases{
      {{}, {"Rat -Weak", "Rat -Regrowth", "Rat Exhaustion -2", "Rat -Stun"}},
      {{"Buff"}, {"Rat -Regrowth"}},
      {{"Debuff", {}, "1"}, {"Rat -Weak"}},
      {{{}, "HealOverTime"}, {"Rat -Regrowth"}},
      {{{}, "healovertime"}, {}},
      {{{}, {}, "2", "Random"}, {"Rat -Regrowth", "Rat -Weak"}},
      {{{}, {}, {}, "Random"}, {}},
  };
  for (const auto& [inputs, events] : cases) {
    Duel duel({afflict, OnRat("Dispel", "RemoveActiveEffects", inputs)});
    duel.Cast("Afflict");
    EXPECT_EQ(duel.Cast("Dispel"), events);
    duel.NextRound();
    // A dispelled Weak leaves attack at 100 - 30 = 70, whereas one that runs out by itself gives
    // the 30 back.
    EXPECT_EQ(duel.StatOf("Rat", Stat::Attack), Contains(events, "Rat -Weak") ? 70 : 100);
  }

  // The count is made per enemy: Rat's Weak and Stun give Ann 2, and Regrowth is a buff and does
  // not count.
  Duel duel({afflict, MakeAbility("Tally", {Damage("AllAllies", Op("CountStatusEffects", {"AllEnemies", "Debuff"}))})});
  duel.Cast("Afflict");
  EXPECT_THAT(duel.Cast("Tally"), ElementsAre("Ann Health -2", "Bob Health 0", "Cy Health 0", "Di Health 0"));
}

// Ann's selected ally becomes the enemy that Rat bites, so Bob loses 7. The effect is used up by
// that answer, and Ann's next card leaves Bob at 93.
TEST(Reactions, TheBearerAnswersOnceAtTheStandingSelectionEvenWhenStunned) {
  Duel duel({OnRat("Goad", "TriggerAbility", {"Counter"}), Idle()});
  duel.Set("Rat", Stat::Exhaustion, 2);
  duel.Heard();
  duel.Play("Ann", "Goad", {"Bob", "Rat"});
  EXPECT_THAT(duel.Heard(), ElementsAre("Played Goad1", "Executing", "Rat +Counter", "Executed", "Executing",
                                        "Bob Health -7", "Executed", "Rat -Counter"));
  EXPECT_EQ(duel.State->CurrentTurnOrder().CurrentCombatant(), &duel.Who("Ann"));
  duel.Play("Ann", "Idle", {"Bob", "Rat"});
  EXPECT_EQ(duel.StatOf("Bob"), 93);
}

TEST(Reactions, NeedALivingBearerAndAReadyAbility) {
  Duel duel(
      {OnRat("Goad", "TriggerAbility", {"Counter"}),
       MakeAbility("Slay", {Op("TriggerAbility", {"SelectedEnemy", "Counter"}), Damage("SelectedEnemy", "500")})});
  AbilityState& bite = duel.Who("Rat").ActiveAbilities()[0];
  bite.SetIsMuted(true);
  duel.Cast("Goad");
  // Bite is ready again here, so Rat's death is the one thing left that can hold back the second
  // answer.
  bite.SetIsMuted(false);
  duel.Cast("Slay");
  EXPECT_EQ(duel.StatOf("Ann"), 100);
}

}  // namespace
}  // namespace Zendra::Vantorra::Combat::Testing
