/*
 * Reads the gachas and the merchants, whose files hold the server's record plus loot lines. Each
 * source type inherits the record and adds only the lines, which become loot tables in `data`. The
 * record is then stored with the ids of those tables.
 */
#include "tools/game_data/sources/shop_source.h"

#include "tools/game_data/data_error.h"
#include "tools/game_data/sources/loot_notation.h"
#include "tools/game_data/sources/strict_json.h"

namespace Zendra::Vantorra::Authoring {

struct GachaSource : Gacha {
  std::vector<std::string> Loot;
};
BOOST_DESCRIBE_STRUCT(GachaSource, (Gacha), (Loot))

struct MerchantSource : Merchant {
  std::vector<std::vector<std::string>> Tiers;
};
BOOST_DESCRIBE_STRUCT(MerchantSource, (Merchant), (Tiers))

void AddGachas(GameData& data, const Json& json) {
  for (const GachaSource& source : ReadStrictly<std::vector<GachaSource>>(json)) {
    data.LootTables.push_back(Within(source.Id, [&] { return ReadLootTable(source.Id, source.Name, source.Loot); }));
    // The gacha's own id serves as the table's id and replaces any LootTableId that was written in
    // the file.
    data.Gachas.emplace_back(source).LootTableId = source.Id;
  }
}

void AddMerchants(GameData& data, const Json& json) {
  for (const MerchantSource& source : ReadStrictly<std::vector<MerchantSource>>(json)) {
    Merchant& merchant = data.Merchants.emplace_back(source);
    // Tiers count from 1, so a merchant "smith" with two tiers gets the tables "smith_1" and
    // "smith_2".
    for (int tier = 1; const std::vector<std::string>& stock : source.Tiers) {
      const std::string id = fmt::format("{}_{}", source.Id, tier);
      data.LootTables.push_back(Within(id, [&] { return ReadLootTable(id, source.Name, stock); }));
      merchant.LootTables.push_back({tier++, id});
    }
  }
}

}  // namespace Zendra::Vantorra::Authoring
