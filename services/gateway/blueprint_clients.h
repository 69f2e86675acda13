/*
 * Gives typed, cached access to the game's blueprints. BlueprintClients owns a repository for each
 * kind except the config items, all built from the same BlueprintSource, and lends them by
 * reference. A repository forwards its reads to the link behind it, which either comes from the
 * caller or is built from a resource name and a source. The link can therefore be replaced without
 * changing the code that reads.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commons/repositories/config.h"
#include "foundation/namespaces.h"
#include "rules/blueprint_repositories.h"

namespace Zendra::Commons::System {
class IHttpClient;
}

namespace Zendra::Vantorra::Game {

/// Where blueprints come from, and the folder that caches them.
struct BlueprintSource {
  // Not owned: repositories built from this source keep the reference, so the client must outlive
  // them.
  IHttpClient& HttpClient;
  const IJsonSerializer& Serializer;
  std::filesystem::path RepositoryPath;
};

/// One kind of blueprint. The first read, from any thread, blocks while the cache file is brought up to date; the
/// others are served from memory.
template <class TItem, class TId = decltype(TItem::Id)>
class BlueprintClientRepository : public virtual IBlueprintClientRepository<TItem, TId> {
 public:
  using Link = IBlueprintClientRepository<TItem, TId>;

  /// With `doMapping`, Get and GetRange hand out copies.
  BlueprintClientRepository(const std::string& resourceName, const BlueprintSource& source, bool doMapping = false);
  // The link must not be null, since the reads use it without a check.
  explicit BlueprintClientRepository(std::shared_ptr<Link> baseRepository)
      : BaseRepository(std::move(baseRepository)) {}

  // The vector is the caller's own, but its elements are shared pointers, so treat the records as
  // read-only: a change may show up for other readers.
  std::vector<Shared<TItem>> GetAll() override { return BaseRepository->GetAll(); }
  // A default id gives null at once, without reaching the link, so an unset reference does not set
  // off the first load. GetRange has no such check.
  Shared<TItem> Get(const TId& id) override { return id == TId{} ? nullptr : BaseRepository->Get(id); }
  std::vector<Shared<TItem>> GetRange(const std::vector<TId>& ids) override { return BaseRepository->GetRange(ids); }
  // Whether records can be compared depends on the link; one that only reads over HTTP throws
  // here.
  const DefaultEqualityComparer<TItem>& EqualityComparer() const override { return BaseRepository->EqualityComparer(); }
  /// Asks the server.
  std::vector<Shared<TItem>> GetByCriteria(const BlueprintCriteria& criteria) override {
    // With the caching link, the answer is handed to the caller and not added to the cache.
    return BaseRepository->GetByCriteria(criteria);
  }

 protected:
  std::shared_ptr<Link> BaseRepository;
};

using AbilityRepository = BlueprintClientRepository<Ability>;
using IslandRepository = BlueprintClientRepository<Island>;
using EntryRequirementsRepository = BlueprintClientRepository<EntryRequirements>;
using DungeonRepository = BlueprintClientRepository<Dungeon>;
using GachaRepository = BlueprintClientRepository<Gacha>;
using LootTableRepository = BlueprintClientRepository<LootTable>;
using ResourceRepository = BlueprintClientRepository<Resource>;
using MerchantRepository = BlueprintClientRepository<Merchant>;
using ConfigRepository = BlueprintClientRepository<ConfigItem>;

// Adds two views of the full character list, each filtered afresh from GetAll at every call, so
// keep the result instead of asking again in a loop.
class CharacterRepository : public BlueprintClientRepository<Character> {
 public:
  using BlueprintClientRepository::BlueprintClientRepository;

  std::vector<Shared<Character>> GetAllHeroes();
  std::vector<Shared<Character>> GetAllNpcs();
};

class BlueprintClients {
 public:
  explicit BlueprintClients(const BlueprintSource& source);
  virtual ~BlueprintClients() = default;

  // The method hides the type of the same name inside this class, hence the Game:: prefix.
  virtual Game::AbilityRepository& AbilityRepository() { return _abilities; }
  virtual Game::IslandRepository& IslandRepository() { return _islands; }
  virtual Game::EntryRequirementsRepository& EntryRequirementsRepository() { return _entryRequirements; }
  virtual Game::CharacterRepository& CharacterRepository() { return _characters; }
  virtual Game::DungeonRepository& DungeonRepository() { return _dungeons; }
  virtual Game::GachaRepository& GachaRepository() { return _gachas; }
  virtual Game::LootTableRepository& LootTableRepository() { return _lootTables; }
  virtual Game::ResourceRepository& ResourceRepository() { return _resources; }
  virtual Game::MerchantRepository& MerchantRepository() { return _merchants; }

 private:
  // Each repository is built from the source alone, so no member depends on the order of the
  // others.
  Game::AbilityRepository _abilities;
  Game::IslandRepository _islands;
  Game::EntryRequirementsRepository _entryRequirements;
  Game::CharacterRepository _characters;
  Game::DungeonRepository _dungeons;
  Game::GachaRepository _gachas;
  Game::LootTableRepository _lootTables;
  Game::ResourceRepository _resources;
  Game::MerchantRepository _merchants;
};

}  // namespace Zendra::Vantorra::Game
