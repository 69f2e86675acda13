/*
 * Writes the balance of the game as plain text tables, from battles simulated in one arena. The
 * campaign run gives milestones, each a dungeon with the team that met it, and these feed both the
 * campaign table and the hero table. The pace tables come from a separate run on the clock for
 * each play style. Fixed seeds go into the runs and the win rates, so that two reports can be
 * compared after a change to the records.
 */
#include "tools/game_data/balance/balance_report.h"

#include "tools/game_data/balance/campaign_run.h"
#include "tools/game_data/balance/clock_run.h"

namespace Zendra::Vantorra::Authoring {
namespace {

// With 100 battles, each win is one point of the win rate. The hero table uses a small part of
// this for each sample.
constexpr int Battles = 100;

// The heading is padded to 18 characters and each cell is set right in 10. Longer text is not cut
// and pushes the rest of its row along. At least one cell is needed, as the fold over + has no
// value for none.
template <class... Cells>
std::string Row(std::string_view heading, const Cells&... cells) {
  return fmt::format("{:<18}", heading) + (fmt::format("{:>10}", cells) + ...) + "\n";
}

std::string CampaignTable(Arena& arena, const std::vector<Milestone>& run) {
  const Lineup newTeam = arena.NewPlayersTeam();
  std::string table =
      Row("Campaign", "Level", "Stars", "Power", "Asked", "Win %", "Unraised", "Defeats", "Replays", "Energy");
  for (const Milestone& step : run) {
    const Dungeon& dungeon = *step.Dungeon;
    // The first hero's level and stars stand for the team's. The two win rates are for the team as
    // the run had raised it and for the new player's team in the same dungeon.
    table += Row(dungeon.Id, step.Team[0].Level, step.Team[0].Stars, GetTeamPower(step.Team).ToInt(),
                 dungeon.Requirements->MinimumTeamPower.ToInt(), arena.WinRate(dungeon, step.Team, Battles),
                 arena.WinRate(dungeon, newTeam, Battles), step.Defeats, step.Replays, step.EnergySpent);
  }
  // A run with fewer milestones than the campaign has dungeons ended early.
  return run.size() == CampaignDungeons(arena.Data()).size() ? table : table + "The player is stuck here.\n";
}

std::string EventTable(Arena& arena) {
  std::string table = Row("Events", "Level", "Stars", "Win %");
  for (const Dungeon& dungeon : arena.Data().Dungeons) {
    if (FindRecord(arena.Data().Islands, dungeon.IslandId)->Type != IslandType::Event) continue;
    const Lineup team = arena.WeakestEventTeam(dungeon);
    table += Row(dungeon.Id, team[0].Level, team[0].Stars, arena.WinRate(dungeon, team, Battles));
  }
  return table;
}

// Each hero takes every place of the simulated player's team in turn, with the same level and stars.
std::string HeroTable(Arena& arena, const std::vector<Milestone>& run) {
  std::string table = Row("Heroes", "Win %");
  for (const Character* character : arena.Data().Heroes()) {
    const PlayerCombatant newHero = arena.NewHero(character->Id);
    int total = 0, samples = 0;
    for (const Milestone& step : run) {
      // Each place in each milestone is one sample. Ten milestones with teams of three give 30
      // samples for a hero.
      for (std::size_t place = 0; place < step.Team.size(); ++place, ++samples) {
        Lineup team = step.Team;
        team[place] = newHero;
        // The hero may already stand in another place of this team, and NewHero would give both
        // the same id.
        team[place].Id = AsGuid("stand-in");
        team[place].Level = step.Team[place].Level;
        team[place].Stars = step.Team[place].Stars;
        // Has to follow the changes of level and stars, as the stats copied from the new hero are
        // for its starting ones.
        arena.Recalculate(team[place]);
        // 100 / 25 leaves 4 battles for each sample, since this runs for each hero, milestone and
        // place.
        total += arena.WinRate(*step.Dungeon, team, Battles / 25);
      }
    }
    // An empty run leaves both sums at zero, and the divisor of at least 1 turns that into 0.
    table += Row(character->Name, total / std::max(samples, 1));
  }
  return table;
}

std::string Hours(double hours) { return fmt::format("{:.1f}", hours); }

// Takes a copy, because finding the middle reorders the values. For an even count it gives the
// upper of the two middle ones: 1, 3, 5, 9 gives 5. An empty list gives zero.
template <class T>
T Median(std::vector<T> values) {
  if (values.empty()) return T();
  std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
  return values[values.size() / 2];
}

/// Battles, wins, the median turns and minutes, the longest battle, the best stars and the share of battles won with
/// two stars or more.
std::string BattlesRow(std::string_view heading, std::span<const TimedBattle* const> battles) {
  std::vector<int> turns;
  std::vector<double> minutes;
  int wins = 0, twoStars = 0, best = 0;
  double longest = 0;
  for (const TimedBattle* battle : battles) {
    turns.push_back(battle->Report.Turns);
    minutes.push_back(battle->Minutes);
    longest = std::max(longest, battle->Minutes);
    // The rating is 0 for a battle that was not won, so any star counts as a win.
    wins += battle->Report.Rating > 0;
    twoStars += battle->Report.Rating >= 2;
    best = std::max(best, battle->Report.Rating);
  }
  // The share is rounded down: 3 of 7 battles gives 42. The divisor is kept at 1 or more for an
  // empty list.
  return Row(heading, battles.size(), wins, Median(turns), fmt::format("{:.1f}", Median(minutes)),
             fmt::format("{:.1f}", longest), best, 100 * twoStars / std::max<int>(std::ssize(battles), 1));
}

std::string BattlesTable(const GameData& data, const ClockRun& run, std::string_view player) {
  std::string table = Row(player, "Battles", "Wins", "Turns", "Minutes", "Longest", "Stars", "2+ stars%");
  // The pointers lead into the run's own list, so they hold only as long as the run does.
  const auto fought = [&](auto where) {
    std::vector<const TimedBattle*> battles;
    for (const TimedBattle& battle : run.Battles) {
      if (where(*battle.Dungeon)) battles.push_back(&battle);
    }
    return battles;
  };
  const std::vector<const Dungeon*> campaign = CampaignDungeons(data);
  for (std::size_t i = 0; i < campaign.size(); ++i) {
    const Dungeon& dungeon = *campaign[i];
    // Dungeons are compared by address, so the run's battles have to point at the same records as
    // the campaign list.
    const auto here = fought([&](const Dungeon& other) { return &other == &dungeon; });
    if (!here.empty()) table += BattlesRow(dungeon.Id, here);
    // The island's own row waits until its last dungeon, when the next one belongs to another
    // island or there is none. This relies on an island's dungeons standing together in the
    // campaign order; otherwise its row would be repeated.
    if (i + 1 < campaign.size() && campaign[i + 1]->IslandId == dungeon.IslandId) continue;
    const auto island = fought([&](const Dungeon& other) { return other.IslandId == dungeon.IslandId; });
    if (!island.empty()) table += BattlesRow(dungeon.IslandId, island);
  }
  return table;
}

std::string ArrivalLines(const ClockRun& run) {
  std::string lines;
  for (const HeroArrival& arrival : run.Arrivals) {
    lines += fmt::format("{} is unlocked after {} at {} power, beside a weakest fielded hero of {}, and ",
                         arrival.Hero->Name, arrival.DungeonId, arrival.Power, arrival.WeakestFielded);
    const std::string when =
        arrival.BattlesToField == 1 ? "in the next battle" : fmt::format("{} battles later", arrival.BattlesToField);
    // A power of 0 marks a hero that never fought, and the count is then of the battles it sat
    // out.
    lines += arrival.PowerWhenFielded > 0 ? fmt::format("first fights {}, at {}.\n", when, arrival.PowerWhenFielded)
                                          : fmt::format("never fights in {} battles.\n", arrival.BattlesToField);
  }
  // Zero hours mean that no hero got to the last level, and the line is left out.
  if (run.HoursToTheLastLevel > 0) {
    lines += fmt::format("A hero reaches the last level after {:.0f} minutes of play, with {} stars.\n",
                         60 * run.HoursToTheLastLevel, run.StarsAtTheLastLevel);
  }
  return lines;
}

std::string PaceTable(Arena& arena, PlayStyle style, int seed) {
  const ClockRun run = PlayOnTheClock(arena, style, seed);
  const std::string_view player = style == PlayStyle::Story ? "Story player" : "Farmer";
  std::string table =
      Row(player, "Played h", "Waited h", "Battles", "Quick", "Wins", "Defeats", "Power", "Gate", "Gems");
  // Only the counts are added up here. The hours in the last row come from the run itself, and
  // power and gate stay blank, as a sum of them would mean nothing.
  IslandPace total{.IslandId = "all"};
  for (const IslandPace& island : run.Islands) {
    table += Row(island.IslandId + (island.HeroAtLastStar ? " *" : ""), Hours(island.HoursPlayed),
                 Hours(island.HoursWaited), island.Battles, island.QuickLoots, island.Wins, island.Defeats,
                 island.TeamPower, island.Gate, island.GemsOnRefills);
    total.Battles += island.Battles;
    total.QuickLoots += island.QuickLoots;
    total.Wins += island.Wins;
    total.Defeats += island.Defeats;
    total.GemsOnRefills += island.GemsOnRefills;
  }
  table += Row("all", Hours(run.HoursPlayed()), Hours(run.HoursWaited()), total.Battles, total.QuickLoots, total.Wins,
               total.Defeats, "", "", total.GemsOnRefills);
  if (!run.Finished) table += "The player is stuck here.\n";
  // The gain is a fraction, so 0.052 is printed as 5.2 %.
  table += fmt::format("The smallest promotion raised power by {:.1f} %.\n", 100 * run.SmallestPromotionGain);
  return table + ArrivalLines(run) + "\n" + BattlesTable(arena.Data(), run, player);
}

std::string PromotionLine(Arena& arena) {
  const WeakestPromotion weakest = FindWeakestPromotion(arena);
  // Without a hero the other fields describe no promotion, so this has to come before they are
  // read.
  if (!weakest.Hero) return "No hero can be promoted.\n";
  return fmt::format(
      "Any promotion at any level raises power by {:.1f} % or more: least for {} at level {}, from {} {}.\n",
      100 * weakest.Gain, weakest.Hero->Name, weakest.Level, weakest.Stars, weakest.Stars == 1 ? "star" : "stars");
}

}  // namespace

std::string FarmingLine(const GameData& data) {
  const FarmToTheLastStar farm = QuickestFarmToTheLastStar(data);
  if (!farm.Hero) return "No hero's tokens can be farmed.\n";
  return fmt::format("Farming alone, {} goes from the first star to the last on {:.0f} hours of recharge, in {}.\n",
                     farm.Hero->Name, farm.Hours, farm.Dungeon->Id);
}

std::string BalanceReport(const GameData& data, int seed) {
  Arena arena(data);
  const std::vector<Milestone> run = RunCampaign(arena, seed);
  // The language does not fix the order in which these arguments are worked out, though the tables
  // share the arena. Each battle fields its own team first, so none depends on the team that
  // another table left behind.
  return fmt::format("{}\n{}\n{}\n{}\n{}", CampaignTable(arena, run), PaceTable(arena, PlayStyle::Story, seed),
                     PaceTable(arena, PlayStyle::Farmer, seed) + FarmingLine(data) + PromotionLine(arena),
                     EventTable(arena), HeroTable(arena, run));
}

}  // namespace Zendra::Vantorra::Authoring
