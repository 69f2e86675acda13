/*
 * Reads the game's blueprints from the server and keeps each kind in a file. A
 * BlueprintClientRepository wraps a caching repository, which in turn wraps one that speaks HTTP.
 * Loading the cache reads the file, asks the server for what is newer, merges the two and saves
 * the result. GetAll serves the loaded list, while GetByCriteria goes straight to the server.
 */
#include "services/gateway/blueprint_clients.h"

#include "commons/repositories/json_repository.h"
#include "commons/text.h"
#include "services/gateway/server_calls.h"

namespace Zendra::Vantorra::Game {
namespace {

/// Reads the server at every call.
template <class TItem, class TId>
class HttpBlueprintClientRepository final : public IBlueprintClientRepository<TItem, TId> {
 public:
  using List = std::vector<Shared<TItem>>;

  // The resource name is the request path; Get adds the slash before the id, so the name should
  // not end with one.
  HttpBlueprintClientRepository(std::string resourceName, IHttpClient& httpClient)
      : _resourceName(std::move(resourceName)), _httpClient(httpClient) {}

  // Default criteria still send createdAfter, with the default date.
  List GetAll() override { return GetByCriteria({}); }

  // When the HTTP client gives no value, the result is a null pointer rather than an exception.
  Shared<TItem> Get(const TId& id) override {
    return _httpClient.Get<Shared<TItem>>(_resourceName + '/' + PathSegment(id)).value_or(nullptr);
  }

  List GetRange(const std::vector<TId>& ids) override {
    std::string list;
    // The comma goes before each id but the first, so ids a and b make ?ids=a,b. An empty vector
    // still sends a request, with nothing after the equals sign.
    for (const TId& id : ids) list += (list.empty() ? "" : ",") + PathSegment(id);
    return Fetch("?ids=" + list);
  }

  List GetByCriteria(const BlueprintCriteria& criteria) override {
    return Fetch("?createdAfter=" + UrlEncode(criteria.CreatedOrModifiedAfter.ToUniversalSortableString()));
  }

  const DefaultEqualityComparer<TItem>& EqualityComparer() const override {
    throw NotSupportedException("The server's records cannot be compared here.");
  }

 private:
  List Fetch(const std::string& query) {
    auto items = RequireGet<List>(_httpClient, _resourceName + query);
    // LoadEntities dereferences the records without a check, so a null among them is refused here.
    if (Contains(items, nullptr)) throw JsonException("A record of " + _resourceName + " is null.");
    return items;
  }

  std::string _resourceName;
  IHttpClient& _httpClient;
};

/// Keeps the records in a file, and asks the server only for those that are newer than all it holds.
template <class TItem, class TId>
class CachingBlueprintClientRepository final : public JsonRepositoryBase<TItem, TId>,
                                               public IBlueprintClientRepository<TItem, TId> {
 public:
  using File = JsonRepositoryBase<TItem, TId>;
  using List = File::List;

  CachingBlueprintClientRepository(std::shared_ptr<IBlueprintClientRepository<TItem, TId>> baseRepository,
                                   const IJsonSerializer& serializer, JsonRepositoryConfig config)
      : File(serializer, std::move(config)), _baseRepository(std::move(baseRepository)) {}

  List GetAll() override { return File::Entities(); }
  List GetByCriteria(const BlueprintCriteria& criteria) override { return _baseRepository->GetByCriteria(criteria); }

 private:
  List GetDefaultList() override { return {}; }

  List LoadEntities() override {
    List cached = File::LoadEntities();
    DateTime newest;
    // A record that was never modified counts by its creation date. With A created on day 1 and
    // modified on day 5, and B created on day 7 and never modified, newest is day 7. An empty
    // cache leaves the default date.
    for (const auto& item : cached) newest = std::max(newest, item->ModifiedAt.value_or(item->CreatedAt));

    // If this throws, the exception leaves before the file is written.
    const List fetched = GetByCriteria({newest});
    // With nothing new there is no need to rewrite the file.
    if (fetched.empty()) return cached;
    // A changed record arrives under its old Id, so the cached one goes first; otherwise the list
    // would hold both. With A and B cached and a newer A fetched, the result is B, then the new A.
    for (const auto& item : fetched) std::erase_if(cached, [&](const auto& old) { return old->Id == item->Id; });
    cached.insert(cached.end(), fetched.begin(), fetched.end());
    File::SaveEntities(cached);
    return cached;
  }

  std::shared_ptr<IBlueprintClientRepository<TItem, TId>> _baseRepository;
};

}  // namespace

// The source itself may be a temporary, but its HTTP client must outlive the repository, which
// keeps the reference.
template <class TItem, class TId>
BlueprintClientRepository<TItem, TId>::BlueprintClientRepository(const std::string& resourceName,
                                                                 const BlueprintSource& source, bool doMapping)
    : BaseRepository(std::make_shared<CachingBlueprintClientRepository<TItem, TId>>(
          std::make_shared<HttpBlueprintClientRepository<TItem, TId>>(resourceName, source.HttpClient),
          source.Serializer,
          JsonRepositoryConfig{.RepositoryName = ReplaceAll(resourceName, "/", "-"),
                               .RepositoryPath = source.RepositoryPath,
                               .NoMapping = !doMapping,
                               .FlushContentOnDeserializationErrors = true})) {}

// The constructor is defined only in this file, so a new kind of blueprint without a line here
// fails to link.
template class BlueprintClientRepository<Ability>;
template class BlueprintClientRepository<Island>;
template class BlueprintClientRepository<EntryRequirements>;
template class BlueprintClientRepository<Character>;
template class BlueprintClientRepository<Dungeon>;
template class BlueprintClientRepository<Gacha>;
template class BlueprintClientRepository<LootTable>;
template class BlueprintClientRepository<Resource>;
template class BlueprintClientRepository<Merchant>;
template class BlueprintClientRepository<ConfigItem>;

// GetAll returns its own vector, so erasing shortens only this copy, while the records stay
// shared. A character with both sets of attributes is in this list and in that of GetAllNpcs; one
// with neither is in none.
std::vector<Shared<Character>> CharacterRepository::GetAllHeroes() {
  auto characters = GetAll();
  std::erase_if(characters, [](const auto& character) { return !character->HeroAttributes; });
  return characters;
}

std::vector<Shared<Character>> CharacterRepository::GetAllNpcs() {
  auto characters = GetAll();
  std::erase_if(characters, [](const auto& character) { return !character->NpcAttributes; });
  return characters;
}

// Each name is the request path and, with slashes turned into hyphens, the repository's name:
// islands/requirements becomes islands-requirements. Only the entry requirements turn mapping on.
BlueprintClients::BlueprintClients(const BlueprintSource& source)
    : _abilities("abilities", source),
      _islands("islands", source),
      _entryRequirements("islands/requirements", source, true),
      _characters("characters", source),
      _dungeons("dungeons", source),
      _gachas("gachas", source),
      _lootTables("loottables", source),
      _resources("resources", source),
      _merchants("merchants", source) {}

}  // namespace Zendra::Vantorra::Game
