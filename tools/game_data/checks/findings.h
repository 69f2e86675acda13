#pragma once

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "tools/game_data/game_data.h"

namespace Zendra::Vantorra::Authoring {

/// Collects the broken rules, each under the record that was last named.
class Findings {
 public:
  explicit Findings(const GameData& data) : _data(data) {}

  void In(std::string_view file, std::string_view record) { _place = fmt::format("{}: {}", file, record); }

  template <class... Args>
  bool Require(bool holds, fmt::format_string<Args...> rule, Args&&... args) {
    if (!holds) _lines.push_back(fmt::format("{}: {}", _place, fmt::format(rule, std::forward<Args>(args)...)));
    return holds;
  }

  /// Two records of one kind may not share the value of a field.
  void RequireUnique(std::string_view kind, std::string_view field, const std::string& value);

  /// A text id is unique, and goes into addresses and file names as it is.
  void RequireId(std::string_view kind, const std::string& id);

  /// Null, with a finding, when there is no such resource.
  const Resource* RequireResource(std::string_view field, const std::string& id);

  /// The table's items, all of known resources.
  const std::vector<LootTableItem>& RequireLoot(const std::string& lootTableId);

  void RequireWindow(const std::optional<UnlockRequirement>& window);

  const std::vector<std::string>& Lines() const { return _lines; }

 private:
  const GameData& _data;
  std::string _place;
  std::set<std::string> _seen;
  std::vector<std::string> _lines;
};

void CheckCharacters(const GameData& data, Findings& findings);
void CheckWorld(const GameData& data, Findings& findings);
void CheckEconomy(const GameData& data, Findings& findings);
void CheckConfigs(const GameData& data, Findings& findings);

}  // namespace Zendra::Vantorra::Authoring
