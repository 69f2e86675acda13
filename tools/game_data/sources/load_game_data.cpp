/*
 * Reads the whole content folder into one GameData, the single list of records that the rest of
 * the tool works on. The order of the reads matters: macros, prices and configurations are needed
 * by the heroes, and enemies must exist before the islands that place them. Each file is parsed
 * inside Within, so that an error can name it.
 */
#include "tools/game_data/sources/load_game_data.h"

#include <functional>
#include <set>

#include "commons/system/files.h"
#include "tools/game_data/data_error.h"
#include "tools/game_data/sources/character_source.h"
#include "tools/game_data/sources/config_source.h"
#include "tools/game_data/sources/island_source.h"
#include "tools/game_data/sources/shop_source.h"
#include "tools/game_data/sources/strict_json.h"

namespace Zendra::Vantorra::Authoring {
namespace {

// The set sorts the names, so records come out in the same order whatever order the file system
// lists them in. Subfolders are not searched, and a missing folder throws.
std::set<std::string> FilesIn(const std::filesystem::path& root, const std::string& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(root / folder)) {
    if (entry.path().extension() == ".json") files.insert(folder + "/" + entry.path().filename().string());
  }
  return files;
}

}  // namespace

GameData LoadGameData(const std::filesystem::path& folder) {
  const auto read = [&](const std::string& file, const std::function<void(const Json&)>& add) {
    Within(file, [&] { add(ParseJson(ReadFile(folder / file))); });
  };

  GameData data;
  Macros macros;
  TokenPrices tokenPrices;
  read("macros.json", [&](const Json& json) { macros = ReadMacros(json); });
  read("token_prices.json", [&](const Json& json) { tokenPrices = ReadStrictly<TokenPrices>(json); });
  read("configs.json", [&](const Json& json) { AddConfigs(data, json); });
  // Assigns the whole list, so it has to precede the heroes, which append their tokens to it.
  read("resources.json", [&](const Json& json) { data.Resources = ReadStrictly<std::vector<Resource>>(json); });
  read("requirements.json",
       [&](const Json& json) { data.Requirements = ReadStrictly<std::vector<EntryRequirements>>(json); });
  read("gachas.json", [&](const Json& json) { AddGachas(data, json); });
  read("merchants.json", [&](const Json& json) { AddMerchants(data, json); });

  for (const std::string& file : FilesIn(folder, "heroes")) {
    read(file, [&](const Json& json) { AddHero(data, json, macros, tokenPrices); });
    // back() is the character that this file has just added, since a hero file adds exactly one.
    // The map leads from a record back to its file.
    data.Files[data.Characters.back().AssetId] = file;
  }
  for (const std::string& file : FilesIn(folder, "enemies")) {
    read(file, [&](const Json& json) { AddEnemy(data, json, macros); });
    data.Files[data.Characters.back().AssetId] = file;
  }
  for (const std::string& file : FilesIn(folder, "islands")) {
    read(file, [&](const Json& json) { AddIsland(data, json); });
    data.Files[data.Islands.back().Id] = file;
  }
  return data;
}

}  // namespace Zendra::Vantorra::Authoring
