#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commons/json/json.h"
#include "commons/repositories/config.h"
#include "local_server/store/database.h"
#include "rules/blueprint_repositories.h"

namespace Zendra::Vantorra::Server {

/// The blueprints of one kind as they travel, whatever their type.
class IServedBlueprints {
 public:
  virtual ~IServedBlueprints() = default;

  /// The path at which they are served.
  virtual const std::string& ResourceName() const = 0;
  virtual Json One(const std::string& id) = 0;
  virtual Json Several(const std::vector<std::string>& ids) = 0;
  virtual Json ChangedAfter(DateTime time) = 0;
};

/// The game's records, read from their files and dated once, when the server starts.
class Blueprints {
  // Declared first, because it owns what the references below point to.
  std::vector<std::shared_ptr<IServedBlueprints>> _kinds;

 public:
  Blueprints(const std::filesystem::path& folder, Database& database, DateTime now);

  /// A path that extends another comes before it.
  const std::vector<std::shared_ptr<IServedBlueprints>>& Kinds() const { return _kinds; }

  IReadOnlyAbilityRepository& Abilities;
  IReadOnlyCharacterRepository& Characters;
  IReadOnlyEntryRequirementsRepository& Requirements;
  IReadOnlyIslandRepository& Islands;
  IReadOnlyDungeonRepository& Dungeons;
  IReadOnlyGachaRepository& Gachas;
  IReadOnlyLootTableRepository& LootTables;
  IReadOnlyResourceRepository& Resources;
  IReadOnlyMerchantRepository& Merchants;
  ReadOnlyConfigHandler Configs;

 private:
  struct Source;

  explicit Blueprints(const Source& source);

  template <class TItem>
  IBlueprintRepository<TItem, decltype(TItem::Id)>& Load(const Source& source, const std::string& resourceName);
};

}  // namespace Zendra::Vantorra::Server
