/*
 * Turns the one configuration file into a ConfigItem for each configuration type. AddConfigs names
 * the types, and AddConfig looks up each type's key, parses the entry strictly and stores it as
 * JSON again. Where the authors' form differs from the server's, a source struct is parsed instead
 * and its Expand makes the real configuration. Adding a type takes one more AddConfig call, and
 * the file must then contain its key.
 */
#include "tools/game_data/sources/config_source.h"

#include "combat_engine/hybrid/config.h"
#include "rules/combatants/combatant_configs.h"
#include "rules/merchants/exchange.h"
#include "rules/players/player_profile.h"
#include "rules/progression/progression_configs.h"
#include "tools/game_data/data_error.h"
#include "tools/game_data/sources/strict_json.h"

namespace Zendra::Vantorra::Authoring {

struct TeamSource {
  std::vector<std::string> DefaultCharacterIds;

  // Authors write asset ids, while the server's configuration holds the character ids derived from
  // them.
  PlayerTeamConfig Expand() const {
    PlayerTeamConfig config;
    for (const std::string& assetId : DefaultCharacterIds) config.DefaultCharacterIds.push_back(CharacterId(assetId));
    return config;
  }
};
BOOST_DESCRIBE_STRUCT(TeamSource, (), (DefaultCharacterIds))

struct PlayerLevelSource {
  int Level = 0;
  int XpRequired = 0;
  Dictionary<std::string, int> Rewards;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelSource, (), (Level, XpRequired, Rewards))

struct PlayerLevelingSource {
  std::vector<PlayerLevelSource> Levels;

  PlayerLevelingConfig Expand() const {
    PlayerLevelingConfig config;
    for (const PlayerLevelSource& source : Levels) {
      PlayerLevel& level = config.Levels.emplace_back(source.Level, source.XpRequired);
      // Authors write rewards as a map from resource to quantity, so {"Gold": 50} becomes a list
      // with the single entry {Gold, 50}.
      for (const auto& [resourceId, quantity] : source.Rewards) level.Rewards.push_back({resourceId, quantity});
    }
    return config;
  }
};
BOOST_DESCRIBE_STRUCT(PlayerLevelingSource, (), (Levels))

namespace {

// `Source` is the form in the file and defaults to the configuration itself. Any other type needs
// an Expand method whose result is stored.
template <IConfig Config, class Source = Config>
void AddConfig(GameData& data, const Json& all) {
  ConfigItem& item = data.Configs.emplace_back();
  item.Id = Config::ConfigKey;
  // Checked before the lookup, because indexing a const JSON object with an absent key is
  // undefined in nlohmann's library.
  if (!all.contains(item.Id)) throw DataException("{} is missing", item.Id);
  const auto source = Within(item.Id, [&] { return ReadStrictly<Source>(all[item.Id]); });
  if constexpr (std::same_as<Config, Source>) {
    item.Value = ToJson(source);
  } else {
    item.Value = ToJson(source.Expand());
  }
}

}  // namespace

void AddConfigs(GameData& data, const Json& json) {
  AddConfig<StatsCalculationConfig>(data, json);
  AddConfig<ShieldCalculationConfig>(data, json);
  AddConfig<PowerCalculationConfig>(data, json);
  AddConfig<PlayerTeamConfig, TeamSource>(data, json);
  AddConfig<LevelingConfig>(data, json);
  AddConfig<StarRatingConfig>(data, json);
  AddConfig<AscensionConfig>(data, json);
  AddConfig<UnlockingConfig>(data, json);
  AddConfig<AbilityUpgradeConfig>(data, json);
  AddConfig<PlayerLevelingConfig, PlayerLevelingSource>(data, json);
  AddConfig<PlayerResourceConfig>(data, json);
  AddConfig<PurchaseConfig>(data, json);
  AddConfig<Combat::Hybrid::HybridCombatConfig>(data, json);
  // By now `data.Configs` holds an item for each known key, so a key without a record is unknown.
  // This must run before heroes are added, as their growth items would also count as known keys.
  for (const auto& item : json.items()) {
    if (!FindRecord(data.Configs, item.key())) throw DataException("{} is not a configuration item", item.key());
  }
}

}  // namespace Zendra::Vantorra::Authoring
