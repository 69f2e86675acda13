/*
 * Replaces the placeholders in an ability's text with its values, once with all levels shown and
 * once for each card level.
 */
#include "tools/game_data/graphs/ability_text.h"

#include <algorithm>

#include "commons/text.h"
#include "tools/game_data/data_error.h"

namespace Zendra::Vantorra::Authoring {
namespace {

/// Without a level, a value shows all of its levels: "100/150/200".
std::string Fill(std::string text, const AbilityValues& values, std::optional<std::size_t> level) {
  // The search goes on from where the filled text begins, so a value that held a brace would be
  // read as a placeholder.
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
    const std::size_t length = text.find('}', open) - open;
    const std::vector<std::string> parts = Split(text.substr(open + 1, length - 1), ':');
    const std::vector<std::string>* levels = values.Find(parts[0]);
    if (!levels) throw DataException("'{}' is not a value", parts[0]);

    // A value with one text serves every level, since the index stops at the last.
    std::string shown = level ? levels->at(std::min(*level, levels->size() - 1))  //
                              : fmt::format("{}", fmt::join(*levels, "/"));
    // With {turns:turn}, "1" becomes "1 turn" and "1/2/3" becomes "1/2/3 turns".
    if (parts.size() > 1) shown += fmt::format(" {}{}", parts[1], shown == "1" ? "" : "s");
    text.replace(open, length + 1, shown);
  }
  return text;
}

}  // namespace

void Describe(Ability& ability, const std::string& text, const AbilityValues& values) {
  // Names in placeholders count too, so {damage2} is refused.
  if (text.find_first_of("0123456789") != std::string::npos) throw DataException("a number belongs in Values");
  for (const auto& [name, levels] : values) {
    if (text.find("{" + name + "}") == std::string::npos && text.find("{" + name + ":") == std::string::npos) {
      throw DataException("the value '{}' is not shown", name);
    }
  }
  ability.Description = Fill(text, values, std::nullopt);
  for (std::size_t level = 0; level < CardLevels; ++level) {
    // Adds to the list, so a second call for the same ability would leave six entries.
    ability.LevelDescriptions.push_back(Fill(text, values, level));
  }
}

}  // namespace Zendra::Vantorra::Authoring
