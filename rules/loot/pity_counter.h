#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "commons/collections/dictionary.h"
#include "commons/repositories/cache.h"
#include "rules/loot/loot_table.h"

namespace Zendra::Vantorra {

class IPityCounter {
 public:
  virtual ~IPityCounter() = default;
  /// Counts one more consideration of the item, and answers the bonus to its drop value.
  virtual int GetCount(const LootTableItem& item) = 0;
  virtual void Reset(const LootTableItem& item) = 0;
  /// Takes back everything that this object has counted and reset.
  virtual void Undo() = 0;
};

/// One player's runs of bad luck, kept in a cache without expiry.
class PityCounter final : public IPityCounter {
 public:
  PityCounter(const Guid& playerId, ICache& cache) : _playerId(playerId), _cache(cache) {}

  int GetCount(const LootTableItem& item) override;
  void Reset(const LootTableItem& item) override;
  void Undo() override;

 private:
  std::string Touch(const LootTableItem& item);

  Guid _playerId;
  ICache& _cache;
  Dictionary<std::string, std::optional<std::int64_t>> _countsBefore;
};

}  // namespace Zendra::Vantorra
