/*
 * Checks how balances refill over time and how deposits and withdrawals are booked, alone or as a
 * range that takes effect as a whole or not at all. The fixture holds the clock at start, so
 * elapsed time is made by dating marks back from it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/economy/recharge.h"
#include "tests/rules/rules_fixture.h"

namespace Zendra::Vantorra {

namespace {

using Economy = RulesFixture;

TEST_F(Economy, RechargeAddsWholeStepsUpToTheCap) {
  struct Case {
    const char* Name;
    std::int64_t Rate, DefaultCap, Amount;
    double Minutes;
    std::int64_t Expected;
    std::optional<int> MarkMovesBy;
  };
  // Each step adds 2. At 5 minutes a step, 17.9 minutes hold 3 steps: 10 becomes 16 and the mark
  // moves by 15, which keeps 2.9 minutes for later. A DefaultCap of 0 means no cap, and the level
  // of the player lifts 100 to 101. A balance already at or above the cap keeps its amount and
  // loses its mark.
  const Case cases[] = {
      {"the rest of a step carries over", 5, 0, 10, 17.9, 16, 15}, {"no rate", 0, 0, 10, 100, 10, 0},
      {"the level raises the cap", 5, 100, 98, 15, 101, 15},       {"at the cap", 5, 100, 101, 15, 101, std::nullopt},
      {"above the cap", 5, 100, 500, 15, 500, std::nullopt},       {"a mark in the future", 5, 100, 10, -60, 10, 0},
      {"no overflow", 1, 0, INT64_MAX - 1, 10, INT64_MAX, 10},
  };
  ResourceCapResolver caps(profiles);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Negative Minutes put the mark after start, that is, in the future.
    const DateTime mark = start.AddMinutes(-c.Minutes);
    const PlayerResource balance =
        BalanceUpdater(resources, caps)
            .Update({.PlayerId = player, .Amount = c.Amount, .LastRecharge = mark},
                    {.RechargeRate = c.Rate, .RechargeAmount = 2, .DefaultCap = c.DefaultCap});
    EXPECT_EQ(balance.Amount, c.Expected);
    EXPECT_EQ(balance.LastRecharge, c.MarkMovesBy ? std::optional(mark.AddMinutes(*c.MarkMovesBy)) : std::nullopt);
  }
  // The cap depends on the level, so a player without a profile is an error and does not fall back
  // to DefaultCap.
  EXPECT_ARGUMENT_ERROR(caps.GetCap({.DefaultCap = 1}, stranger), ArgumentNullException, "player");
}

TEST_F(Economy, WithoutAMarkRechargeCountsFromTheLastChange) {
  resources.Create(WithId("energy", Resource{.RechargeRate = 1}));
  ResourceCapResolver caps(profiles);
  PlayerResource balance{.ResourceId = "energy"};
  balance.CreatedAt = start.AddMinutes(-9);
  // With no mark, the 9 minutes since creation count. Update leaves its argument as it was, so the
  // next call starts from 0 again and gives 4, counted from the later change.
  EXPECT_EQ(BalanceUpdater(resources, caps).Update(balance).Amount, 9);
  balance.ModifiedAt = start.AddMinutes(-4);
  EXPECT_EQ(BalanceUpdater(resources, caps).Update(balance).Amount, 4);
}

TEST_F(Economy, ARangeAnswersEachBalanceOnceInTheOrderOfFirstTouch) {
  const TransactionIssuer issuer{.PlayerId = player};
  Give("gem", 1);
  const auto changed = transactions.ExecuteRange(
      {issuer.Deposit("gold", 10), issuer.Withdrawal("gem", 0), issuer.Withdrawal("gold", 3)});
  // Gold is touched twice but answered once, with its final 10 - 3 = 7. The withdrawal of 0 still
  // counts as touching gem.
  EXPECT_THAT(Select(changed, &PlayerResource::Amount), ElementsAre(7, 1));
  EXPECT_EQ(transactions.Rollback(issuer.Withdrawal("gold", 3), "Refund").Amount, 10);
}

TEST_F(Economy, AnUnpaidOrNegativeRangeChangesNothing) {
  const TransactionIssuer issuer{.PlayerId = player};
  // The deposit comes first and is valid, so an empty balance list afterwards proves that the
  // failure of the second entry undid or prevented it.
  EXPECT_THROW(transactions.ExecuteRange({issuer.Deposit("gold", 10), issuer.Withdrawal("gem", 1)}),
               NonSufficientResourcesException);
  EXPECT_THROW(transactions.ExecuteRange({issuer.Deposit("gold", 10), issuer.Withdrawal("gold", -1)}),
               ArgumentException);
  EXPECT_THAT(balances.All(), IsEmpty());

  // With SetStatus the same shortage is reported without an exception and the balance stays at 0.
  EXPECT_EQ(transactions.Execute(issuer.Withdrawal("gem", 1), UnsuccessfulBehaviour::SetStatus).Amount, 0);
}

}  // namespace

}  // namespace Zendra::Vantorra
