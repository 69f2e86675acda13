/*
 * Pins down the behaviour of the value types the rules are built on: stat changes, colour
 * affinities, JSON records and character tags. The tests are independent of each other and need no
 * fixture state. Many expectations concern edges, such as crossed bounds, absent against empty
 * fields and empty teams, where a small change would alter results without any error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/characters/character_tags.h"
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

namespace {

TEST(StatsDictionary, ClampsChangesAndSumsWhatRemainedOfThem) {
  StatsDictionary stats;
  FixedPoint delta;
  // Set gives a starting value and does not count as a change; only Modify records a delta.
  stats.Set(Stat::Attack, FixedPoint(5));
  EXPECT_FALSE(stats.IsDirty());

  // 5 - 7 would be -2, but the value stops at 0, so delta reports the -5 that took effect and not
  // the -7 asked for.
  EXPECT_EQ(stats.Modify(Stat::Attack, FixedPoint(-7), GetMinValue(Stat::Attack), GetMaxValue(Stat::Attack), delta),
            FixedPoint::Zero);
  EXPECT_EQ(delta, FixedPoint(-5));
  // The minimum 2 lies above the maximum 1, and the maximum wins: 0 becomes 1.
  EXPECT_EQ(stats.Modify(Stat::Attack, FixedPoint::Zero, FixedPoint::Two, FixedPoint::One, delta), FixedPoint::One);
  // The effective changes add up: -5 + 1 = -4.
  EXPECT_EQ(stats.GetDelta(Stat::Attack), FixedPoint(-4));
  EXPECT_FALSE(stats.IsDirty(Stat::Health));

  // Clears the recorded changes and keeps the current values.
  stats.ResetDeltas();
  EXPECT_FALSE(stats.IsDirty());
  EXPECT_EQ(stats.Get(Stat::Attack), FixedPoint::One);
  stats.Modify(Stat::Speed, FixedPoint::Zero, FixedPoint::Zero, FixedPoint::One, delta);
  EXPECT_TRUE(stats.IsDirty(Stat::Speed)) << "a change of nothing is still recorded";
}

TEST(Stats, AreFoundByNameNotByPosition) {
  // The text starts with Shield and leaves other stats out, so reading by position would put the
  // numbers in the wrong fields.
  const auto stats = FromJsonText<Stats>(R"({"Shield": "4", "Critical": "5", "Speed": "6"})");
  EXPECT_EQ(stats.Get(Stat::Shield), FixedPoint(4));
  EXPECT_EQ(stats.Get(Stat::Critical), FixedPoint(5));
  EXPECT_EQ(stats.Get(Stat::Speed), FixedPoint(6));
  // A stat that this record does not carry throws instead of reading as zero.
  EXPECT_THROW(stats.Get(Stat::Exhaustion), NotSupportedException);
}

TEST(ElementalAffinities, ThreeColoursFormACircleAndTwoBeatEachOther) {
  using enum CharacterColor;
  // Red beats green, green beats blue and blue beats red; each pair is checked from both sides.
  for (const auto [strong, weak] : {std::pair(Red, Green), {Green, Blue}, {Blue, Red}}) {
    EXPECT_EQ(ElementalAffinities::Get(strong).StrongTo, weak);
    EXPECT_EQ(ElementalAffinities::Get(weak).WeakTo, strong);
  }
  EXPECT_EQ(ElementalAffinities::Get(Purple).StrongTo, Yellow);
  // Yellow names no weakness even though purple is strong to it.
  EXPECT_EQ(ElementalAffinities::Get(Yellow).WeakTo, None);
  EXPECT_THROW(ElementalAffinities::Get(CharacterColor{9}), KeyNotFoundException);
}

TEST(Records, AHeroKeepsEveryLayerOfItsFieldsOnTheWire) {
  // The round trip is compared as text, so the order of the fields matters as well: id and
  // creation time, then the character's fields, then those of the player's hero.
  const std::string text =
      R"({"Id":"00000001-0000-0000-0000-000000000000","CreatedAt":"2030-05-01T12:00:00Z",)"
      R"("CharacterId":"00000002-0000-0000-0000-000000000000","Level":3,"Color":"Blue",)"
      R"("Stats":{"Health":"1.5","Attack":"0","Spirit":"0","Shield":"0","Critical":"0","Speed":"0"},)"
      R"("AbilityLevels":{"00000009-0000-0000-0000-000000000000":4,"00000003-0000-0000-0000-000000000000":0},)"
      R"("PlayerId":"00000004-0000-0000-0000-000000000000","Stars":2,"AscensionTier":5,"Power":"10.25"})";
  const auto hero = FromJsonText<PlayerCombatant>(text);
  EXPECT_EQ(ToJsonText(hero), text);
  EXPECT_EQ(hero.GetAbilityLevel(AsGuid(9)), 4);
  // A stored 0 and a missing ability both read as level 1, yet the 0 is written back unchanged
  // above.
  EXPECT_EQ(hero.GetAbilityLevel(AsGuid(3)), 1);
  EXPECT_EQ(hero.GetAbilityLevel(AsGuid(77)), 1);
}

TEST(Records, AbsentIsNotEmpty) {
  EXPECT_FALSE(FromJsonText<Enemy>("{}").Color);
  // A missing list takes the three defaults, while an explicitly empty one stays empty.
  EXPECT_EQ(FromJsonText<PlayerResourceConfig>("{}").DefaultResources.size(), 3u);
  EXPECT_THAT(FromJsonText<PlayerResourceConfig>(R"({"DefaultResources": []})").DefaultResources, IsEmpty());

  const LootResults a{Quantities{{"a", 1}}};
  const LootResults b{Quantities{{"b", 2}}};
  EXPECT_EQ(LootResults::Merge(a, b).Rewards, (Quantities{{"a", 1}, {"b", 2}}));
  EXPECT_EQ(LootResults::Merge({}, b).Rewards, b.Rewards);
  // When neither side has rewards the merged field stays absent and is not written as an empty
  // object.
  EXPECT_EQ(ToJsonText(LootResults::Merge({}, {})), "{}");
}

TEST(Records, AGraphConstantIsTextWhateverItArrivedAs) {
  // The JSON number is kept as the text "1.5" and is written back in quotes; typed access parses
  // it on demand.
  const auto number = FromJsonText<AbilityNodeData>(R"({"Value": 1.5})");
  EXPECT_EQ(ToJsonText(number), R"({"Value":"1.5"})");
  EXPECT_EQ(number.GetValue<FixedPoint>(), FixedPoint::One + FixedPoint::Half);
  EXPECT_EQ(FromJsonText<AbilityNodeData>(R"({"Value": 2.0})").TryGetValue<int>(), 2);
  EXPECT_TRUE(FromJsonText<AbilityNodeData>(R"({"Value": true})").GetValue<bool>());
  EXPECT_EQ(AbilityNodeData::From(Stat::Speed).GetValue<Stat>(), Stat::Speed);
  EXPECT_EQ(AbilityNodeData::From(3).GetValue<int>(), 3);
  // Text that is not a number gives no value instead of an exception.
  EXPECT_FALSE(AbilityNodeData::From("CountTargets").TryGetValue<int>());
  EXPECT_FALSE(FromJsonText<AbilityNodeData>("{}").Value);
}

TEST(CharacterTags, ConditionsAndTheTagsThatMeetThem) {
  // The first character has x and y and the second only x, so y separates the "all" conditions
  // from the "any" ones.
  const std::vector<Shared<Character>> team{std::make_shared<Character>(Character{.Tags = {"x", "y"}}),
                                            std::make_shared<Character>(Character{.Tags = {"x"}})};
  EXPECT_THAT(GetTagsWhereAllHasAllTags(team, {"x", "y"}), IsEmpty());
  // Both meet the condition through x. The result keeps the requested order and drops z, which
  // nobody has.
  EXPECT_THAT(GetTagsWhereAllHasAnyTag(team, {"z", "y", "x"}), ElementsAre("y", "x"));
  EXPECT_THAT(GetTagsWhereAllHasAnyTag(team, {"y"}), IsEmpty());
  EXPECT_THAT(GetTagsWhereAnyHasAllTags(team, {"y", "x"}), ElementsAre("y", "x"));
  // Tags are case-sensitive: X does not match x.
  EXPECT_THAT(GetTagsWhereAnyHasAnyTag(team, {"X", "y"}), ElementsAre("y"));
  // A condition on all members holds for an empty team, so the requested tags come back.
  EXPECT_THAT(GetTagsWhereAllHasAllTags({}, {"x"}), ElementsAre("x"));
  // With no tags asked for, a single member is enough, but an empty team still fails.
  EXPECT_TRUE(AnyHasAnyTag(team, {}));
  EXPECT_FALSE(AnyHasAnyTag({}, {}));
}

}  // namespace

}  // namespace Zendra::Vantorra
