/*
 * Tests how heroes and teams change on the client when the server agrees, refuses or answers
 * badly. A typical test prepares the server, calls Start, sets balances and calls a service, then
 * compares the client's hero or team with the requests, analytics or events that resulted. What
 * the server gains after Start is unknown to the character service, which one of the team tests
 * relies on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/pips/pip_service.h"
#include "tests/services/services_fixture.h"

namespace Zendra::Vantorra::Game {

namespace {

class Characters : public ServicesFixture {
 protected:
  ICharacterService& characters = Get<ICharacterService>();
};

TEST_F(Characters, HeroesAreFoundByTokenCombatantAndAbility) {
  Start();
  // The lookup ignores case and a leading blank, while an unknown token gives null.
  const auto quilby = characters.GetByHeroToken(" QUILBY Token");
  ASSERT_TRUE(quilby);
  EXPECT_EQ(characters.GetByCombatantId(server.Hero("Quilby")->Id), quilby);
  EXPECT_FALSE(characters.GetByHeroToken("Goblin Token"));
  EXPECT_EQ(characters.GetCollectionPower(),
            characters.CalculateCombinedPower(Get<TeamService>().GetPlayerTeam()->Characters()));

  const auto& colors = Get<HeroColorProvider>();
  EXPECT_EQ(colors.GetHeroColor(quilby->Blueprint().LandingAbilityId), CharacterColor::Green);
  EXPECT_EQ(colors.GetHeroColor(Hero("Vexa")->Blueprint().ActiveAbilityIds.at(0)), CharacterColor::Purple);
  EXPECT_THROW(colors.GetHeroColor(AsGuid(1)), InvalidOperationException);
}

TEST_F(Characters, ALevelUpIsSentOnlyWhenItCanBePaid) {
  Start();
  const auto hero = Hero("Dorvik");
  const LevelRequirements price = characters.LevelingUp().GetLevelUpRequirements(2);
  // Potions for exactly one step: the first call spends them, so the second must return without a
  // request, which the count of 1 confirms.
  SetBalance("XpPotion", price.Potions);
  characters.LevelingUp().LevelUp(*hero);
  characters.LevelingUp().LevelUp(*hero);

  EXPECT_EQ(network.Count("*/levelup"), 1);
  EXPECT_EQ(hero->Owned().Level, 2);
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre(fmt::format("HeroLevelUp Spent -{} XpPotion", price.Potions),
                          fmt::format("HeroLevelUp Spent -{} currency_soft", price.SoftCurrency), "level"));
  EXPECT_THROW(characters.LevelingUp().LevelUp(*Hero("Vexa")), InvalidOperationException);
}

TEST_F(Characters, AFailedStepChangesNothing) {
  Start();
  const auto hero = Hero("Dorvik");
  // With too few tokens Promote returns quietly and sends nothing, so the balance must be ample
  // for the faults to be reached.
  SetBalance("token_dorvik", 1000);
  for (const Fault& fault : {Fault::Status(401), Fault::Status(403), Fault::Status(500), Fault::Rubbish()}) {
    // Two faults are queued, one for the level up and one for the promotion.
    network.Inject("player/combatants/*", fault, 2);
    EXPECT_THROW(characters.LevelingUp().LevelUp(*hero), Exception);
    EXPECT_THROW(characters.Promotion().Promote(*hero), Exception);
  }
  // An empty success is handled differently by the two: the level up logs an error and returns,
  // the promotion throws.
  network.Inject("player/combatants/*", Fault::Status(204), 2);
  characters.LevelingUp().LevelUp(*hero);
  EXPECT_THAT(TakeErrors(), ElementsAre("Level up failed on server."));
  EXPECT_THROW(characters.Promotion().Promote(*hero), Exception);
  for (const char* member : {"Combatant", "AffectedResources"}) {
    http->Forge = [member](Json& answer) { answer.erase(member); };
    EXPECT_THROW(characters.LevelingUp().LevelUp(*hero), ArgumentNullException) << member;
    EXPECT_THROW(characters.Promotion().Promote(*hero), ArgumentNullException) << member;
  }

  EXPECT_EQ(hero->Owned().Level, 1);
  EXPECT_EQ(hero->Owned().Stars, 1);
  EXPECT_THAT(TakeAnalytics(), IsEmpty());
}

TEST_F(Characters, APromotionSpendsItsTokensBeforeItIsAnnounced) {
  // Granted before Start so that the client loads it, and one promotion short of the maximum,
  // which the single paid promotion below reaches.
  server.GrantHero("Dorvik", 1, 6);
  Start();
  const auto hero = Hero("Dorvik");
  const int price = characters.GetTokensNeededToProgress(*hero);
  SetBalance("token_dorvik", price - 1);
  characters.Promotion().Promote(*hero);
  EXPECT_EQ(network.Count("*/starup"), 0);

  SetBalance("token_dorvik", price);
  // Starts at -1 so that a listener that was not called cannot pass for one that saw 0. Seeing 0
  // means that the tokens had left the balance before the change was announced.
  std::int64_t tokensSeen = -1;
  const auto listening =
      hero->PlayerCombatantChanged.Subscribe([&](auto&, auto&) { tokensSeen = Amount("token_dorvik"); });
  characters.Promotion().Promote(*hero);
  EXPECT_EQ(tokensSeen, 0);
  EXPECT_TRUE(characters.Promotion().IsAtMaxStars(*hero));
  EXPECT_THROW(characters.GetTokensNeededToProgress(*hero), ArgumentException);
}

TEST_F(Characters, EnoughTokensRaiseAPipAndUnlockTheHero) {
  Start();
  auto& pips = Get<PipService>();
  int raised = 0;
  const auto listening = pips.SimplePipsNotificationsPendingAdded.Subscribe([&](auto&, auto&) { ++raised; });
  const auto hero = Hero("Brakka");
  const int price = characters.GetTokensNeededToProgress(*hero);

  // Dorvik is already owned, so tokens for that hero raise no pip.
  SetBalance("token_dorvik", 1000);
  SetBalance("token_brakka", price - 1);
  EXPECT_THROW(characters.Unlocking().Unlock(*hero), ArgumentException);
  EXPECT_EQ(raised, 0);
  SetBalance("token_brakka", price);
  // The pip marks the crossing of the price, so doubling the balance adds no second one. The
  // unlock then takes one price and leaves the other.
  SetBalance("token_brakka", price * 2);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(pips.ConsumeSimplePipNotification(SimplePipEnum::NewCharacterAvailableToUnlock));

  characters.Unlocking().Unlock(*hero);
  EXPECT_EQ(hero->Owned().Id, server.Hero("Brakka")->Id);
  EXPECT_EQ(Amount("token_brakka"), price);
  EXPECT_FALSE(pips.ConsumeSimplePipNotification(SimplePipEnum::NewCharacterAvailableToUnlock));
}

TEST_F(Characters, AscensionOpensAnAbilitysNextLevelWhichAlsoCostsGold) {
  Start();
  const auto hero = Hero("Dorvik");
  const Guid ability = hero->Blueprint().ActiveAbilityIds.at(0);
  // Each pass checks before it adds, so the last check still fails with four of the five materials
  // in hand.
  for (const char* id : {"ability_scroll", "essence_red", "crest_human", "badge_damage", "catalyst"}) {
    EXPECT_FALSE(characters.Ascension().CanAscend(*hero));
    SetBalance(id, 100);
  }
  EXPECT_FALSE(characters.AbilityUpgrade().IsUpgradable(*hero, ability));
  characters.Ascension().Ascend(*hero);
  EXPECT_EQ(hero->Owned().AscensionTier, 2);

  const int gold = characters.AbilityUpgrade().GetAbilityUpgradeRequirements(2).SoftCurrency;
  // One coin short is refused; the exact price is enough and leaves 0.
  SetBalance("currency_soft", gold - 1);
  EXPECT_FALSE(characters.AbilityUpgrade().CanUpgrade(*hero, ability));
  SetBalance("currency_soft", gold);
  characters.AbilityUpgrade().Upgrade(*hero, ability);
  EXPECT_EQ(hero->Owned().GetAbilityLevel(ability), 2);
  EXPECT_EQ(Amount("currency_soft"), 0);
}

using Teams = ServicesFixture;

TEST_F(Teams, AChangeIsStoredOnTheServerAndThenAnnounced) {
  Start();
  auto& teams = Get<TeamService>();
  const auto team = teams.Get(server.Team().Id);
  std::vector<std::string> heard;
  const auto members = team->CharactersChanged.Subscribe([&](auto&, auto&) { heard.push_back("characters"); });
  const auto record = team->TeamChanged.Subscribe([&](auto&, auto&) { heard.push_back("team"); });

  // Neither this call nor the rejected empty team may announce a change: heard holds just the two
  // events of the later call, characters first.
  teams.AutoFillTeam(*team);
  EXPECT_THROW(teams.SetCharactersInTeam(*team, {}), ArgumentException);
  teams.SetCharactersInTeam(*team, {Hero("Quilby"), Hero("Dorvik")});
  EXPECT_THAT(heard, ElementsAre("characters", "team"));
  EXPECT_THAT(Names(team->Characters()), ElementsAre("Quilby", "Dorvik"));
  EXPECT_EQ(team->Team().CombatantIds, server.Team().CombatantIds);
}

TEST_F(Teams, AMemberThatTheClientDoesNotKnowIsAnEmptySlot) {
  Start();
  // Granted after Start, so the character service has no Vexa, while the new TeamService below
  // reads a team that contains the hero.
  server.GrantHero("Vexa");
  server.SetTeam({"Vexa", "Quilby"});
  TeamService teams(Get<ApiGatewayClient>(), Get<ICharacterService>());
  const auto team = teams.Get(server.Team().Id);
  // The unknown member keeps its slot instead of letting Quilby move forward, and adds nothing to
  // the power.
  EXPECT_THAT(Names(team->Characters()), ElementsAre("nobody", "Quilby"));
  EXPECT_EQ(ICharacterService::CalculateCombinedPower(team->Characters()), Hero("Quilby")->Owned().Power);
  Await(Get<DungeonService>().ValidateRequirementsAsync(teams));

  // Filling drops the empty slot, keeps Quilby in front and tops the team up to four.
  teams.AutoFillTeam(*team);
  EXPECT_THAT(Names(team->Characters()), ElementsAre("Quilby", "Dorvik", "Morvash", "Pellarin"));
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
