/*
 * Tries to start dungeons as a new player, on records written from the shipped data, and compares
 * the reported fault with the one the table expects. The records are written once and shared by
 * all rows, while every row builds its own NewPlayerBattles from them.
 */
#include <gmock/gmock.h>

#include "tests/game_data/shipped_data.h"
#include "tools/game_data/checks/new_player_battles.h"

namespace Zendra::Vantorra::Authoring {
namespace {

using testing::HasSubstr;

struct ScriptedBattle {
  const char* DungeonId;
  std::vector<const char*> Characters;
  /// Empty when the start succeeds.
  const char* Fault;
};

/// The shipped data as the server reads it.
const std::filesystem::path& ServedRecords() {
  // Written on the first call and kept until the program ends. Members are initialised before the
  // constructor's body runs, so Folder exists when WriteRecords uses it, although it is declared
  // below.
  static const struct Records {
    Records() { WriteRecords(Shipped(), Folder.Path()); }
    TemporaryFolder Folder;
  } records;
  return records.Folder.Path();
}

class NewPlayersBattle : public testing::TestWithParam<ScriptedBattle> {};

TEST_P(NewPlayersBattle, StartsOnlyWhereTheServerLetsANewPlayerIn) {
  const ScriptedBattle& battle = GetParam();
  NewPlayerBattles battles(ServedRecords());
  const auto characters = Select(battle.Characters, [](const char* assetId) { return CharacterId(assetId); });
  const auto fault = battles.FindFault(battle.DungeonId, characters);
  if (*battle.Fault == '\0') {
    EXPECT_EQ(fault, std::nullopt);
  } else {
    // If the start succeeds against expectation, the empty text lacks the fragment and the test
    // fails.
    EXPECT_THAT(fault.value_or(""), HasSubstr(battle.Fault));
  }
}

// The two rows for greenhollow_01 differ in the team alone: four heroes may start, while Dorvik by
// himself is too weak.
const ScriptedBattle Battles[] = {
    {"FTUE_cards", {"Dorvik", "Quilby", "Morvash", "Pellarin"}, ""},
    {"FTUE_classic", {"Vexa", "Pellarin"}, ""},
    {"greenhollow_01", {"Dorvik", "Quilby", "Morvash", "Pellarin"}, ""},
    {"greenhollow_01", {"Dorvik"}, "Team power is too low"},
    // Nobody whom a new player owns: the team would be empty.
    {"FTUE_cards", {"Vexa", "Brakka"}, "cannot start FTUE_cards: A team must contain a minimum of 1"},
    {"greenhollow_02", {"Dorvik"}, "not finished the required dungeon greenhollow_01"},
    // The island opens after another one, the event after a dungeon.
    {"sunscar_01", {"Dorvik"}, "the required dungeon greenhollow_20.\nRequirement has not started"},
    {"warden_trials_01", {"Dorvik"}, "the required dungeon greenhollow_05"},
    {"nowhere", {"Dorvik"}, "Cannot find item with id 'nowhere'"},
};

INSTANTIATE_TEST_SUITE_P(Each, NewPlayersBattle, testing::ValuesIn(Battles));

}  // namespace
}  // namespace Zendra::Vantorra::Authoring
