/*
 * Tests the classic mode's turn order, refusals, levels, reactions, defeat and deadlock. Each test
 * adds its fighters to Records and then calls Start, which runs the landings and opens the first
 * turn. The expected numbers rest on a fighter's default health of 100.
 */
#include "tests/combat_engine/battle_test.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

class ClassicBattleTest : public testing::Test, public ClassicBattle {
 protected:
  static Fighter WithSpeed(const char* name, int speed) {
    return {.Name = name, .Abilities = {Idle()}, .Speed = speed};
  }

  /// Who gets the next turns in which an action is possible.
  std::vector<std::string> TakeTurns(int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      // Moves on to the next fighter who can act; without it Current could still name the one
      // whose turn has ended.
      Manager->EnsureTurnInProcess();
      names.push_back(Current());
      Use("Idle");
    }
    return names;
  }
};

TEST_F(ClassicBattleTest, OrdersBySpeedWithSidesAlternatingAndKeepsThatOrderForTheWave) {
  for (const Fighter& hero : {WithSpeed("P1", 8), WithSpeed("P2", 10), WithSpeed("P3", 10)}) Records.AddHero(hero);
  Records.AddWave({WithSpeed("N1", 10), WithSpeed("N2", 12), WithSpeed("N3", 10), WithSpeed("N4", 10)});
  Start();
  // N2 leads with 12. Those at 10 alternate, beginning with the side that did not just act: P2,
  // N1, P3, N3. N4 is left over, and P1 follows with 8.
  EXPECT_EQ(Names(State->CurrentTurnOrder().Combatants()), "N2 P2 N1 P3 N3 N4 P1");

  // The order stands for the wave, so 99 doesn't move P1 forward. N1 has no health and is passed
  // over, which makes the seventh turn N2's again.
  Set("P1", Stat::Speed, 99);
  Set("N1", Stat::Health, 0);
  EXPECT_THAT(TakeTurns(7), ElementsAre("N2", "P2", "P3", "N3", "N4", "P1", "N2"));
}

TEST_F(ClassicBattleTest, PassesOverThoseWhoCannotActWithoutLoggingIt) {
  Ability slow = Idle("Slow");
  slow.InitialCooldown = 2;
  Records.AddHero({.Name = "Ann",
                   .Abilities = {Idle(), MakeAbility("Bash", {Op("ModifyExhaustionOverTime",
                                                                 {"SelectedEnemy", "Stunned", "1", "Stun"})})},
                   .Speed = 20});
  Records.AddWave({WithSpeed("Rat", 10), {.Name = "Snail", .Abilities = {slow}, .Speed = 1}});
  Start();

  Use("Bash", {"Rat"});
  // Ann acts again, as the Rat is stunned and the Snail's ability isn't ready.
  Use("Idle");
  EXPECT_EQ(Current(), "Ann");
  EXPECT_THAT(TakeTurns(3), ElementsAre("Rat", "Ann", "Rat"));
  Use("Slow");
  // Bash, Idle, the three turns taken and Slow make six; turns that were passed over add none.
  EXPECT_EQ(Classic::GetCombatActions(*State).size(), 6u);
}

TEST_F(ClassicBattleTest, RefusesAllButTheActingFightersReadyActiveAbilities) {
  Ability slow = Idle("Slow");
  slow.InitialCooldown = 1;
  Records.AddHero({"Ann", {Idle(), slow, Idle("Aura", AbilityType::Passive), Idle("Land", AbilityType::Landing)}});
  Records.AddWave({{"Rat", {Idle("Bite")}}});
  Start();
  const Snapshot before = TakeSnapshot(*State);

  for (const auto& [ability, message] : {std::pair("", "AbilityId cannot be empty."),
                                         {"Slow", "is not ready to use."},
                                         {"Aura", "does not have ability with id"},
                                         {"Land", "does not have ability with id"},
                                         {"Bite", "does not have ability with id"}}) {
    EXPECT_THAT([&] { Use(ability, {"Rat"}); }, ThrowsMessage<ArgumentException>(HasSubstr(message)));
  }
  // A refusal has to leave the state as it was, and it doesn't count as a failure of the battle.
  EXPECT_EQ(TakeSnapshot(*State), before);
  EXPECT_FALSE(Manager->HasFailed());
}

TEST_F(ClassicBattleTest, RunsAnAbilityAtTheHerosLevelAndThenTheReactions) {
  Records.AddHero({"Ann",
                   {MakeAbility("Goad", {Damage("SelectedEnemy", PerLevel({"1", "2", "3"})),
                                         Op("TriggerAbility", {"SelectedEnemy", "Counter"})})}});
  // Level 2 picks the second damage value: 100 - 2 = 98. Counter then makes the Rat bite Ann, who
  // is among the selected, for 7: 100 - 7 = 93.
  Records.Heroes[0].AbilityLevels = {{AsGuid("Goad"), 2}};
  Records.AddWave({{"Rat", {MakeAbility("Bite", {Damage("SelectedEnemy", "7")})}}});
  Start();
  Use("Goad", {"Ann", "Rat"});
  EXPECT_EQ(StatOf("Rat"), 98);
  EXPECT_EQ(StatOf("Ann"), 93);
  EXPECT_EQ(Heard().back(), "TurnCompleted");
}

TEST_F(ClassicBattleTest, IsLostWhenALandingLeavesNobodyAlive) {
  // 500 to all kills Ann along with the Rat during Start; with both sides dead the battle is lost.
  Records.AddHero({"Ann", {Idle(), MakeAbility("Crash", {Damage("All", "500")}, AbilityType::Landing)}});
  Records.AddWave({WithSpeed("Rat", 1)});
  Start();
  EXPECT_EQ(Heard().back(), "PlayerTeamDead");
}

TEST_F(ClassicBattleTest, FailsInsteadOfHangingWhenNobodyCanEverAct) {
  Records.AddHero({"Ann"});
  Records.AddWave({{"Rat"}});
  Start();
  // Neither fighter is given an ability, so no turn can ever open. Unlike a refusal, this marks
  // the battle as failed.
  EXPECT_THROW(Manager->EnsureTurnInProcess(), InvalidOperationException);
  EXPECT_TRUE(Manager->HasFailed());
}

}  // namespace
}  // namespace Zendra::Vantorra::Combat::Testing
