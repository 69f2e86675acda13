/*
 * The tests drive the resource and player level services against the test server and compare the
 * client's models with recorded analytics and the server's own balances. Start fills the client's
 * caches, so a balance set directly on the server before it is what the client first sees. Later
 * changes reach the models through server results, level-ups or recharging, and the clock moves
 * only when a test passes time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/feature_gates/feature_gate_service.h"
#include "tests/services/services_fixture.h"

namespace Zendra::Vantorra::Game {

namespace {

class Resources : public ServicesFixture {
 protected:
  IResourceService& resources = Get<IResourceService>();
};

TEST_F(Resources, AFailedFillCachesNothingAndCanBeRepeated) {
  for (const Fault& fault :
       {Fault::DropRequest(), Fault::Status(401), Fault::Status(500), Fault::Status(204), Fault::Rubbish()}) {
    // The fault stays until Heal, so a repeated request cannot slip through and hide the failure.
    network.Inject("player/resources", fault, Server::FaultyNetwork::Always);
    EXPECT_THROW(Await(resources.CacheAllAsync()), Exception);
    EXPECT_THAT(resources.GetAll(), IsEmpty());
    network.Heal();
  }
  Start();
  EXPECT_EQ(resources.SoftCurrencyResource()->GetAmountPresentation(), "500");
  EXPECT_EQ(resources.Get("energy_campaign")->GetAmountPresentation(), "60/60");
  // The resource is known from its blueprint, but the player has no record of it yet.
  EXPECT_FALSE(resources.Get("currency_hard")->PlayerResource());
}

TEST_F(Resources, AnUnknownIdGetsAModelThatWalksPassOver) {
  Start();
  EXPECT_FALSE(resources.Get("moonstone"));
  const auto unknown = resources.CreateOrGet("moonstone");
  // The created model is kept and found again by id, while GetAll leaves it out because it has no
  // blueprint.
  EXPECT_EQ(resources.GetRange({"moonstone"}).at(0), unknown);
  EXPECT_FALSE(resources.CanWithdraw("moonstone", 1));
  EXPECT_THAT(resources.GetAll(), testing::Not(testing::Contains(unknown)));
  EXPECT_THAT([&] { unknown->Blueprint(); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("moonstone")));
}

TEST_F(Resources, ResultsAreAnnouncedLoggedAndReported) {
  Start();
  std::vector<std::string> heard;
  const auto gold = resources.SoftCurrencyResource();
  const auto amounts =
      gold->AmountChanged.Subscribe([&](auto from, auto to) { heard.push_back(fmt::format("{} to {}", from, to)); });
  const auto records = gold->PlayerResourceChanged.Subscribe([&](auto&, auto&) { heard.push_back("record"); });

  // The first result repeats the balance of 500, so only the record is announced. The second
  // announces the amount, then the record. Nobody listens to the third here, but analytics notes
  // all three: the unchanged amount as Spent 0, the first record of the other currency as Gained
  // 0.
  resources.UpdateWithResults({{{.ResourceId = "currency_soft", .Amount = 500},
                                {.ResourceId = "currency_soft", .Amount = 620},
                                {.ResourceId = "currency_hard", .Amount = 0}}},
                              AnalyticsEventSource::LevelComplete);
  EXPECT_THAT(heard, ElementsAre("record", "500 to 620", "record"));
  EXPECT_THAT(TakeAnalytics(),
              ElementsAre("LevelComplete Spent 0 currency_soft", "LevelComplete Gained 120 currency_soft",
                          "LevelComplete Gained 0 currency_hard"));
  EXPECT_EQ(Get<PlayerResourceCache>().SoftCurrency, 620);
  EXPECT_EQ(Get<PlayerResourceCache>().CampaignEnergy, 60);
  // Missing results are an error, unlike an empty list.
  EXPECT_THROW(resources.UpdateWithResults(std::nullopt, AnalyticsEventSource::None), ArgumentNullException);
}

TEST_F(Resources, EnergyRechargesInStepWithTheServerWhileItIsWatched) {
  // One step of five minutes, and half of the next.
  server.SetBalance("energy_campaign", 50);
  Start();
  const auto energy = resources.Get("energy_campaign");
  Pass(TimeSpan::FromMinutes(7.5));
  EXPECT_EQ(energy->Amount(), 50);
  EXPECT_FALSE(energy->TimeUntilRecharge());

  // An amount without a listener stays as it was; the subscription is what makes the recharge
  // count, so it must be held until the end of the test.
  const auto watching = energy->AmountChanged.Subscribe([](auto, auto) {});
  Pass(TimeSpan::Zero);
  EXPECT_EQ(energy->Amount(), 51);
  EXPECT_EQ(server.Balance("energy_campaign"), 51);
  // One step of the 7.5 minutes is used up and 150 seconds of the next remain; the model is
  // expected to show one second more.
  EXPECT_NEAR(energy->TimeUntilRecharge().value().TotalSeconds(), 151, 0.35);

  // Five hours are 60 steps, far more than the 9 that are missing, so the amount stops at the cap
  // and no countdown is left.
  Pass(TimeSpan::FromHours(5));
  EXPECT_EQ(energy->Amount(), 60);
  EXPECT_FALSE(energy->TimeUntilRecharge());
}

TEST_F(Resources, RechargeSurvivesAMissingRecordAndAThrowingListener) {
  // Stamina gains one a minute. The server has no record of it, so it starts at 0, with a cap one
  // above its default of 9.
  AddBlueprints("resources.json", R"([{"Id": "stamina", "RechargeRate": 1, "DefaultCap": 9}])");
  server.SetBalance("energy_campaign", 0);
  Start();
  const auto stamina = resources.Get("stamina");
  const auto throwing = stamina->AmountChanged.Subscribe([](auto, auto amount) {
    if (amount == 6) throw Exception("A view failed.");
  });
  const auto watching = resources.Get("energy_campaign")->AmountChanged.Subscribe([](auto, auto) {});
  Pass(TimeSpan::Zero);
  EXPECT_EQ(stamina->GetAmountPresentation(), "0/10");

  resources.UpdateWithResults({{{.ResourceId = "stamina", .Amount = 1, .LastRecharge = start}}},
                              AnalyticsEventSource::None);
  // Stamina goes from 1 to 6, where its listener throws. The error is logged, the campaign energy
  // still gets its step, and a minute later stamina goes on to 7.
  Pass(TimeSpan::FromMinutes(5));
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("A view failed.")));
  EXPECT_EQ(Amount("energy_campaign"), 1);
  Pass(TimeSpan::FromMinutes(1));
  EXPECT_EQ(stamina->Amount(), 7);
}

class PlayerLevels : public ServicesFixture {
 protected:
  int Level() { return profile.PlayerProfileModel().Loaded().Level; }

  IPlayerProfileService& profile = Get<IPlayerProfileService>();
};

TEST_F(PlayerLevels, ALevelUpPaysRaisesCapsAndOpensGates) {
  Start();
  auto& gates = Get<FeatureGateService>();
  // Asking for an unknown gate creates one that counts as coming soon, and later calls return the
  // same object.
  const auto unknown = gates.Get("unknown");
  EXPECT_EQ(gates.Get("shop")->State(), FeatureGateState::Locked);
  // The gate at level 2 itself does not count as next. Arena and guild share level 5, and the one
  // listed first wins.
  EXPECT_EQ(gates.GetNext(2), gates.Get("arena"));
  EXPECT_THAT(gates.GetAllUnlockedAt(5), ElementsAre(gates.Get("arena"), gates.Get("guild")));

  const std::int64_t needed = profile.Leveling().GetXpRequired(2);
  SetBalance("PlayerExperience", needed - 1);
  Await(profile.CheckPlayerProgress());
  EXPECT_EQ(network.Count("player/profile/levelup"), 0);
  // The clock now reads 14:00, past the raid's date of 13:00, but the gate opens only with the
  // level-up below.
  Pass(TimeSpan::FromHours(2));
  EXPECT_EQ(gates.Get("raid")->State(), FeatureGateState::ComingSoon);

  SetBalance("PlayerExperience", needed);
  // Two checks at the same time must share one request, or the second could ask for a level that
  // is already paid.
  Await(WhenAll({profile.CheckPlayerProgress(), profile.CheckPlayerProgress()}));
  EXPECT_EQ(network.Count("player/profile/levelup"), 1);
  EXPECT_EQ(Level(), 2);
  EXPECT_THAT(profile.PlayerProfileModel().LevelUpRewards().value(), testing::Not(IsEmpty()));
  EXPECT_EQ(Amount("currency_hard"), server.Balance("currency_hard"));
  EXPECT_EQ(Get<IResourceService>().Get("energy_campaign")->Cap(), 61);
  EXPECT_EQ(gates.Get("shop")->State(), FeatureGateState::Unlocked);
  EXPECT_EQ(gates.Get("raid")->State(), FeatureGateState::Unlocked);
  EXPECT_EQ(gates.Get("arena")->LevelsRemaining(), 3);
  EXPECT_EQ(gates.Get("unknown"), unknown);
  EXPECT_EQ(unknown->State(), FeatureGateState::ComingSoon);
}

TEST_F(PlayerLevels, AFailedRequestChangesNothingAndAListenerMayAskForTheNextLevel) {
  Start();
  // This is enough for two level-ups: the listener below starts the second while the first is
  // still being announced.
  SetBalance("PlayerExperience", profile.Leveling().GetXpRequired(3));
  network.Inject("player/profile/levelup", Fault::Status(500));
  EXPECT_THROW(Await(profile.CheckPlayerProgress()), ServerException);
  EXPECT_EQ(Level(), 1);

  Task<> next;
  const auto again = profile.PlayerProfileModel().LevelUpRewardsChanged.Subscribe(
      [&](auto&, auto&) { next = profile.CheckPlayerProgress(); });
  Await(profile.CheckPlayerProgress());
  // The second level-up calls the listener again, which assigns a new task to next. The copy keeps
  // Await on the task it began with.
  Await(Task(next));
  EXPECT_EQ(Level(), 3);
}

TEST_F(PlayerLevels, AtTheTopAndOneBelowNothingIsAsked) {
  const int top = Get<ApiGatewayClient>().ConfigHandler().Get<PlayerLevelingConfig>().GetMaxLevel();
  for (const int level : {top - 1, top}) {
    server.SetPlayerLevel(level);
    server.SetBalance("PlayerExperience", 1'000'000);
    // Each round fills the caches again, so the client takes over the level just set on the
    // server, and the one count at the end covers both rounds.
    Start();
    Await(profile.CheckPlayerProgress());
    EXPECT_EQ(Level(), level);
  }
  EXPECT_EQ(network.Count("player/profile/levelup"), 0);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
