/*
 * Builds the world that the rules tests start from. The constructor fixes the clock, stores one
 * player and two hero blueprints, then writes the configuration tables that hero creation and
 * progress read. Give and Balance work on the same stores as the handlers, and History turns the
 * stored transactions into short strings that a test can compare in one assertion.
 */
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

// GoogleTest finds this by argument lookup, so a failed comparison prints "5 iron" instead of raw
// bytes.
void PrintTo(const ResourceQuantity& quantity, std::ostream* out) {
  *out << quantity.Quantity << " " << quantity.ResourceId;
}

RulesFixture::RulesFixture() {
  DateTimeProvider::SetUtcNow(start);
  profiles.Create(WithId(player, PlayerProfile{}));

  // Both heroes share these stats, so a difference between their results cannot come from the
  // base.
  const Stats base{.Health = FixedPoint(100),
                   .Attack = FixedPoint(20),
                   .Spirit = FixedPoint(10),
                   .Shield = FixedPoint(1),
                   .Critical = FixedPoint(5),
                   .Speed = FixedPoint(7)};
  druid = characters.Create({.BaseStats = base,
                             .BaseColor = CharacterColor::Blue,
                             .Race = CharacterRace::Sylvan,
                             .ActiveAbilityIds = {AsGuid(1), AsGuid(2), AsGuid(3), AsGuid(4), AsGuid(5)},
                             .Tags = {"wood", "magic"},
                             .HeroAttributes = {{HeroRarity::Rare, HeroRole::Support, "token_druid"}}});
  ogre = characters.Create({.BaseStats = base,
                            .BaseColor = CharacterColor::Red,
                            .Race = CharacterRace::Brute,
                            .ActiveAbilityIds = {AsGuid(6), AsGuid(7)},
                            .PassiveAbilityIds = {AsGuid(8)},
                            .Tags = {"wood"},
                            .HeroAttributes = {{HeroRarity::Epic, HeroRole::Tank, "token_ogre"}}});

  Configure("StatsConfig", R"({"HealthStarContributionFactor": {"1": "10", "2": "20"},
    "AttackStarContributionFactor": {"1": "2.5", "2": "4"}, "SpiritStarContributionFactor": {"1": "1", "2": "2"}})");
  Configure("ShieldCalculationConfig", R"({"ShieldAmount": {"1": "3", "2": "30"}})");
  // The passive ability table covers counts 0 and 1, which are the druid's and the ogre's.
  Configure("PowerConfig", R"({"HealthNormalisedFactor": "0.5", "AttackNormalisedFactor": "2",
    "SpiritNormalisedFactor": "3", "PowerNormalisedFactor": "2", "AbilityLevelContributionPoints": {"1": "100"},
    "PassiveAbilityCountContributionPoints": {"0": "0", "1": "5"},
    "AscensionTierContributionPoints": {"1": "1", "2": "50"}})");
  Configure("UnlockingConfig", R"({"Thresholds": [{"Rarity": "Rare", "InitialStarRating": 1, "TokensToUnlock": 10},
    {"Rarity": "Epic", "InitialStarRating": 2, "TokensToUnlock": 25}, {"Rarity": "Epic", "TokensToUnlock": 1}]})");
}

void RulesFixture::Give(const std::string& resourceId, std::int64_t amount) {
  transactions.Execute(TransactionIssuer{.PlayerId = player}.Deposit(resourceId, amount));
  // Drops the record of the deposit just made, so that History starts with what the test itself
  // causes. The balance keeps the amount.
  store.All<Transaction>().pop_back();
}

std::int64_t RulesFixture::Balance(const std::string& resourceId) {
  const auto found = balances.GetByCriteria({{player}, resourceId});
  // A resource the player has not held yet has no record, which counts as 0.
  return found.empty() ? 0 : found.front()->Amount;
}

PlayerCombatant RulesFixture::AddHero(const Character& character, const Guid& owner) {
  return heroes.Create(PlayerCombatantFactory(config).Create(owner, character));
}

std::vector<std::string> RulesFixture::History() {
  return Select(store.All<Transaction>(), [](const Transaction& each) {
    // The colon belongs to the message: a deposit of 5 iron without one becomes "+5 iron".
    return fmt::format("{}{} {}{}", each.IsWithdrawal() ? "-" : "+", each.Amount, each.ResourceId,
                       each.Message.empty() ? "" : ": " + each.Message);
  });
}

}  // namespace Zendra::Vantorra
