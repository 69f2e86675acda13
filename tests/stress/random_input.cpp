#include <fmt/format.h>

#include <map>
#include <mutex>

#include "foundation/scenes/scene_names.h"
#include "foundation/ui/ui_service.h"
#include "platform/core/log.h"
#include "tests/stress/monkey.h"
#include "tests/stress/sitting.h"
#include "tests/stress/trials.h"
#include "tests/support/game/tutorial_player.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

constexpr int InputsPerRound = 2000;
constexpr int InputsPerPicture = 500;

/// From a beginner who can pay for nothing to a rich player with most of the campaign done.
void MakeUpAPlayer(Server::TestServer& server, std::mt19937& random) {
  const auto oneOf = [&](auto... values) { return std::array{values...}[random() % sizeof...(values)]; };
  server.FinishCampaignUpTo(oneOf("greenhollow_01", "greenhollow_07", "greenhollow_17", "gloomspire_09"));
  server.SetTeamLevel(oneOf(1, 15, 30, 39));
  server.SetPlayerLevel(oneOf(1, 9, 28));
  for (const char* resource : {Gold, Gems, Energy, Potions, "token_brakka", "token_dorvik", "token_zephrin"}) {
    server.SetBalance(resource, oneOf(5, 300, 5000, 90'000));
  }
  for (const char* hero : {"Vexa", "Ugrum", "Solenne", "Nerissa", "Thornwick", "Gorrund"}) {
    if (random() % 2 == 0) server.GrantHero(hero, oneOf(1, 25, 40));
  }
}

/// The seed says where a round stays, so that twenty rounds in a row visit every scene. Empty for the main one.
std::string SceneOfRound(int seed) {
  if (seed % 10 == 3 || seed % 10 == 7) return SceneNames::CombatHybrid;
  return seed % 10 == 5 ? SceneNames::CombatClassic : "";
}

void PlayRound(int seed, std::map<std::string, int>& inputsByView) {
  Sitting sitting;
  std::mt19937 random(seed);
  const GameSetup setup{.WithTutorial = seed % 20 == 1 || seed % 20 == 12,
                        .ApplicationId = seed % 3 == 0 ? Sitting::TarnwickId : ""};
  if (!setup.WithTutorial) MakeUpAPlayer(sitting.server, random);
  const std::string scene = SceneOfRound(seed);

  std::mutex mutex;
  std::map<std::string, std::string> errors;
  std::string place;
  const auto listening = ListenToLog([&](const LogEntry& entry) {
    const std::scoped_lock lock(mutex);
    // The event screen leaves the price to the server, which refuses a battle that cannot be paid. The player is told.
    if (entry.Level == Severity::Error && !entry.Text.starts_with("Not enough ")) errors.emplace(entry.Text, place);
  });

  for (int input = 0; input < InputsPerRound;) {
    Monkey monkey(sitting.Launch(setup).AllowErrors(""), seed * InputsPerRound + input);
    for (; input < InputsPerRound && !Engine::Current().IsQuitting(); ++input) {
      const auto views = OpenViews();
      const auto top = views.substr(views.rfind(' ') + 1);
      ++inputsByView[top];
      if (!scene.empty() && top == "MainScreen") {
        sitting.server.SetBalance(Energy, 100);
        sitting.EnterBattle(random() % 2 == 0 ? "greenhollow_01" : "greenhollow_02", scene);
        // A player's tap that starts a battle is followed by the rest of its frame, which takes the main screen away.
        sitting.game->Step();
      }
      // Small dialogs hold the monkey for longer than they deserve.
      if (top.ends_with("Dialog") && random() % 12 == 0) sitting.game->Back();
      if (const std::scoped_lock lock(mutex); true) place = fmt::format("input {} at {}", input, views);
      monkey.Act();
      if (input % InputsPerPicture == seed % InputsPerPicture) Engine::Current().Draw();
    }
  }
  for (const std::scoped_lock lock(mutex); const auto& [text, where] : std::exchange(errors, {})) {
    ADD_FAILURE() << "Logged after " << where << ": " << text;
  }
  if (Engine::Current().IsQuitting()) return;
  TutorialPlayer(*sitting.game).Play();
  GoHome(*sitting.game);
  // Whatever was left behind must not keep the player from going on.
  sitting.game->Tap("HeroesButton").Tap("HeroList/Dorvik").WaitFor("HeroPicture");
  GoHome(*sitting.game);
  const std::scoped_lock lock(mutex);
  EXPECT_THAT(errors, testing::IsEmpty()) << "on the way home";
}

}  // namespace

void TryRandomInput(const Options& options) {
  std::map<std::string, int> inputsByView;
  for (int round = 0; round * InputsPerRound < options.Count; ++round) {
    const auto name = fmt::format("input --seed {} --count {}", options.Seed + round, InputsPerRound);
    fmt::print("{}\n", name);
    RunCase(name, [&] { PlayRound(options.Seed + round, inputsByView); });
  }
  for (const auto& [view, inputs] : inputsByView) fmt::print("{:>8} inputs at {}\n", inputs, view);
}

}  // namespace Zendra::Vantorra::Game::Stress
