/*
 * Builds the fighters of a battle as plain data and hands them to a BattleSetup. Each fighter
 * function returns a new Fighter whose abilities are lists of Node trees, put together with Op,
 * Damage, Heal, Scaled and PerLevel. Attack, Buff and Ultimate wrap MakeAbility and fill in the
 * fields that such abilities share. An operation is a name with its arguments as strings, so the
 * compiler does not catch a misspelt one. AddSampleBattle puts it all together, heroes first and
 * then the waves.
 */
#include "tests/support/battles/sample_battle.h"

#include <utility>

#include "tests/support/battles/ability_builder.h"

namespace Zendra::Vantorra::Combat::Testing {
namespace {

// Sets ShouldBreakStealth, which Buff leaves as MakeAbility made it. An ability that must not end
// the user's own stealth, such as Vanish, therefore must not be built here.
Ability Attack(const std::string& name, const std::vector<Node>& steps, int cooldown = 0,
               AbilityType type = AbilityType::Active) {
  Ability ability = MakeAbility(name, steps, type);
  ability.Cooldown = cooldown;
  ability.ShouldBreakStealth = true;
  return ability;
}

Ability Buff(const std::string& name, Stat stat, const std::vector<Node>& steps, int cooldown = 0) {
  Ability ability = MakeAbility(name, steps);
  ability.Behaviour = AbilityBehaviour::Buff;
  ability.MainAffectedStat = stat;
  ability.Cooldown = cooldown;
  return ability;
}

// Goes through Attack, so it breaks stealth as well. The first wait is shorter than the later
// ones: 2 at the start of the battle, then 4 after a use.
Ability Ultimate(const std::string& name, const std::vector<Node>& steps) {
  Ability ability = Attack(name, steps, 4, AbilityType::Special);
  ability.InitialCooldown = 2;
  return ability;
}

// The stat has to be one that the fighter sets. Mage, Healer and Witch give no Attack, only
// Spirit, so they pass "Spirit"; with the default argument their hits would scale a stat left at
// its default.
Node Hit(Node targets, const char* stat = "Attack") {
  return Damage(std::move(targets), Scaled(stat, PerLevel({"1", "1.5", "2.5"})));
}

Node Living(Node targets) { return Op("TargetsFilter", {std::move(targets), "Alive"}); }

// The initialisers must keep the order in which Fighter declares its fields, and a field left out
// keeps its default. Charge is made with MakeAbility directly because it needs the Landing type
// without the cooldown and stealth settings of Attack. Quake hits all enemies but stuns just the
// selected one.
Fighter Knight() {
  return {.Name = "Knight",
          .Abilities = {MakeAbility("Charge", {Damage("AllEnemies", Scaled("Attack", "0.5"))}, AbilityType::Landing),
                        Attack("Slash", {Hit("SelectedEnemy")}),
                        Buff("Guard", Stat::Shield,
                             {Op("ModifyTargetConstraintOverTime", {"Self", "MustBeTargeted", "1", "Taunt", "Buff"}),
                              Op("ModifyStat", {"Self", PerLevel({"15", "25", "40"}), "Shield"}),
                              Op("TriggerAbility", {"Self", "Counter"})},
                             2),
                        Ultimate("Quake", {Hit("AllEnemies"),
                                           Op("ModifyExhaustionOverTime", {"SelectedEnemy", "Stunned", "1", "Stun"})})},
          .Health = 520,
          .Attack = 30,
          .Shield = 40,
          .Critical = 10,
          .Speed = 9,
          .Color = CharacterColor::Red,
          .Tags = {"Armoured"}};
}

Fighter Rogue() {
  // Goes by the share of health, not the amount: 100 of 520 (19%) is chosen before 60 of 150
  // (40%). The filter for the living sits inside, so that an enemy with no health left cannot win
  // as the lowest.
  const Node weakest = Op("TargetExtreme", {Living("AllEnemies"), "Health", "LowestPercentage"});
  return {
      .Name = "Rogue",
      .Abilities = {Attack("Stab", {Damage("SelectedEnemy",
                                           Op("RandomValue", {Scaled("Attack", "0.8"), Scaled("Attack", "1.6")}))}),
                    Attack("Venom", {Op("DamageOverTime",
                                        {"SelectedEnemy", PerLevel({"14", "22", "35"}), "Green", "0", "2", "Poison"}),
                                     Op("ModifyHealFactorOverTime", {"SelectedEnemy", "-0.5", "2", "Wound"})}),
                    Buff("Vanish", Stat::Critical,
                         {Op("ModifyTargetConstraintOverTime", {"Self", "MustNotBeTargeted", "2", "Stealth", "Buff"}),
                          Op("ModifyCriticalOverTime", {"Self", "40", "2", "Focus", "Buff"})},
                         3),
                    Ultimate("Finish", {Damage(weakest, Scaled("Attack", "3"))})},
      .Health = 330,
      .Attack = 38,
      .Critical = 25,
      .Speed = 14,
      .Color = CharacterColor::Blue};
}

Fighter Mage() {
  // One number for the whole enemy side, used twice in Hex: as the condition and as the factor of
  // the damage. The condition asks for more than 1, so the smallest sum that meets it is 2, which
  // gives 2 * 12 = 24; a sum of 3 gives 36.
  const Node debuffs = Op("Measures", {Op("CountStatusEffects", {"AllEnemies", "Debuff"}), "Sum"});
  // All enemies less the selected one. Spark hits the selected enemy in full and gives these the
  // number of living enemies as damage, so 3 each while three are alive.
  const Node others = Op("CombineTargets", {"AllEnemies", "SelectedEnemy", "Not"});
  return {
      .Name = "Mage",
      .Abilities = {Attack("Spark", {Hit("SelectedEnemy", "Spirit"),
                                     Damage(others, Op("CountTargets", {Living("AllEnemies")}))}),
                    Attack("Hail",
                           {Hit(Op("RandomTargets", {Living("AllEnemies"), "2", "Unique"}), "Spirit"),
                            Op("ModifySpeedOverTime", {"RandomAliveEnemy", "-3", "2", "Chill"}),
                            Op("RemoveActiveEffects", {"SelectedEnemy", "Any", {}, "1", "Random"})},
                           1),
                    Ultimate("Hex", {Op("MuteAbilities", {"AllEnemies", "Silence", "1", "true", "true", "false"}),
                                     Op("Condition", {debuffs, "1", "GreaterThan", "Any"}),
                                     Damage("AllEnemies", Op("ArithmeticOperation", {debuffs, "12", "Multiply"}))})},
      .Health = 300,
      .Spirit = 32,
      .Critical = 10,
      .Speed = 10,
      .Color = CharacterColor::Purple};
}

// The order of the steps in Dawn matters: an ally brought back by the first step can share in the
// heal of the second, 2 * 24 = 48. Mend is given no cooldown, so it keeps 0; its heal is 36, 54 or
// 84 by level.
Fighter Healer() {
  return {.Name = "Healer",
          .Abilities = {Attack("Smite", {Hit("SelectedEnemy", "Spirit"),
                                         Op("ModifySpiritOverTime", {"AllAllies", "3", "1", "Zeal", "Buff"})}),
                        Buff("Mend", Stat::Health,
                             {Heal("SelectedAlly", Scaled("Spirit", PerLevel({"1.5", "2.25", "3.5"}))),
                              Op("HealOverTime", {"SelectedAlly", "12", "2", "Regrowth"}),
                              Op("RemoveActiveEffects", {"SelectedAlly", "Debuff"})}),
                        Ultimate("Dawn", {Op("ModifyStat",
                                             {Op("Targets", {"RandomDeadAlly"}), "80", "Health", "Absolute", "true"}),
                                          Heal("AllAllies", Scaled("Spirit", "2"))})},
          .Health = 340,
          .Spirit = 24,
          .Critical = 5,
          .Speed = 10,
          .Color = CharacterColor::Yellow};
}

// Gnaw aims its two steps apart: the hit goes to a random living enemy, while the weakening goes
// to the selected one.
Fighter Rat() {
  return {.Name = "Rat",
          .Abilities = {Attack("Bite", {Hit("SelectedEnemy")}),
                        Attack("Gnaw", {Hit(Op("Targets", {"RandomAliveEnemy"})),
                                        Op("ModifyAttackOverTime", {"SelectedEnemy", "-6", "2", "Weak"})})},
          .Health = 150,
          .Attack = 20,
          .Critical = 5,
          .Speed = 10,
          .Color = CharacterColor::Green};
}

// Sets neither Attack nor Critical, so both keep the defaults of Fighter. Brew heals a flat 30 and
// would not change with Spirit, unlike the Healer's Mend.
Fighter Witch() {
  const Node unarmoured =
      Op("CombineTargets", {"AllEnemies", Op("TargetsFilter", {"AllEnemies", "Any", {}, "armoured"}), "Not"});
  return {
      .Name = "Witch",
      .Abilities = {Attack("Curse", {Hit("SelectedEnemy", "Spirit")}),
                    Attack("Lullaby",
                           {Op("ModifyExhaustionOverTime",
                               {Op("RandomTargets", {unarmoured, "1", "AllowDuplicates"}), "Sleeping", "2", "Sleep"})},
                           2),
                    Buff("Brew", Stat::Health, {Heal("SelectedAlly", "30")}, 2)},
      .Health = 170,
      .Spirit = 26,
      .Speed = 12,
      .Color = CharacterColor::Yellow};
}

Fighter Ogre() {
  return {.Name = "Ogre",
          .Abilities = {Attack("Club", {Hit("SelectedEnemy")}),
                        Attack("Embers", {Op("DamageOverTime", {"AllEnemies", "9", "None", "0", "2", "Burn"})}, 2),
                        Ultimate("Stomp", {Hit("AllEnemies")})},
          .Health = 460,
          .Attack = 42,
          .Critical = 15,
          .Speed = 7,
          .Color = CharacterColor::Red};
}

}  // namespace

// Each call of a fighter function makes a separate value, so the three rats of the first wave
// share nothing. The order of the heroes, of the waves and of the fighters in a wave is part of
// the battle.
void AddSampleBattle(BattleSetup& setup) {
  for (const Fighter& hero : {Knight(), Rogue(), Mage(), Healer()}) setup.AddHero(hero);
  setup.AddWave({Rat(), Rat(), Rat()});
  setup.AddWave({Rat(), Witch(), Rat()});
  setup.AddWave({Witch(), Ogre(), Rat()});
}

}  // namespace Zendra::Vantorra::Combat::Testing
