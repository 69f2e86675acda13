/*
 * Plays battles against a test server and checks what it pays for them. A test posts a start, lets
 * the AI play the returned context to its end, and posts the recorded actions with the context's
 * signature to be resolved. In between, tests restart the server, alter the log, or change heroes,
 * balances or the player, then look at status codes, balances and snapshots. The fixture keeps the
 * rating of its latest fight for comparison with the one the server stores.
 */
#include "combat_engine/ai/auto_battle.h"
#include "combat_engine/rating_evaluator.h"
#include "local_server/realm.h"
#include "tests/local_server/server_fixture.h"

namespace Zendra::Vantorra::Server {
namespace {

using namespace Combat;

constexpr const char* FirstDungeon = "greenhollow_01";

class Battle : public ServerTest {
 protected:
  CombatContext Start(const std::string& dungeonId = FirstDungeon, const char* path = "combat/start") {
    return Post<CombatContext>(path, CombatContext{dungeonId, server.Team().Id});
  }

  /// Lets the AI fight, as a client would.
  template <class Result = Hybrid::CombatResult>
  Result Fight(const CombatContext& context, BattleOutcome expected = BattleOutcome::Won) {
    // The signature goes back unchanged; the server refuses a result whose signature is forged or
    // absent.
    Result result{.Signature = context.Signature};
    server.Transact([&](Realm& realm) {
      const Blueprints& blueprints = realm.Blueprints;
      const CombatStateFactory states(realm.Store.Teams, blueprints.Dungeons, blueprints.Characters,
                                      blueprints.Abilities);
      // Generic because the Hybrid and Classic managers are different types. The action type is
      // taken from Result, so the same steps fill either kind of log.
      const auto play = [&](auto&& manager) {
        manager.Initialize(context);
        EXPECT_EQ(PlayWithAi(manager), expected);
        result.Actions = GetActions<typename decltype(result.Actions)::value_type>(manager.State());
        // Overwritten by every fight, so compare it before starting the next one.
        rating = RatingEvaluator::Evaluate(manager.State());
      };
      // Decided at compile time, so that Result is paired with the manager of its own kind and the
      // other branch is not instantiated.
      if constexpr (std::is_same_v<Result, Hybrid::CombatResult>) {
        const Hybrid::CombatControllerFactory controllers(blueprints.Configs);
        play(Hybrid::CombatManager(states, controllers));
      } else {
        play(Classic::CombatManager(states));
      }
    });
    return result;
  }

  int StatusOfResolving(const Hybrid::CombatResult& result) {
    return StatusOf(RequestBuilder::Post("combat/resolve", result));
  }

  // Read from the server before each test body runs, so the expected balances follow the dungeon's
  // price when the data changes.
  const int cost = Get<Dungeon>("dungeons/greenhollow_01").Cost->ResourceAmount;
  int rating = 0;
};

TEST_F(Battle, AWinPaysOnceHoweverOftenItIsReported) {
  server.SetNextSeed(-5);
  // The client sends seed 1 and the signature "mine"; the server must replace both with its own.
  const auto context = Post<CombatContext>("combat/start", CombatContext{FirstDungeon, server.Team().Id, 1, "mine"});
  EXPECT_EQ(context.Seed, -5);
  EXPECT_NE(context.Signature, "mine");
  // Starting takes no energy; the cost is charged when the win is resolved.
  EXPECT_EQ(server.Balance(Energy), 60);

  const auto result = Fight(context);
  server.Restart();
  const auto first = Post<LootResults>("combat/resolve", result);
  EXPECT_EQ(server.Balance(Energy), 60 - cost);
  EXPECT_GT(server.Balance(Gold), 500);
  EXPECT_EQ(server.Rating(FirstDungeon), rating);

  // Setting the gold to 7 tells the two parts of the repeated answer apart: the rewards are those
  // of the first report, while the balance is the current one and not the one after the first
  // payout.
  server.SetBalance(Gold, 7);
  server.Restart();
  const std::string before = Snapshot();
  const auto again = Post<LootResults>("combat/resolve", result);
  EXPECT_EQ(again.Rewards, first.Rewards);
  EXPECT_EQ(Single(*again.AffectedResources, [](const auto& balance) { return balance.ResourceId == Gold; }).Amount, 7);
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(Battle, TheReplayUsesTheHeroesOfTheStart) {
  const auto result = Fight(Start());
  server.SetTeamLevel(20);
  server.SetTeam({"Pellarin", "Dorvik"});
  // Level, members and latest start all differ from those of the fight by now, so the result can
  // pass only if its replay does not use the current team.
  Start();
  EXPECT_EQ(StatusOfResolving(result), 200);
}

TEST_F(Battle, AClassicBattleMayStartAtEitherEndpoint) {
  // Either start must give a context whose log the classic endpoint accepts; two wins are paid, so
  // two costs are charged.
  for (const char* path : {"combat/start", "combat/classic/start"}) {
    Post<LootResults>("combat/classic/resolve", Fight<Classic::CombatResult>(Start(FirstDungeon, path)));
  }
  EXPECT_EQ(server.Balance(Energy), 60 - 2 * cost);
}

TEST_F(Battle, OnlyTheWholeWinningLogOfOnesOwnBattlePays) {
  const auto won = Fight(Start());
  // Works on a copy, so every alteration stands alone and the true result stays intact for the
  // last check.
  const auto changed = [&](auto change) {
    auto result = won;
    change(result.Actions);
    return result;
  };
  const std::string before = Snapshot();

  EXPECT_EQ(StatusOfResolving(changed([](auto& actions) { actions.clear(); })), 400);
  EXPECT_EQ(StatusOfResolving(changed([](auto& actions) { actions.resize(actions.size() / 2); })), 400);
  EXPECT_EQ(StatusOfResolving(changed([](auto& actions) { actions.emplace_back(); })), 400);
  EXPECT_EQ(StatusOfResolving(changed([](auto& actions) { actions[0].CardId = AsGuid("none"); })), 400);
  EXPECT_EQ(StatusOfResolving(changed([](auto& actions) { actions[0].Position = -7; })), 400);
  EXPECT_EQ(StatusOfResolving(changed([](auto& actions) { actions.assign(20'000, {}); })), 400);
  // A log that does not replay to a win gives 400, while a signature that does not match gives
  // 403, even with a winning log.
  EXPECT_EQ(StatusOfResolving({won.Actions, "forged"}), 403);
  EXPECT_EQ(StatusOfResolving({won.Actions, std::nullopt}), 403);
  server.SelectPlayer("thief");
  // The result is genuine, but it belongs to a battle of another player.
  EXPECT_THROW(server.LogIn()->Post<Json>("combat/resolve", won), ForbiddenException);

  EXPECT_EQ(Snapshot(), before);
  // The refused attempts must not use up the battle: the unaltered result still pays. This also
  // shows that it was the alterations that were refused.
  EXPECT_EQ(StatusOfResolving(won), 200);
}

TEST_F(Battle, ALossPaysNothing) {
  server.FinishCampaignUpTo("sunscar_01");
  server.SetPlayerLevel(20);
  server.SetTeamLevel(30);
  server.Transact([&](Realm& realm) {
    for (const auto& stored : realm.Store.Heroes.GetByCriteria({server.PlayerId()})) {
      PlayerCombatant frail = *stored;
      // Sets Health alone and leaves the other stats at their defaults, so that the AI loses the
      // fight.
      frail.Stats = {.Health = FixedPoint::One};
      realm.Store.Heroes.Update(frail);
    }
  });
  // An honest log of a lost battle is refused with 400, just like a damaged one.
  EXPECT_EQ(StatusOfResolving(Fight(Start("sunscar_02"), BattleOutcome::Lost)), 400);
  EXPECT_EQ(server.Rating("sunscar_02"), 0);
}

TEST_F(Battle, ItsCostMustBeAffordableAtTheStartAndAtThePayout) {
  const auto result = Fight(Start());
  // One short of the cost blocks both a new start and the payout of a battle already won; exactly
  // the cost is enough. The refused payout stores no rating and leaves the result valid for
  // another try.
  server.SetBalance(Energy, cost - 1);
  EXPECT_THROW(Start(), ForbiddenException);
  EXPECT_EQ(StatusOfResolving(result), 403);
  EXPECT_EQ(server.Rating(FirstDungeon), 0);
  server.SetBalance(Energy, cost);
  EXPECT_EQ(StatusOfResolving(result), 200);
}

TEST_F(Battle, AClosedDungeonNamesItsReasons) {
  EXPECT_THAT([&] { Start("frostfall_01"); },
              testing::ThrowsMessage<ForbiddenException>(testing::HasSubstr("Requirement has not started")));
  // An unknown dungeon is an argument error, unlike a closed one, which is forbidden and says why.
  EXPECT_THROW(Start("none"), ArgumentException);
}

TEST_F(Battle, TheBestRatingAndTheFirstWinAreKeptAndThreeStarsAllowQuickLoot) {
  const auto quickLoot = RequestBuilder::Post("dungeons/greenhollow_01/resolve");
  server.FinishDungeon(FirstDungeon, 2);
  const auto first = Get<std::vector<DungeonFinished>>("dungeons/finished").at(0);
  EXPECT_EQ(StatusOf(quickLoot), 403);

  // Moves the clock, so that a creation time rewritten by a later win would differ from the first.
  server.Advance(TimeSpan::FromHours(1));
  server.FinishDungeon(FirstDungeon, 3);
  // A worse result after the best one must not take quick loot away again.
  server.FinishDungeon(FirstDungeon, 1);
  const auto finished = Get<std::vector<DungeonFinished>>("dungeons/finished");
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(std::tie(finished[0].Id, finished[0].CreatedAt), std::tie(first.Id, first.CreatedAt));
  EXPECT_EQ(StatusOf(quickLoot), 200);
  // One cost is gone, that of the accepted quick loot; the refused request took nothing.
  EXPECT_EQ(server.Balance(Energy), 60 - cost);
}

}  // namespace
}  // namespace Zendra::Vantorra::Server
