/*
 * Makes the network calls of a player's errands go wrong, one call and one fault at a time, and
 * checks that the errand took effect once or not at all. TryNetworkFaults first does an errand
 * without a fault, to learn which calls it makes and what balances it leaves. It then repeats the
 * errand on a fresh Sitting for each pair of call and fault. The start of the game meets the same
 * faults in StartUp, which looks for a usable or an explained end instead of balances.
 */
#include <fmt/format.h>

#include <regex>
#include <set>
#include <thread>

#include "local_server/realm.h"
#include "screens/shop/shop_item_view.h"
#include "shell/startup/bootstrapper.h"
#include "tests/stress/sitting.h"
#include "tests/stress/trials.h"
#include "tests/support/game/battle_player.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

using namespace std::chrono_literals;
using Server::Fault;
using Balances = std::map<std::string, std::int64_t>;

/// Something that a player does from the main screen. Only the calls of `Do` go wrong.
struct Errand {
  const char* Name;
  std::function<void(RunningGame&)> Approach;
  std::function<void(RunningGame&)> Do;
  /// What must still be possible afterwards, where that is not the same approach.
  std::function<void(RunningGame&)> Again;
};

// The path is copied into the function, so the table of errands can keep it. An empty path does
// nothing, for errands that begin on the main screen.
std::function<void(RunningGame&)> Taps(std::vector<const char*> path) {
  return [path](RunningGame& game) {
    for (const char* words : path) game.Tap(words);
  };
}

void SetOut(RunningGame& game) {
  game.Tap("Greenhollow").WaitFor("Level2Button");
  if (game.Sees("Level2/Loot")) game.Tap("Level2/Switch");
  game.Tap("Level2Button").Tap("ReadyButton");
  EXPECT_TRUE(BattlePlayer(game).AwaitMove());
}

void WinTheBattle(RunningGame& game) {
  BattlePlayer(game).PlayToTheEnd().Wait(3);
  while (game.CanTap("Reconnect")) game.Tap("Reconnect").Wait(3);
}

void PickTheFirstWare(RunningGame& game) {
  game.Tap("MerchantButton").WaitFor("Refresh");
  game.Tap(Ref(&game.Find("Stock")->GetComponentInChildren<Screens::ShopItemView>()->Owner()));
}

void SwapTwoHeroes(RunningGame& game) {
  const auto slots = game.WaitFor("Ready").Find("TeamSlots");
  game.Tap(Ref(&slots->Child(0))).Tap(Ref(&slots->Child(1)));
}

const Errand Errands[] = {
    {"level up", Taps({"HeroesButton", "HeroList/Dorvik"}), Taps({"LevelUpButton"})},
    {"promote", Taps({"HeroesButton", "HeroList/Dorvik"}), Taps({"PromoteButton"})},
    {"unlock", Taps({"HeroesButton"}), Taps({"HeroList/Brakka"})},
    {"chest", Taps({"GachaButton", "NormalGachaButton"}), Taps({"GachaPurchaseButton"})},
    {"merchant", Taps({}), Taps({"MerchantButton"}), Taps({"MerchantButton", "Refresh"})},
    {"ware", PickTheFirstWare, Taps({"Buy"}), Taps({"MerchantButton", "Refresh"})},
    {"restock", Taps({"MerchantButton"}), Taps({"Refresh"})},
    {"refill", Taps({"MainScreen/Gold"}), Taps({"Buy"})},
    {"profile", Taps({}), Taps({"ProfileButton"})},
    {"quick loot", Taps({"Greenhollow"}), Taps({"Level1/Loot"})},
    {"prepare", Taps({"Greenhollow"}), Taps({"Level2Button"}), SetOut},
    {"swap", Taps({"Greenhollow", "Level2Button"}), SwapTwoHeroes},
    {"set out", Taps({"Greenhollow", "Level2Button"}), Taps({"ReadyButton"}), SetOut},
    {"win", SetOut, WinTheBattle},
    {"return",
     [](RunningGame& game) {
       SetOut(game);
       WinTheBattle(game);
     },
     Taps({"Continue"}), SetOut},
};

const std::pair<const char*, Fault> Faults[] = {
    {"lost request", Fault::DropRequest()}, {"lost answer", Fault::DropAnswer()}, {"cut short", Fault::CutShort()},
    {"rubbish", Fault::Rubbish()},          {"status 500", Fault::Status(500)},   {"status 403", Fault::Status(403)},
    {"empty", Fault::Status(204)},          {"delay", Fault::Delay(400ms)},
};

Balances BalancesOf(Server::TestServer& server) {
  Balances balances;
  server.Transact([&](Server::Realm& realm) {
    for (const PlayerResource& balance : realm.Ledger.Balances(server.PlayerId())) {
      // Zeros are left out, so that a resource spent to nothing equals one that never had an
      // entry.
      if (balance.Amount != 0) balances[balance.ResourceId] = balance.Amount;
    }
  });
  return balances;
}

/// The distinct calls from the `first` on, with "*" for ids that differ from run to run. One download stands for all.
std::set<std::string> CallsSince(const Server::FaultyNetwork& network, std::size_t first) {
  // Eight hex digits, a hyphen and 27 more characters make the 36 of a UUID in its usual text
  // form.
  static const std::regex Varying("[0-9a-f]{8}-[-0-9a-f]{27}");
  std::set<std::string> calls;
  // The list is kept in a variable of the loop because the span merely points into it. `first`
  // must not exceed its size.
  for (const auto paths = network.Paths(); const std::string& path : std::span(paths).subspan(first)) {
    calls.insert(path.starts_with("assets/") ? "assets/*" : std::regex_replace(path, Varying, "*"));
  }
  return calls;
}

struct Outcome {
  Balances Before, After;
  std::set<std::string> Calls;
};

/// Without a call, nothing goes wrong.
Outcome Run(const Errand& errand, const std::string& call = "", Fault fault = {}) {
  Sitting sitting;
  auto& server = sitting.server;
  server.FinishDungeon("greenhollow_01");
  server.SetTeamLevel(20);
  for (const char* resource : {Gold, Gems, Potions, "token_dorvik", "token_brakka"})
    server.SetBalance(resource, 20'000);
  RunningGame& game = sitting.Start();
  errand.Approach(game);
  // Gives calls of the approach time to go out before the count below, so that they are not taken
  // for the errand's.
  game.Wait(1);

  Outcome outcome{BalancesOf(server)};
  const auto callsBefore = sitting.network.Paths().size();
  if (!call.empty()) sitting.network.Inject(call, fault);
  // A late answer is no error, so a delay gets no such allowance.
  if (!call.empty() && fault.Kind != Fault::Kinds::Delay) game.AllowErrors("");
  if (fault.Kind == Fault::Kinds::Delay) {
    // The game goes on while the answer is late, and the player tries to leave.
    const auto pacing = game.OnFrameEnded.Subscribe([] { std::this_thread::sleep_for(2ms); });
    game.SetWaitsForWorkers(false);
    errand.Do(game);
    game.Back().Wait(1);
    game.SetWaitsForWorkers(true);
  } else {
    errand.Do(game);
  }
  // Calls and balances are read after this wait, so that late answers and repeated calls are in
  // them.
  game.Wait(5);
  outcome.Calls = CallsSince(sitting.network, callsBefore);
  outcome.After = BalancesOf(server);

  GoHome(game);
  if (!call.empty()) errand.Again ? errand.Again(game) : errand.Approach(game);
  return outcome;
}

/// The start either gets over the fault or says that it failed; and the next one works.
void StartUp(const std::string& call, Fault fault) {
  Sitting sitting;
  sitting.network.Inject(call, fault);
  RunningGame& game = sitting.Launch();
  const auto isTold = [&] { return game.Sees(Shell::Bootstrapper::FailureText) || game.Sees("Update"); };
  // Each look first plays half a second, and the wait ends once the main screen can be used or a
  // failure is told.
  game.AllowErrors("").WaitUntil([&] { return game.Wait(0.5).CanTap("HeroesButton") || isTold(); }, "the start", 2);
  // The fault has to be gone before the second start, which must reach the heroes.
  sitting.network.Heal();
  sitting.Start().Tap("HeroesButton").WaitFor("HeroList/Dorvik");
}

}  // namespace

void TryNetworkFaults(const Options& options) {
  int cases = 0;
  const auto tryEach = [&](const char* what, const std::set<std::string>& calls, const auto& body) {
    for (const std::string& call : calls) {
      for (const auto& [faultName, fault] : Faults) {
        const auto name = fmt::format("{}: {}: {}", what, call, faultName);
        if (name.find(options.Only) == name.npos) continue;
        fmt::print("{:>4} {}\n", ++cases, name);
        RunCase(name, [&] { body(call, fault); });
      }
    }
  };

  for (const Errand& errand : Errands) {
    // With Only as "win:", the part before the colon must be an errand's whole name, and the other
    // errands are spared even their faultless run. Without a colon that run is needed, as the
    // names of the cases come from the calls it makes.
    if (const auto colon = options.Only.find(':');
        colon != std::string::npos && options.Only.substr(0, colon) != errand.Name)
      continue;
    Outcome sound;
    RunCase(errand.Name, [&] { sound = Run(errand); });
    tryEach(errand.Name, sound.Calls, [&](const std::string& call, Fault fault) {
      const Outcome outcome = Run(errand, call, fault);
      // If the call does not come up again, the fault had nothing to hit and the case proves
      // nothing.
      EXPECT_THAT(outcome.Calls, testing::Contains(call));
      // If an errand costs 50 of 20'000 gems, then 20'000 and 19'950 pass, while 19'900, paid
      // twice, fails. The faultless balances come from another Sitting, so this needs errands
      // whose gains do not vary between runs.
      EXPECT_THAT(outcome.After, testing::AnyOf(outcome.Before, sound.After)) << "Neither once nor not at all.";
    });
  }

  std::set<std::string> calls;
  RunCase("start", [&] {
    Sitting sitting;
    sitting.Start().Wait(1);
    calls = CallsSince(sitting.network, 0);
  });
  tryEach("start", calls, StartUp);
}

}  // namespace Zendra::Vantorra::Game::Stress
