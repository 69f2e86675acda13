#include <fmt/format.h>

#include <numeric>

#include "commons/system/files.h"
#include "platform/core/heap.h"
#include "platform/graphics/graphics.h"
#include "platform/scene/world.h"
#include "platform/ui/raster/atlas.h"
#include "tests/stress/campaign_bot.h"
#include "tests/stress/trials.h"
#include "tests/support/game/tutorial_player.h"

namespace Zendra::Vantorra::Game::Stress {
namespace {

/// A line of the kernel's account of this process, such as "VmRSS".
double Megabytes(const std::string& figure) {
  const auto status = ReadFile("/proc/self/status");
  return std::stod(status.substr(status.find(figure + ':') + figure.size() + 1)) / 1024;
}

void PrintBattle(const std::string& dungeonId, const CampaignBot::Battle& battle) {
  fmt::print("{:<15} battle: {:>2} turns, {:>3} cards of the heroes and {:>3} of the enemies, {} stars, {:.1f} min\n",
             dungeonId, battle.Turns, battle.HeroCards, battle.EnemyCards, battle.Stars, battle.Seconds / 60);
}

}  // namespace

void PlayTheCampaign(const Options& options) {
  constexpr int Patience = 3, MostReplays = 30;
  Sitting sitting;
  sitting.server.SetNextSeed(options.Seed);
  RunningGame& game = sitting.Launch({.WithTutorial = true});
  TutorialPlayer(game).Play();
  GoHome(game);

  CampaignBot bot(game);
  const auto levels = CampaignBot::Levels();
  // Every battle fought, a replay's too; a level that does not admit the team has none.
  const auto win = [&](const CampaignBot::Level& level) {
    const int before = bot.Battles();
    const bool hasWon = bot.Win(level);
    if (bot.Battles() > before) PrintBattle(level.DungeonId, bot.LastBattle());
    return hasWon;
  };
  for (std::size_t i = 0; i < levels.size(); ++i) {
    bot.RaiseHeroes();
    for (int tries = 1; !win(levels[i]); ++tries) {
      ASSERT_TRUE(i > 0 && tries < Patience * MostReplays) << "Stuck at " << levels[i].DungeonId;
      if (tries % Patience != 0) continue;
      win(levels[i - 1]);
      bot.RaiseHeroes();
    }
    const PlayerCombatant leader = *sitting.server.Hero("Dorvik");
    EXPECT_GT(sitting.server.Rating(levels[i].DungeonId), 0);
    fmt::print(
        "{:<15} after {:>2} battles, {:>3.0f} min of play and {:>3.0f} of waiting: player level {:>2}, Dorvik level "
        "{:>2} with {} stars, {} energy, {} gems on refills\n",
        levels[i].DungeonId, bot.Battles(), (Time().Real - bot.SecondsWaited()) / 60, bot.SecondsWaited() / 60,
        sitting.server.Profile().Level, leader.Level, leader.Stars, sitting.server.Balance(Energy),
        bot.GemsOnRefills());
  }
}

void MeasureMemory(const Options& options) {
  constexpr double MostMegabytes = 180, MostGrowth = 5;
  // Often enough for all that is shown to reach the renderer.
  constexpr int FramesPerPicture = 20;
  TuneHeap();
  Sitting sitting;
  sitting.server.SetNextSeed(options.Seed);
  sitting.server.FinishCampaignUpTo("gloomspire_10");
  for (const char* hero : {"Dorvik", "Quilby", "Morvash", "Pellarin"}) sitting.server.GrantHero(hero, 40, 7);
  // Energy enough for every battle, which an evening's play would not have.
  constexpr int EnergyPerBattle = 20;
  sitting.server.SetBalance(Energy, std::int64_t{EnergyPerBattle} * options.Count);
  RunningGame& game = sitting.Start();
  // As the game's window draws on a software renderer: an offscreen window keeps four samples a pixel, and their
  // buffers alone would be some 70 MB that the game never holds.
  SystemOf<Graphics>().SetSamples(1);
  const auto drawing = game.OnFrameEnded.Subscribe([] {
    if (Time().Frame % FramesPerPicture == 0) Engine::Current().Draw();
  });

  // The same five places again and again, so that after the first lap nothing is new.
  const auto levels = CampaignBot::Levels();
  const std::array lap{levels.at(1), levels.at(16), levels.at(20), levels.at(26), levels.at(30)};
  CampaignBot bot(game);
  std::vector<double> resident;
  for (int battle = 0; battle < options.Count; ++battle) {
    GoHome(game);
    EXPECT_TRUE(bot.Win(lap[battle % lap.size()]));
    game.Tap("HeroesButton").Tap("HeroList/Dorvik").Wait(1);
    GoHome(game);
    resident.push_back(Megabytes("VmRSS"));
    fmt::print(
        "battle {:>2}: {:.1f} MB ({:.1f} MB of it mapped from files), peak {:.1f} MB, {} objects, {:.1f} MB of "
        "pictures in "
        "the atlas\n",
        battle + 1, resident.back(), Megabytes("RssFile"), Megabytes("VmHWM"), SystemOf<World>().ObjectCount(),
        static_cast<double>(Atlas::Shared().PixelsHeld() * sizeof(Pixel)) / (1 << 20));
  }
  EXPECT_LT(Megabytes("VmHWM"), MostMegabytes);
  if (resident.size() < 3 * lap.size()) return;
  const auto meanOfLap = [&](auto first) { return std::reduce(first, first + lap.size()) / lap.size(); };
  EXPECT_LT(meanOfLap(resident.rbegin()) - meanOfLap(resident.begin() + lap.size()), MostGrowth);
}

}  // namespace Zendra::Vantorra::Game::Stress
