/*
 * Checks what players hold, exchange, pull and buy: resources, exchanges, gachas and merchants.
 * CheckEconomy sets a place named after a screen for the rules about a whole list, then a new
 * place for each record, since a finding goes to the place set last. Gachas and merchants both get
 * their items through Findings::RequireLoot, so two of them that share a loot table cause a
 * finding.
 */
#include "commons/text.h"
#include "rules/merchants/exchange.h"
#include "rules/players/player_profile.h"
#include "tools/game_data/checks/findings.h"

namespace Zendra::Vantorra::Authoring {
namespace {

constexpr int SecondsInDay = 24 * 60 * 60;

bool IsHeroToken(const GameData& data, const std::string& resourceId) {
  return std::ranges::any_of(data.Heroes(), [&](auto* hero) { return hero->Hero().TokenResourceId == resourceId; });
}

void CheckResources(const GameData& data, Findings& findings) {
  // Place and field are worded to read on as one sentence: "resources.json: the client: its code
  // names the unknown resource".
  findings.In("resources.json", "the client");
  for (const char* id : {GoldId, GemsId, EnergyId, "token_quilby", "token_morvash", "token_pellarin"}) {
    findings.RequireResource("its code", id);
  }

  const auto balances = data.Config<PlayerResourceConfig>().DefaultResources;
  for (const Resource& resource : data.Resources) {
    findings.In("resources.json", resource.Id);
    findings.RequireId("resource", resource.Id);
    findings.Require(!resource.Name.empty() && !resource.IconAssetPath.empty(), "Name or IconAssetPath is missing");
    // Case and position do not matter, so an id like MyTokens is caught too. The exception needs a
    // hero whose TokenResourceId is exactly this id.
    findings.Require(ToLower(resource.Id).find("token") == std::string::npos || IsHeroToken(data, resource.Id),
                     "only a hero's token may have 'token' in its id");
    for (const ExchangeRate& rate : resource.ExchangeRates) {
      findings.RequireResource("ExchangeRates", rate.ResourceId);
      findings.Require(rate.Cost > 0, "ExchangeRates needs a Cost above 0");
    }
    // A resource with a RechargeRate of 0 needs neither. The balance only has to be listed in
    // DefaultResources; its amount is not looked at.
    if (resource.RechargeRate > 0) {
      findings.Require(
          resource.DefaultCap > 0 && std::ranges::count(balances, resource.Id, &PlayerResource::ResourceId),
          "what recharges needs a DefaultCap and a starting balance");
    }
  }
}

// The gacha screen lists one chance for each item and one amount for all, and expects a token from every pull.
void CheckGacha(const GameData& data, const Gacha& gacha, Findings& findings) {
  findings.RequireId("gacha", gacha.Id);
  findings.RequireUnique("gacha", "Name", gacha.Name);
  findings.RequireWindow(gacha.Requirement);
  // Require hands back its condition, so the resource is looked up only when there is a Cost to
  // read it from. An Amount of 0 counts as missing.
  if (findings.Require(gacha.Cost && gacha.Cost->Amount > 0, "Cost is missing")) {
    findings.RequireResource("Cost", gacha.Cost->ResourceId);
  }
  const auto& loot = findings.RequireLoot(gacha.LootTableId);
  findings.Require(!loot.empty(), "Loot is empty");
  for (const LootTableItem& item : loot) {
    // The gacha's id is part of the kind, so two gachas may offer the same token, but one gacha
    // may not list it twice.
    findings.RequireUnique("line of " + gacha.Id, "resource", item.ResourceId);
    findings.Require(IsHeroToken(data, item.ResourceId) && item.DropBehaviour == LootTables::Behaviour::Weight &&
                         !item.ClaimableOnlyOnce,
                     "{} must be a token with a weight, and not 'once'", item.ResourceId);
    // loot[0] is read only inside the loop, so an empty table does not get here. The first line is
    // compared with itself and sets the amounts for the rest.
    findings.Require(item.MinAmount == loot[0].MinAmount && item.MaxAmount == loot[0].MaxAmount,
                     "{} must have the amount of the first line", item.ResourceId);
  }
}

void CheckMerchant(const GameData& data, const Merchant& merchant, Findings& findings) {
  findings.RequireId("merchant", merchant.Id);
  findings.RequireUnique("merchant", "currency", merchant.CurrencyResourceId);
  findings.RequireResource("CurrencyResourceId", merchant.CurrencyResourceId);
  findings.RequireResource("RefreshResourceId", merchant.RefreshResourceId.value_or(""));
  // Passes from 1 to 86399 seconds; exactly one day already fails.
  findings.Require(merchant.RestockInSeconds > 0 && merchant.RestockInSeconds < SecondsInDay,
                   "RestockInSeconds must be under a day, which its label cannot show");

  // The division drops the remainder: 9 levels need 1 table, 25 need 3 and 30 need 4. More tables
  // than that are allowed.
  const std::size_t tiers = data.Config<PlayerLevelingConfig>().Levels.size() / 10 + 1;
  findings.Require(merchant.LootTables.size() >= tiers, "players reach {} Tiers", tiers);
  for (const MerchantLootTable& tier : merchant.LootTables) {
    for (const LootTableItem& item : findings.RequireLoot(tier.LootTableId)) {
      const Resource* ware = FindRecord(data.Resources, item.ResourceId);
      // A null ware passes, because RequireLoot has already reported the unknown resource and a
      // second finding would add nothing.
      findings.Require(
          !ware || std::ranges::count(ware->ExchangeRates, merchant.CurrencyResourceId, &ExchangeRate::ResourceId),
          "{} has no price in {}", item.ResourceId, merchant.CurrencyResourceId);
    }
  }
}

void CheckExchanges(const GameData& data, Findings& findings) {
  findings.In("configs.json", PurchaseConfig::ConfigKey);
  std::set<std::string> onOffer;
  for (const PurchaseTable& table : data.Config<PurchaseConfig>().PurchaseTables) {
    const std::string& ware = table.ResourceForSale.ResourceId;
    // Noted even when the costs turn out to be wrong, so the check after the loop reports only
    // exchanges that are absent.
    onOffer.insert(ware);
    findings.RequireResource("ResourceForSale", ware);
    findings.RequireResource("CostResourceId", table.CostResourceId);
    // The pair has a direction: gold for gems and gems for gold are two different exchanges.
    findings.RequireUnique("exchange", "pair", ware + " for " + table.CostResourceId);
    // The empty list is ruled out first, since std::ranges::min needs at least one element.
    findings.Require(!table.Costs.empty() && std::ranges::min(table.Costs) > 0 && table.ResourceForSale.Quantity > 0,
                     "{} needs a Quantity and Costs above 0", ware);
  }
  for (const char* id : {GoldId, GemsId, EnergyId}) {
    findings.Require(onOffer.contains(id), "the refill button of {} needs an exchange", id);
  }
}

}  // namespace

void CheckEconomy(const GameData& data, Findings& findings) {
  CheckResources(data, findings);
  CheckExchanges(data, findings);

  findings.In("gachas.json", "the hub");
  findings.Require(data.Gachas.size() >= 2, "it opens two gachas");
  for (const Gacha& gacha : data.Gachas) {
    findings.In("gachas.json", gacha.Id);
    CheckGacha(data, gacha, findings);
  }

  findings.In("merchants.json", "the main screen");
  findings.Require(std::ranges::count(data.Merchants, GoldId, &Merchant::CurrencyResourceId),
                   "it opens the merchant who sells for {}", GoldId);
  for (const Merchant& merchant : data.Merchants) {
    findings.In("merchants.json", merchant.Id);
    CheckMerchant(data, merchant, findings);
  }
}

}  // namespace Zendra::Vantorra::Authoring
