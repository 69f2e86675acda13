/*
 * Holds the whole object graph of the game's rules in one class, with the members handed to each
 * other's constructors. C++ initialises members in the order of declaration and destroys them in
 * reverse, so each one must stand below everything it is built from. Balances, stores and
 * blueprints are shared this way, which lets one `Transact` cover a change that passes through
 * several handlers.
 */
#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>

#include "commons/math/random.h"
#include "local_server/battles.h"
#include "local_server/content/blueprints.h"
#include "local_server/store/database.h"
#include "local_server/store/ledger.h"
#include "local_server/store/player_store.h"
#include "rules/combatants/player_teams.h"
#include "rules/loot/gacha_roller.h"
#include "rules/merchants/player_merchant_handler.h"
#include "rules/merchants/resource_exchanger.h"
#include "rules/players/player_accounts.h"
#include "rules/players/player_leveling_handler.h"
#include "rules/progression/ability_upgrade_handler.h"
#include "rules/progression/progression_handlers.h"
#include "rules/progression/unlocking_handler.h"

namespace Zendra::Vantorra::Server {

/// The game's rules, wired to its blueprints and to the players' store. Its members are for use inside `Transact`.
class Realm {
  // What the public members are built from, and so declared before them.
  std::mutex _mutex;
  // Called once during construction, for the blueprints, and then once for each `Transact`.
  std::function<DateTime()> _clock;
  ISeedGenerator& _seeds;
  // One factory serves both the loot processors and the merchants' offers.
  MT64RandomFactory _randomFactory{_seeds};
  Database _database;

 public:
  Realm(const std::filesystem::path& recordsFolder, const std::filesystem::path& databaseFile,
        std::function<DateTime()> clock, ISeedGenerator& seeds);
  ~Realm();

  /// Does the work alone, at one moment of the clock, and stores all of its changes or none. That moment replaces the
  /// calling thread's own `DateTimeProvider` override.
  void Transact(const std::function<void()>& work);

  /// Creates the player on first contact.
  PlayerProfile LogIn(const std::string& deviceAccountId);
  // Throws an `ArgumentException` for a name that does not match as a whole, before the store is
  // touched.
  PlayerProfile Rename(const Guid& playerId, const std::string& name);

  // Initialised in the constructor, as it needs the records folder and the time besides the
  // database.
  Server::Blueprints Blueprints;
  PlayerStore Store{_database};
  Server::Ledger Ledger{Store, Blueprints.Resources};
  // Levelling, upgrades, unlocking, rewards, merchants and exchanges all take this one handler, so
  // what they charge or grant goes to the same ledger.
  TransactionHandler Transactions{Ledger, Store.Balances};

  // Shared by the team factory and the unlocking handler, so that both work from the same hero
  // configuration.
  PlayerCombatantFactory HeroFactory{Blueprints.Configs};
  DefaultPlayerTeamFactory TeamFactory{Store.Teams, Blueprints.Characters, HeroFactory, Blueprints.Configs};
  DefaultPlayerResourcesFactory BalancesFactory{Ledger, Blueprints.Configs};
  // Used by `LogIn`. It joins the team and balance factories, so both must precede it.
  PlayerProfileFactory ProfileFactory{Store.Profiles, TeamFactory, BalancesFactory};
  PlayerLevelingHandler PlayerLeveling{Store.Profiles, Store.Balances, Blueprints.Configs, Transactions};
  PlayerTeamHandler Teams{Store.Teams, Store.Heroes};

  LevelingHandler Leveling{Blueprints.Characters, Store.Heroes, Blueprints.Configs, Transactions};
  StarRatingHandler StarRating{Blueprints.Characters, Store.Heroes, Blueprints.Configs, Transactions};
  AscensionHandler Ascension{Blueprints.Characters, Store.Heroes, Blueprints.Configs, Transactions};
  AbilityUpgradeHandler AbilityUpgrades{Blueprints.Characters, Store.Heroes, Blueprints.Configs, Transactions};
  UnlockingHandler Unlocking{Blueprints.Characters, Store.Heroes, Blueprints.Configs, Transactions, HeroFactory};

  // Battles and gachas are both given this dispatcher, and so judge their unlocking by the same
  // finished dungeons.
  UnlockRequirementsDispatcher UnlockWindows{Store.FinishedDungeons};
  DungeonRequirementsDispatcher EntryChecks{
      CreateAllRequirementValidators(Blueprints.Characters, Store.FinishedDungeons), Store.Heroes,
      Blueprints.Requirements};
  CombatRequirementVerifier BattleChecks{Blueprints.Dungeons, Store.Profiles, Store.Teams,
                                         Blueprints.Islands,  UnlockWindows,  EntryChecks};

  RewardsProcessorFactory LootProcessors{Blueprints.LootTables, Store.Claims, Store.Pity, _randomFactory};
  // The dungeon looter and the gachas both pay out through this roller. It shares `Store.Claims`
  // with the loot processors, so the two must be given the same store.
  RewardRoller Rewards{LootProcessors, Store.Claims, Transactions};
  DungeonLooter Looter{Blueprints.Dungeons, Store.FinishedDungeons, Rewards, Blueprints.Configs};
  GachaRoller Gachas{Rewards, Store.Profiles, UnlockWindows, Blueprints.Gachas};
  // Takes the seed generator itself, not the random factory that loot and merchants use.
  Server::Battles Battles{_database, Blueprints, Store, Ledger, BattleChecks, Looter, _seeds};

  PlayerMerchantItemRoller Offers{Blueprints.LootTables, _randomFactory};
  PlayerMerchantTransactionHandler MerchantPrices{Transactions, Blueprints.Merchants, Blueprints.Resources};
  PlayerMerchantHandler Merchants{Blueprints.Merchants, Store.Profiles, Offers, MerchantPrices, Store.MerchantStocks};
  // Reads the same purchase counts as the exchanger below. Giving the two different stores would
  // part the prices from the purchases.
  ExchangeCriteriaCalculator ExchangePrices{Blueprints.Configs, Store.PurchaseCounts};
  ResourceExchanger Exchanger{Transactions, ExchangePrices, Store.PurchaseCounts};
};

}  // namespace Zendra::Vantorra::Server
