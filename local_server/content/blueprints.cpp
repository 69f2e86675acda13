/*
 * Loads each kind of blueprint from a JSON file, dates its records through a `BlueprintStamper`
 * and keeps them in memory behind two interfaces: a typed repository, and a view that answers in
 * JSON by textual id. All loading happens while `Blueprints` is constructed, within one database
 * transaction that is committed after the last kind.
 */
#include "local_server/content/blueprints.h"

#include <fmt/format.h>

#include <type_traits>
#include <utility>

#include "commons/collections/lists.h"
#include "commons/json/json_equality_comparer.h"
#include "commons/system/files.h"
#include "commons/text.h"
#include "local_server/content/blueprint_stamper.h"

namespace Zendra::Vantorra::Server {
namespace {

template <class TItem, class TId = decltype(TItem::Id)>
class BlueprintList final : public IBlueprintRepository<TItem, TId>, public IServedBlueprints {
 public:
  BlueprintList(std::string resourceName, std::vector<Shared<TItem>> items)
      : _resourceName(std::move(resourceName)), _items(std::move(items)) {}

  Shared<TItem> Get(const TId& id) override {
    const auto* found = FindFirst(_items, [&](const Shared<TItem>& item) { return item->Id == id; });
    return found ? *found : nullptr;
  }
  std::vector<Shared<TItem>> GetRange(const std::vector<TId>& ids) override {
    // The answer may be shorter than the request, since ids that match nothing are dropped.
    auto items = Select(ids, [this](const TId& id) { return Get(id); });
    std::erase(items, nullptr);
    return items;
  }
  std::vector<Shared<TItem>> GetByCriteria(const BlueprintCriteria& criteria) override {
    return Where(_items, [&](const Shared<TItem>& item) { return criteria.Matches(*item); });
  }
  const DefaultEqualityComparer<TItem>& EqualityComparer() const override { return _comparer; }

  const std::string& ResourceName() const override { return _resourceName; }
  Json One(const std::string& id) override { return ToJson(GetNonNull(*this, ParseId(id))); }
  Json Several(const std::vector<std::string>& ids) override { return ToJson(GetRange(Select(ids, ParseId))); }
  Json ChangedAfter(DateTime time) override { return ToJson(GetByCriteria({time})); }

 private:
  static TId ParseId(const std::string& text) {
    // Decided at compile time, since the two branches return different types.
    if constexpr (std::is_same_v<TId, Guid>) {
      return Guid::Parse(text);
    } else {
      return text;
    }
  }

  std::string _resourceName;
  std::vector<Shared<TItem>> _items;
  JsonEqualityComparer<TItem> _comparer{JsonSerializerAdapter::Default()};
};

template <class TItem>
std::vector<TItem> ReadRecords(const std::filesystem::path& file) {
  const std::string text = ReadFile(file);
  // Only parsing is wrapped, to put the file's path before the message. `ReadFile` runs outside
  // the `try`, so its errors pass as they are.
  try {
    return FromJsonText<std::vector<TItem>>(text);
  } catch (const Exception& error) {
    throw DataAccessException(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace

struct Blueprints::Source {
  const std::filesystem::path& Folder;
  Server::Database& Database;
  DateTime Now;
  // Begins as soon as the source is built, before any kind is loaded. It must stand after
  // `Database`, which its initializer uses.
  std::unique_ptr<IRepositoryTransaction> Transaction = Database.BeginTransaction();
};

template <class TItem>
IBlueprintRepository<TItem, decltype(TItem::Id)>& Blueprints::Load(const Source& source,
                                                                   const std::string& resourceName) {
  BlueprintStamper stamper(source.Database, resourceName, source.Now);
  std::vector<Shared<TItem>> items;
  // The records of `islands/requirements` are read from `islands_requirements.json`.
  for (TItem& item : ReadRecords<TItem>(source.Folder / (ReplaceAll(resourceName, "/", "_") + ".json"))) {
    // The record is written out anew for the hash, so a change of spacing in the file counts for
    // nothing. This comes before the dates are set, which keeps the new ones out of the hash.
    const auto dates = stamper.Stamp(fmt::format("{}", item.Id), ToJsonText(item));
    item.CreatedAt = dates.CreatedAt;
    item.ModifiedAt = dates.ModifiedAt;
    items.push_back(std::make_shared<TItem>(std::move(item)));
  }
  // Only after the loop is it known which ids the file no longer holds.
  stamper.Finish();

  const auto list = std::make_shared<BlueprintList<TItem>>(resourceName, std::move(items));
  _kinds.push_back(list);
  return *list;
}

Blueprints::Blueprints(const std::filesystem::path& folder, Database& database, DateTime now)
    : Blueprints(Source{folder, database, now}) {}

// Members are initialized in the order of the header, and each load appends to `_kinds`. So
// `Requirements` must stay before `Islands` there: the route `islands/{}` would also fit
// `islands/requirements`.
Blueprints::Blueprints(const Source& source)
    : Abilities(Load<Ability>(source, "abilities")),
      Characters(Load<Character>(source, "characters")),
      Requirements(Load<EntryRequirements>(source, "islands/requirements")),
      Islands(Load<Island>(source, "islands")),
      Dungeons(Load<Dungeon>(source, "dungeons")),
      Gachas(Load<Gacha>(source, "gachas")),
      LootTables(Load<LootTable>(source, "loottables")),
      Resources(Load<Resource>(source, "resources")),
      Merchants(Load<Merchant>(source, "merchants")),
      Configs(Load<ConfigItem>(source, "configs"), JsonSerializerAdapter::Default()) {
  source.Transaction->Commit();
}

}  // namespace Zendra::Vantorra::Server
