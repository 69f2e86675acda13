/*
 * Copies the shipped data into a temporary folder, spoils one JSON value there, and expects
 * loading and checking that copy to produce a given complaint. The rows of a table supply the
 * edits and the texts. Complaints reach the tests as one string, whether the loader threw or the
 * checker listed them, so a row does not say which stage objects. A last test sends the unedited
 * data through the same function and expects an empty string.
 */
#include <gmock/gmock.h>

#include "commons/system/files.h"
#include "tests/game_data/shipped_data.h"
#include "tools/game_data/checks/check_game_data.h"
#include "tools/game_data/data_error.h"

namespace Zendra::Vantorra::Authoring {
namespace {

/// One edit that spoils the shipped data. A null value removes what the pointer names.
struct Mistake {
  // Relative to the data folder; it is joined to the path of the temporary copy.
  const char* File;
  const char* Pointer;
  // As null stands for removal, a row cannot write an explicit null into a field.
  Json Value;
  // A fragment that must occur somewhere in the complaints, not the whole text.
  const char* Message;
};

// Returns the complaints about a data folder as text, or an empty string when there are none. A
// DataException becomes its message; an exception of another type passes through and fails the
// test.
std::string ComplaintsAbout(const std::filesystem::path& folder) {
  try {
    return fmt::format("{}", fmt::join(CheckGameData(LoadGameData(folder)), "\n"));
  } catch (const DataException& error) {
    return error.what();
  }
}

class SpoiltData : public testing::TestWithParam<Mistake> {};

TEST_P(SpoiltData, IsRefusedNamingTheFileAndTheRule) {
  const Mistake& mistake = GetParam();
  // A folder per run keeps one row's edit from reaching the next row.
  const TemporaryFolder folder;
  // Without the recursive option the files in subfolders such as heroes and islands would not be
  // copied.
  std::filesystem::copy(ShippedFolder, folder.Path(), std::filesystem::copy_options::recursive);
  const auto file = folder.Path() / mistake.File;
  Json json = ParseJson(ReadFile(file));
  if (mistake.Value.is_null()) {
    // Removing an array element closes the gap, so the entries behind it move down by one. A
    // pointer that names nothing makes the patch throw, so a row that no longer fits the data
    // fails instead of passing unnoticed.
    json.patch_inplace(Json::array({{{"op", "remove"}, {"path", mistake.Pointer}}}));
  } else {
    // Indexing by pointer creates an object key that does not exist yet, which is how the first
    // row adds the unknown field Coldown.
    json[Json::json_pointer(mistake.Pointer)] = mistake.Value;
  }
  WriteFileAtomically(file, DumpJson(json));

  // One edit may break several rules; the row passes when its text is among the complaints.
  EXPECT_THAT(ComplaintsAbout(folder.Path()), testing::HasSubstr(mistake.Message));
}

constexpr const char* Dorvik = "heroes/dorvik.json";
constexpr const char* Greenhollow = "islands/1_greenhollow.json";
constexpr const char* Trials = "islands/4_warden_trials.json";

// The indices count from 0, so /Dungeons/2 in the Greenhollow file is greenhollow_03 and
// /Dungeons/5 is greenhollow_06. The rows therefore depend on the order of entries in the shipped
// files: inserting a dungeon before these shifts what the pointers hit. Some rows sit just past a
// limit, such as five Ogres where a wave holds at most 4.
const Mistake Mistakes[] = {
    {Dorvik, "/Abilities/0/Coldown", 1, "heroes/dorvik.json: Abilities[0].Coldown is not a known field"},
    {Dorvik, "/Abilities/0/Does/0", "Hit(Foe, power)", "heroes/dorvik.json: Sword Slash: Does: \"Hit(Foe, power)\""},
    {Dorvik, "/Abilities/0/Cooldown", 1, "Dorvik: the first ability must be Active"},
    {Dorvik, "/Abilities/1/MainAffectedStat", nullptr, "Rallying Cry: MainAffectedStat is Health"},
    {Dorvik, "/Abilities/2/Cooldown", nullptr, "Blazing Charge: a Special needs a Cooldown"},
    {Dorvik, "/Abilities/3/Does/0", "Hit(SelectedEnemy, power)", "Vanguard Strike: nothing is selected"},
    {Dorvik, "/Abilities/3", nullptr, "needs a Landing ability"},
    {Dorvik, "/Name", "Vexation", "may not contain the name 'Vexa'"},
    {"enemies/goblin.json", "/StatsGrowth", nullptr, "enemies/goblin.json: StatsGrowth is missing"},
    {"enemies/goblin.json", "/Tags/0", "Warden", "warden_trials_01: Goblin has the tag 'Warden' but cannot enter"},
    {Greenhollow, "/Dungeons/2/Waves/0", "Goblin, Dorvik",
     "greenhollow_03: Waves: 'Dorvik' is not an enemy but a hero"},
    {Greenhollow, "/Dungeons/5/Name", "6. Old Mill", "greenhollow_06: another dungeon has the Name 'Old Mill'"},
    {Greenhollow, "/Dungeons/2/Waves/0", "Ogre, Ogre, Ogre, Ogre, Ogre", "greenhollow_03: a wave holds at most 4"},
    {Greenhollow, "/Dungeons/2/Loot/0", "1 Potion", "1_greenhollow.json: greenhollow_03: the loot names the unknown"},
    {Greenhollow, "/Dungeons/2/Requires", "shut", "unknown requirement 'shut'"},
    {Greenhollow, "/Requirement/DungeonPlayed", "sunscar_01", "greenhollow: Requirement waits for a dungeon"},
    {Trials, "/Requirement/DungeonPlayed", nullptr, "needs a dungeon or a date"},
    {Trials, "/Dungeons/0/Requires", "open", "must match 1 to 4 characters, not 0"},
    {Trials, "/Dungeons/0/Loot", Json::array({"5 XpPotion", "30 currency_hard, once"}),
     "an event's Loot needs a token"},
    {"requirements.json", "/1/HeroRaces/1", "Sylvan", "requirements.json: humans: client and server disagree"},
    {"resources.json", "/2/DefaultCap", nullptr, "energy_campaign: what recharges needs a DefaultCap"},
    {"resources.json", "/4/Id", "xp_Token", "only a hero's token"},
    {"gachas.json", "/1/Name", "Wooden Chest", "another gacha has the Name"},
    {"gachas.json", "/0/Loot/1", "5 token_quilby, 50%", "token_quilby must be a token with a weight"},
    {"gachas.json", "/0/Loot/1", "99 token_quilby, weight 5", "the amount of the first line"},
    {"merchants.json", "/0/Tiers/3", nullptr, "players reach 4 Tiers"},
    {"merchants.json", "/0/Tiers/0/0", "1 catalyst", "catalyst has no price"},
    {"configs.json", "/UnlockingConfig", nullptr, "configs.json: UnlockingConfig is missing"},
    {"configs.json", "/LevelingConfig/LevelingRequirements/5", nullptr, "LevelingConfig: the entries must count up"},
    {"configs.json", "/StatsConfig/AttackStarContributionFactor/7", nullptr,
     "AttackStarContributionFactor lacks \"7\""},
    {"configs.json", "/AscensionConfig/AscensionRequirements/0/Role/ResourceIds/Tank", nullptr, "Role lacks Tank"},
    {"configs.json", "/PlayerTeamConfig/DefaultCharacterIds/1", "Dorvik", "1 to 4 different heroes"},
    {"configs.json", "/PurchaseTables/PurchaseTables/0", nullptr, "the refill button of energy_campaign"},
};

// Every row becomes a test of its own, so one failure does not hide the others.
INSTANTIATE_TEST_SUITE_P(Each, SpoiltData, testing::ValuesIn(Mistakes));

// Comparing the text itself, rather than testing for emptiness, prints the complaints when this
// fails.
TEST(ShippedData, BreaksNoRule) { EXPECT_EQ(ComplaintsAbout(ShippedFolder), ""); }

}  // namespace
}  // namespace Zendra::Vantorra::Authoring
