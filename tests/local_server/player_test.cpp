/*
 * Plays through a player's account over HTTP: login, heroes, teams, levels, energy, payments and
 * the debug endpoints. Requests go through the client, while the server helper sets up balances
 * and heroes and reads the state directly, so an answer can be checked against what was stored.
 * Tests of refusals take a snapshot after their setup and compare it at the end, which shows that
 * a refused call left nothing behind.
 */
#include "commons/hashing.h"
#include "local_server/realm.h"
#include "rules/progression/progression_configs.h"
#include "tests/local_server/server_fixture.h"

namespace Zendra::Vantorra::Server {
namespace {

using testing::ElementsAre;

class Players : public ServerTest {
 protected:
  // Asks over HTTP as the logged-in client, whereas server.Balance reads for the player selected
  // in the helper.
  PlayerResource Balance(const std::string& resourceId) {
    const auto balances = Get<std::vector<PlayerResource>>("player/resources");
    return Single(balances, [&](const PlayerResource& balance) { return balance.ResourceId == resourceId; });
  }

  // Gives enough of each resource that a refusal cannot be blamed on the price. It also fixes the
  // amount from which a payment can be told.
  void MakeRich() {
    for (const Resource& resource : Get<std::vector<Resource>>("resources")) server.SetBalance(resource.Id, 100'000);
  }
};

TEST_F(Players, ANewPlayerIsCreatedOnceAndOutlastsARestartWithTheirToken) {
  const auto heroes = Get<std::vector<PlayerCombatant>>("player/combatants");
  const auto teams = Get<std::vector<PlayerTeam>>("player/teams");
  ASSERT_EQ(teams.size(), 1u);
  // The heroes must come in the order of the configured characters, and the first team holds them
  // in that order too.
  EXPECT_EQ(Select(heroes, &PlayerCombatant::CharacterId), Config<PlayerTeamConfig>().DefaultCharacterIds);
  EXPECT_EQ(teams[0].CombatantIds, Select(heroes, &PlayerCombatant::Id));
  EXPECT_EQ(Get<PlayerProfile>("player/profile").Id, AsGuid(server.DeviceId()));
  EXPECT_EQ(Balance(Gold).Amount, 500);
  EXPECT_EQ(Get<Json>("dungeons/finished"), Json::array());

  // The new client is dropped on purpose. The requests after the restart use the first token,
  // which must outlast both a later login and the restart.
  server.LogIn();
  const std::string before = Snapshot();
  server.Restart();
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(Balance(Gold).Amount, 500);
}

TEST_F(Players, OnlyAKnownTokenOpensTheGameAndNoneIsStored) {
  const std::string token = Post<AuthResponse>("auth", Json{{"DeviceAccountId", "other"}}).Bearer;
  // Searches each file of the data folder for the token's plain text.
  for (const auto& file : std::filesystem::directory_iterator(server.DataFolder())) {
    EXPECT_EQ(ReadFile(file).find(token), std::string::npos);
  }
  EXPECT_EQ(StatusOf(RequestBuilder::Post("auth", Json{{"DeviceAccountId", ""}})), 400);

  // A client without a token may ask for health and the asset list, but not for a profile.
  client = std::make_unique<JsonClient>(JsonClientOptions{.BaseAddress = server.Address()});
  EXPECT_TRUE(client->IsHealthy());
  EXPECT_EQ(StatusOf("assets"), 200);
  EXPECT_EQ(StatusOf("player/profile"), 401);
  // The hash of a valid token must not work as a token itself.
  client->SetAuthenticationHeader("Bearer", HashStrategy::Sha256().HashToHex(token));
  EXPECT_EQ(StatusOf("dungeons"), 401);
  client->SetAuthenticationHeader("Bearer", token);
  EXPECT_EQ(Get<PlayerProfile>("player/profile").Id, AsGuid("other"));
}

TEST_F(Players, HeroesGrowAndAreUnlockedForAPrice) {
  MakeRich();
  // A copy from before any step, so the star check below compares with the old value.
  const PlayerCombatant hero = *server.Hero("Dorvik");
  const Guid ability = hero.AbilityLevels.Keys().at(0);
  // Takes one step and checks that the first resource affected fell below the 100,000 given by
  // MakeRich, and that the hero in the answer equals the one stored. These endpoints change the
  // game although they are called with GET.
  const auto progress = [&](const std::string& step) {
    const auto result = Get<ProgressionResult>(fmt::format("player/combatants/{}/{}", hero.Id, step));
    EXPECT_LT(Deref(result.AffectedResources).at(0).Amount, 100'000);
    EXPECT_EQ(ToJson(result.Combatant), ToJson(server.Hero("Dorvik")));
    return Deref(result.Combatant);
  };
  EXPECT_EQ(progress("levelup").Level, 2);
  EXPECT_EQ(progress("starup").Stars, hero.Stars + 1);
  EXPECT_EQ(progress("ascend").AscensionTier, 2);
  EXPECT_EQ(progress(fmt::format("abilities/{}/upgrade", ability)).GetAbilityLevel(ability), 2);

  const std::string unlock = fmt::format("characters/{}/unlock", AsGuid("character:Vexa"));
  const Guid unlocked = Deref(Get<ProgressionResult>(unlock).Combatant).Id;
  EXPECT_EQ(Get<std::vector<PlayerCombatant>>("player/combatants").back().Id, unlocked);
  // A character is unlocked once, and asking again is refused.
  EXPECT_EQ(StatusOf(unlock), 400);
}

// Past the last step of each ladder, and for records that do not exist or cannot do what is asked.
TEST_F(Players, EachRefusalHasTheStatusThatTheClientRaisesFrom) {
  MakeRich();
  // The ends of the ladders are read from the configuration, so the test follows it when steps are
  // added.
  const int lastLevel = Config<LevelingConfig>().LevelingRequirements.back().Level;
  const int lastTier = Config<AscensionConfig>().AscensionRequirements.back().Tier;
  const auto& stars = Config<StarRatingConfig>().StarRatingRequirements;
  // The star ladder depends on rarity. This one applies to Quilby only as long as that hero is
  // Rare.
  const int lastStars =
      First(stars, [](const auto& ladder) { return ladder.Rarity == HeroRarity::Rare; }).Requirements.back().Stars;
  const Guid atLastLevel = server.GrantHero("Dorvik", lastLevel).Id;
  const Guid atLastStars = server.GrantHero("Quilby", 1, lastStars).Id;
  const Guid atLastTier = server.Hero("Morvash")->Id;
  server.Transact([&](Realm& realm) {
    // The hero is changed in a copy, so nothing is stored until Update.
    PlayerCombatant hero = *realm.Store.Heroes.Get(atLastTier);
    hero.AscensionTier = lastTier;
    realm.Store.Heroes.Update(hero);
  });
  server.SetPlayerLevel(Config<PlayerLevelingConfig>().GetMaxLevel());
  const std::string before = Snapshot();

  // An unknown hero, character, gacha or merchant gives 404. An unknown ability of a known hero,
  // or an unknown offer of a known merchant, gives 400, as does a record that exists but cannot
  // take the step.
  const std::pair<std::string, int> cases[] = {
      {fmt::format("player/combatants/{}/levelup", atLastLevel), 400},
      {fmt::format("player/combatants/{}/starup", atLastStars), 400},
      {fmt::format("player/combatants/{}/ascend", atLastTier), 400},
      {fmt::format("player/combatants/{}/abilities/{}/upgrade", atLastTier, AsGuid("none")), 400},
      {fmt::format("player/combatants/{}/levelup", AsGuid("none")), 404},
      {fmt::format("characters/{}/unlock", AsGuid("character:Goblin")), 400},
      {fmt::format("characters/{}/unlock", AsGuid("none")), 404},
      {"player/profile/levelup", 400},
      {"gachas/none/purchase", 404},
      {"player/merchant/none", 404},
      {fmt::format("player/merchant/merchant_gold/purchase/{}", AsGuid("none")), 400},
      {"purchase/token_vexa/using/currency_soft", 400},
  };
  for (const auto& [path, status] : cases) EXPECT_EQ(StatusOf(path), status) << path;
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Players, APriceThatIsHalfAffordableChangesNothing) {
  server.SetBalance(Gold, 0);
  const std::string before = Snapshot();
  // With no gold the whole level-up is refused. If another part of its price had been taken first,
  // the snapshot would differ.
  EXPECT_THROW(Get<Json>(fmt::format("player/combatants/{}/levelup", server.Hero("Dorvik")->Id)), ForbiddenException);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Players, ThePlayerLevelsUpOneStepAtATimeAndTakesOnlyAPlainName) {
  const auto levels = Config<PlayerLevelingConfig>();
  // The experience for level 3 is given at level 1. It covers the step to 2 and the step to 3, yet
  // each call takes only one, and the third call is refused with 403 for want of experience. At
  // the highest level the refusal is a 400 instead.
  server.SetBalance("PlayerExperience", levels.GetLevel(3).XpRequired);
  EXPECT_EQ(Get<PlayerLevelingResult>("player/profile/levelup").Rewards, levels.GetLevel(2).Rewards);
  EXPECT_EQ(Get<PlayerLevelingResult>("player/profile/levelup").Profile->Level, 3);
  EXPECT_EQ(StatusOf("player/profile/levelup"), 403);

  EXPECT_EQ(Post<PlayerProfile>("player/profile/name", "Ada 2").Name, "Ada 2");
  EXPECT_THROW(Post<Json>("player/profile/name", "Ada <b>"), ArgumentException);
  EXPECT_EQ(server.Profile().Name, "Ada 2");
}

TEST_F(Players, ATeamIsChangedAndReadInItsOrder) {
  const auto ids = server.Team().CombatantIds;
  const std::string team = fmt::format("player/teams/{}", server.Team().Id);
  // The unknown id is dropped, which leaves heroes 2, 0 and 3. Making hero 3 the leader moves it
  // to the front and keeps the others in order, so the team reads 3, 2, 0.
  Post<PlayerTeam>(team + "/combatants", std::vector{ids[2], AsGuid("nobody"), ids[0], ids[3]});
  Post<PlayerTeam>(fmt::format("{}/leader/{}", team, ids[3]));
  EXPECT_THAT(Get<PlayerTeam>(team).CombatantIds, ElementsAre(ids[3], ids[2], ids[0]));
  EXPECT_THAT(Select(Get<std::vector<PlayerCombatant>>(team + "/combatants"), &PlayerCombatant::Id),
              ElementsAre(ids[3], ids[2], ids[0]));
  EXPECT_EQ(StatusOf(RequestBuilder::Post(team + "/combatants", Json::array())), 400);
}

TEST_F(Players, AnotherPlayersRecordsAreRefused) {
  // From here the server helper speaks for the other player, while the client keeps its own token.
  // The team and hero below are therefore not the client's.
  server.SelectPlayer("victim");
  const PlayerTeam team = server.Team();
  const Guid hero = team.CombatantIds[0];
  const std::string teamPath = fmt::format("player/teams/{}", team.Id);
  const std::string ownTeamPath = fmt::format("player/teams/{}", Get<std::vector<PlayerTeam>>("player/teams")[0].Id);
  const std::string before = Snapshot();

  // Covers both directions: the other player's team and hero used directly, and that hero put into
  // the client's own team.
  for (const WebRequest& request : {
           RequestBuilder::Get(teamPath),
           RequestBuilder::Get(teamPath + "/combatants"),
           RequestBuilder::Post(teamPath + "/combatants", std::vector{hero}),
           RequestBuilder::Post(fmt::format("{}/leader/{}", teamPath, team.CombatantIds[1])),
           RequestBuilder::Post(ownTeamPath + "/combatants", std::vector{hero}),
           RequestBuilder::Get(fmt::format("player/combatants/{}/levelup", hero)),
           RequestBuilder::Post("combat/start", Combat::CombatContext{"greenhollow_01", team.Id}),
       }) {
    EXPECT_EQ(StatusOf(request), 403) << request.Uri;
  }
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(server.Team().CombatantIds, team.CombatantIds);
  EXPECT_EQ(server.Hero("Dorvik")->Level, 1);
}

TEST_F(Players, EnergyRechargesToItsCapAndBanksNoTimeWhileFull) {
  const auto energy = Get<Resource>(fmt::format("resources/{}", Energy));
  const TimeSpan period = TimeSpan::FromMinutes(energy.RechargeRate), minute = TimeSpan::FromMinutes(1);
  const auto spend = [&](std::int64_t amount) {
    server.Transact([&](Realm& realm) {
      realm.Transactions.Execute(TransactionIssuer{.PlayerId = server.PlayerId()}.Withdrawal(Energy, amount));
    });
  };

  server.SetBalance(Energy, 0);
  // One minute short of three periods counts as two recharges.
  server.Advance(period * 3 - minute);
  EXPECT_EQ(Balance(Energy).Amount, 2 * energy.RechargeAmount);
  spend(2 * energy.RechargeAmount);
  // The missing minute completes the third period. Spending in between did not restart the count,
  // because the balance was below its cap.
  server.Advance(minute);
  EXPECT_EQ(Balance(Energy).Amount, energy.RechargeAmount);

  server.Advance(TimeSpan::FromDays(30) - minute);
  // After almost thirty days the balance stands one above DefaultCap and goes no higher.
  EXPECT_EQ(Balance(Energy).Amount, energy.DefaultCap + 1);
  spend(energy.DefaultCap + 1);
  // One minute short of a full period after the spending gives nothing, since the count starts
  // anew when a full balance is spent. Had it run on while full, with a period that divides thirty
  // days, it would have stood one minute short of a recharge and paid out here.
  server.Advance(period - minute);
  EXPECT_EQ(Balance(Energy).Amount, 0);
}

TEST_F(Players, TheLedgerCanMarkAFailureAndReverseAPayment) {
  const TransactionIssuer issuer{.PlayerId = server.PlayerId()};
  server.Transact([&](Realm& realm) {
    // Gold stands at 500, so the withdrawal of 501 fails. With SetStatus the failure is marked on
    // the transaction instead of thrown, and the deposit of 5 gems beside it does not count
    // either, as the final balance shows.
    const auto refused = realm.Ledger.ExecuteRange({issuer.Deposit(Gems, 5), issuer.Withdrawal(Gold, 501)},
                                                   UnsuccessfulBehaviour::SetStatus);
    EXPECT_EQ(refused.at(1).Status, TransactionStatus::NonSufficientResources);
    // Gold goes from 500 to 300 and back, and gems from 0 to 7 and back.
    realm.Ledger.RollbackRange(realm.Ledger.ExecuteRange({issuer.Withdrawal(Gold, 200), issuer.Deposit(Gems, 7)}), "");
  });
  EXPECT_EQ(server.Balance(Gold), 500);
  EXPECT_EQ(server.Balance(Gems), 0);
}

TEST_F(Players, DebugEndpointsExistOnlyBehindTheirSwitch) {
  const PlayerResource gems{.ResourceId = Gems, .Amount = 999};
  EXPECT_EQ(client->Put<PlayerResource>("debug/player/resource", gems)->Amount, 999);
  EXPECT_EQ(StatusOf(RequestBuilder::Post("debug/player/resource", PlayerResource{.ResourceId = "none"})), 404);
  // One unknown dungeon refuses the whole list. The rating of 0 below shows that the known one
  // before it was not played.
  EXPECT_EQ(StatusOf(RequestBuilder::Post("debug/dungeon/play", Json{"greenhollow_01", "none"})), 404);
  EXPECT_EQ(server.Rating("greenhollow_01"), 0);
  Post<LootResults>("debug/dungeon/play", Json{"greenhollow_01", "greenhollow_02"});
  EXPECT_EQ(server.Rating("greenhollow_02"), 3);
  // Leaves a purchase count behind, which deleting the player must clear.
  Get<ExchangeResult>("purchase/energy_campaign/using/currency_hard");

  client->Delete<Json>("debug/player");
  EXPECT_EQ(StatusOf("player/profile"), 401);
  // Deleting the player ended the old token, so a new login is needed, and it starts a new player
  // on the same device.
  client = server.LogIn();
  EXPECT_EQ(server.Balance(Gems), 0);
  EXPECT_EQ(Get<ExchangeResult>("purchase/energy_campaign/using/currency_hard/count").PurchaseCount, 0);

  // The login is valid here, so the 404 comes from the endpoint being absent and not from a lack
  // of rights.
  TestServer plain({.DebugEndpoints = false});
  EXPECT_EQ(plain.LogIn()->Send(RequestBuilder::Put("debug/player/resource", gems)).StatusCode, 404);
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
