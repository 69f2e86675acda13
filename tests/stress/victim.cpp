/*
 * Plays a game that spends without end in one process, and from another starts that process, kills
 * it and reads what it printed. SpendUntilKilled fills the player's purse, then loops over random
 * purchases while a handler at the end of each frame prints the progress whenever it has changed.
 * SpendAWhile waits for a given number of those lines, and ReadProgress turns them back into
 * figures. The printed line is thus a format that the printing, the waiting and the reading share,
 * and they must change together.
 */
#include "tests/stress/victim.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <csignal>
#include <random>
#include <sstream>

#include "apps/game/data_folder.h"
#include "commons/text.h"
#include "foundation/scenes/scene_names.h"
#include "local_server/realm.h"
#include "services/characters/character_service.h"
#include "services/device/device.h"
#include "services/resources/resource_service.h"
#include "tests/stress/process.h"
#include "tests/stress/sitting.h"
#include "tests/stress/trials.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

using namespace std::chrono_literals;

/// As the client knows it, so only from the server's answers.
Progress ShownProgress() {
  auto& resources = ServiceLocator<IResourceService>::Service();
  // Only the experience is given here; the other two figures start at zero and are summed below.
  Progress progress{resources.PlayerExperienceResource()->Amount()};
  for (const auto& hero : ServiceLocator<ICharacterService>::Service().GetHeroes()) {
    // A hero that the player does not own has no combatant and adds no level, but its tokens count
    // all the same.
    if (hero->PlayerCombatant()) progress[1] += hero->PlayerCombatant()->Level;
    progress[2] += resources.CreateOrGet(hero->Blueprint().Hero().TokenResourceId)->Amount();
  }
  return progress;
}

// All of it happens in one transaction, before the game is started, so the client never sees a
// half-filled purse.
void FillThePurse(Server::LocalServer& server, const std::string& deviceId) {
  server.Transact([&](Server::Realm& realm) {
    const Guid player = realm.LogIn(deviceId).Id;
    realm.Store.FinishedDungeons.SetFinished("greenhollow_01", player, DungeonFinished::MaxRating);
    for (const char* resource : {Gold, Energy, Potions}) realm.Ledger.SetBalance(player, resource, 90'000);
  });
}

void Spend(RunningGame& game, std::mt19937& random) {
  switch (random() % 3) {
    case 0:
      game.Tap("Greenhollow").Tap("Chapter 1").Wait(1);
      // When the loot button takes no taps, the level's switch is tapped first to bring it up.
      if (!game.CanTap("Level1/Loot")) game.Tap("Level1/Switch");
      for (int loots = 0; loots < 8; ++loots) game.Tap("Level1/Loot").Tap("Ok");
      break;
    case 1:
      game.Tap("HeroesButton").Tap(std::array{"Dorvik", "Quilby", "Morvash", "Pellarin"}[random() % 4]).Wait(1);
      for (int levels = 0; levels < 2; ++levels) game.TapOver("LevelUpButton");
      break;
    default: game.Tap("GachaButton").Tap("NormalGachaButton").Tap("GachaPurchaseButton").Step(2);
  }
}

}  // namespace

void SpendUntilKilled(const std::filesystem::path& dataRoot, int seed) {
  const App::DataFolder data(dataRoot);
  data.CheckLocalSave();
  Server::LocalServer server({.DataFolder = data.LocalServer()});
  // The identifier comes from the same client folder that the game is given below, so the purse
  // belongs to the player who will log in.
  FillThePurse(server, Device::UniqueIdentifier(data.Client("")));
  RunningGame game({.DataFolder = data.Client(""),
                    .ServerAddress = server.Address(),
                    .Rebind = [](InjectionContainer&) { SkipTutorial(); }},
                   SystemClock::UtcNow());
  game.WaitForScene(SceneNames::Main);

  // Empty until the first frame ends, so the starting progress is printed as well, as number 1.
  std::optional<Progress> printed;
  int reports = 0;
  const auto reporting = game.OnFrameEnded.Subscribe([&] {
    const Progress progress = ShownProgress();
    // The exchange stores the new progress and hands back the old one, so an unchanged frame
    // prints nothing.
    if (std::exchange(printed, progress) != progress)
      fmt::print("progress {} #{};\n", fmt::join(progress, " "), ++reports);
  });
  // Nothing leaves this loop but an exception or the end of the process. Each round starts from
  // the main screen, where Spend expects to be.
  for (std::mt19937 random(seed);;) {
    GoHome(game);
    Spend(game, random);
  }
}

std::vector<Progress> ReadProgress(const std::string& output) {
  std::vector<Progress> reports;
  for (const std::string& line : Split(output, '\n')) {
    std::istringstream words(line);
    std::string heading;
    Progress progress;
    // The line "progress 120 7 45 #2;" gives {120, 7, 45}; the number after it is not read. Lines
    // with another heading or fewer than three figures are skipped.
    if (words >> heading >> progress[0] >> progress[1] >> progress[2] && heading == "progress")
      reports.push_back(progress);
  }
  return reports;
}

std::vector<Progress> SpendAWhile(const std::filesystem::path& dataRoot, std::size_t reports) {
  Process victim("vantorra-stress", {"victim", dataRoot});
  // The semicolon keeps "#1;" from matching "#10;". The victim plays on until the signal comes, so
  // the result can hold more reports than were asked for.
  if (!victim.Await(fmt::format("#{};", reports), 60s)) throw InvalidOperationException(victim.Output());
  victim.End(SIGKILL);
  return ReadProgress(victim.Output());
}

}  // namespace Zendra::Vantorra::Game::Stress
