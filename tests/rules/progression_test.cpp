/*
 * Tests the handlers that raise a hero's level, stars, ascension tier and abilities, and the one
 * that unlocks heroes. The constructor configures small prices and gives the player 100 of each
 * resource in its list, so every charge can be read from the balances or the ledger history. Tests
 * move a hero to the state they need by editing the stored record, then call a handler. The common
 * rule is that the hero's change and its price are stored together or both undone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/progression/ability_upgrade_handler.h"
#include "rules/progression/progression_handlers.h"
#include "rules/progression/unlocking_handler.h"
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

namespace {

class Progression : public RulesFixture {
 protected:
  Progression() {
    Configure("LevelingConfig", R"({"LevelingRequirements": [{"Level": 2, "Potions": 3, "SoftCurrency": 40}]})");
    // Epic comes first but has no prices, so the druid's charge of 15 shows that the entry is
    // picked by rarity and not by position.
    Configure("StarRatingConfig", R"({"StarRatingRequirements": [{"Rarity": "Epic"},
      {"Rarity": "Rare", "Requirements": [{"Stars": 2, "TokensToUnlock": 15}]}]})");
    Configure("AscensionConfig", R"({"AscensionRequirements": [{"Tier": 2,
      "Color": {"Amount": 1, "ResourceIds": {"Blue": "ice", "Green": "leaf"}},
      "Racial": {"Amount": 2, "ResourceIds": {"Sylvan": "bark"}},
      "Role": {"Amount": 3, "ResourceIds": {"Support": "balm"}}, "Catalyst": {"Amount": 4, "ResourceId": "salt"}}]})");
    // Level 7 stands before level 2, so a lookup has to go by level and not by order.
    Configure("AbilityUpgradeConfig", R"({"Requirements": [{"Level": 7, "SoftCurrency": 70},
      {"Level": 2, "SoftCurrency": 20, "Resources": [{"ResourceId": "salt", "Quantity": 2}]}]})");
    // SoftCurrency must stay first: a test below lowers the front balance and expects it to be
    // this one. No ice is given, so an ascension priced for a blue hero could not be paid.
    for (const char* id : {"SoftCurrency", "XpPotion", "token_druid", "token_ogre", "leaf", "bark", "balm", "salt"})
      Give(id, 100);
  }

  // For the handlers that share these four constructor arguments. UnlockingHandler also needs a
  // hero factory and is built by hand.
  template <class Handler>
  Handler Make() {
    return Handler(characters, heroes, config, transactions);
  }

  // The live record and not a copy, so assignments take effect without Update. It is fetched anew
  // on each call because a rollback replaces the vector and would leave a kept reference dangling.
  PlayerCombatant& Stored() { return heroes.All().front(); }

  // Created before the constructor body runs and the first hero in the table, which Stored relies
  // on.
  const Guid hero = AddHero(druid, player).Id;
};

TEST_F(Progression, ALevelCostsThePriceOfTheNewLevel) {
  const auto handler = Make<LevelingHandler>();
  EXPECT_THROW(handler.Progress(hero, stranger), ForbiddenException);
  const ProgressionResult result = handler.Progress(hero, player);
  EXPECT_EQ(result.Combatant->Stats.Health, FixedPoint(120));
  // 100 - 3 potions and 100 - 40 currency, in the order in which they are charged.
  EXPECT_THAT(Select(*result.AffectedResources, &PlayerResource::Amount), ElementsAre(97, 60));

  // Only level 2 has a price, so the hero stays there and nothing more is charged.
  EXPECT_THROW(handler.Progress(hero, player), InvalidOperationException);
  EXPECT_EQ(Stored().Level, 2);
  EXPECT_THAT(History(), ElementsAre("-3 XpPotion: Level 2", "-40 SoftCurrency: Level 2"));
}

TEST_F(Progression, TheHeroAndItsPriceAreStoredTogetherOrNotAtAll) {
  // Tier 2 admits ability level 2, so the upgrade below gets past the tier check and fails at the
  // write.
  Stored().AscensionTier = 2;
  const PlayerCombatantFactory factory(config);
  heroes.FailsToWrite = true;
  EXPECT_THROW(Make<LevelingHandler>().Progress(hero, player), DataAccessException);
  EXPECT_THROW(Make<AbilityUpgradeHandler>().Upgrade(hero, AsGuid(1), player), DataAccessException);
  EXPECT_THROW(UnlockingHandler(characters, heroes, config, transactions, factory).Unlock(ogre.Id, player),
               DataAccessException);
  EXPECT_THAT(History(), IsEmpty());

  heroes.FailsToWrite = false;
  // One short of the 40 needed. The potions are charged first, so a potion balance of 100 at the
  // end proves that the 3 already taken were given back.
  balances.All().front().Amount = 39;
  EXPECT_THROW(Make<LevelingHandler>().Progress(hero, player), NonSufficientResourcesException);
  EXPECT_EQ(Stored().Level, 1);
  EXPECT_EQ(Balance("XpPotion"), 100);
}

TEST_F(Progression, AStarCostsTokensByRarityUnlessTheCharacterHasItsOwnPrices) {
  Make<StarRatingHandler>().Progress(hero, player);
  EXPECT_THROW(Make<StarRatingHandler>().Progress(hero, player), InvalidOperationException);

  // Back to one star, so that the same step is bought again, now at the druid's own price of 4
  // instead of the 15 for its rarity.
  Stored().Stars = 1;
  StarRatingConfigHandler(config, &config).SetRequirements(druid.Id, {{.Stars = 2, .TokensToUnlock = 4}});
  Make<StarRatingHandler>().Progress(hero, player);
  EXPECT_THAT(History(), ElementsAre("-15 token_druid: Star Rating 2", "-4 token_druid: Star Rating 2"));
}

TEST_F(Progression, AscensionAsksForTheHerosCurrentColour) {
  // Green selects leaf from the colour prices. The amounts 1 to 4 differ, so each history entry
  // can be traced to its part of the requirement.
  Stored().Color = CharacterColor::Green;
  EXPECT_EQ(Make<AscensionHandler>().Progress(hero, player).Combatant->Stats.Shield, FixedPoint(31));
  EXPECT_THAT(History(), ElementsAre("-1 leaf: Ascension Tier 2 Color", "-2 bark: Ascension Tier 2 Racial",
                                     "-3 balm: Ascension Tier 2 Role", "-4 salt: Ascension Tier 2 Catalyst"));
}

TEST_F(Progression, AHeroIsUnlockedOnlyOnce) {
  const PlayerCombatantFactory factory(config);
  const UnlockingHandler handler(characters, heroes, config, transactions, factory);
  // Another player's ogre must not count as already owned.
  AddHero(ogre, stranger);
  EXPECT_TRUE(heroes.Get(handler.Unlock(ogre.Id, player).Combatant->Id));
  EXPECT_THROW(handler.Unlock(ogre.Id, player), InvalidOperationException);
  // One charge for two attempts: the refused unlock costs nothing.
  EXPECT_THAT(History(), ElementsAre("-25 token_ogre"));
}

TEST_F(Progression, AnAbilityRisesWithinTheTier) {
  const auto handler = Make<AbilityUpgradeHandler>();
  EXPECT_ERROR(handler.Upgrade(hero, AsGuid(1), player), InvalidOperationException,
               "Ability level can not be upgraded beyond ascension tier.");
  EXPECT_ERROR(handler.Upgrade(hero, AsGuid(9), player), InvalidOperationException,
               fmt::format("Combatant does not possess ability with id {}.", AsGuid(9)));
  // The upgrade to level 2 refused above is now within the tier.
  Stored().AscensionTier = 2;
  handler.Upgrade(hero, AsGuid(1), player);
  EXPECT_EQ(Stored().GetAbilityLevel(AsGuid(1)), 2);
  const std::string message = fmt::format(": Ability {} Upgrade to level 2", AsGuid(1));
  EXPECT_THAT(History(), ElementsAre("-20 SoftCurrency" + message, "-2 salt" + message));
}

TEST_F(Progression, TheFourthAbilitysLastStepTurnsItIntoTheFifth) {
  const auto handler = Make<AbilityUpgradeHandler>();
  // High enough for level 7, so the last refusal comes from the level cap and not from the tier.
  Stored().AscensionTier = 8;
  Stored().AbilityLevels.Set(AsGuid(4), 6);
  handler.Upgrade(hero, AsGuid(4), player);
  // Ability 4 disappears and ability 5 takes its place at level 7, while the others keep their
  // levels.
  EXPECT_EQ(Stored().AbilityLevels,
            (Dictionary<Guid, int>{{AsGuid(1), 1}, {AsGuid(2), 1}, {AsGuid(3), 1}, {AsGuid(5), 7}}));
  // The ledger names the new ability, not the one that was passed in.
  EXPECT_THAT(History(), ElementsAre(fmt::format("-70 SoftCurrency: Ability {} Upgrade to level 7", AsGuid(5))));
  EXPECT_ERROR(handler.Upgrade(hero, AsGuid(5), player), InvalidOperationException,
               "Ability can not be upgraded beyond level 7.");
}

}  // namespace

}  // namespace Zendra::Vantorra
