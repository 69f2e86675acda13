/*
 * Deals an island's dungeon ids, in their order, into chapters, up to a fixed total.
 */
#include "screens/level_select/chapters.h"

#include <fmt/format.h>
#include <algorithm>

#include "foundation/core/log.h"
#include "rules/world/island.h"

namespace Zendra::Vantorra::Game::Screens {

std::vector<std::vector<std::string>> CutIntoChapters(const Island& island) {
  // At most 60: 23 ids give chapters of 10, 10 and 3, and 65 lose their last 5.
  const std::size_t count = std::min(island.MapNodeIds.size(), LevelsPerChapter * MaxChapters);
  if (count < island.MapNodeIds.size()) {
    Log::Instance().Warning(fmt::format("Only the first {} levels of the island {} are listed.", count, island.Id));
  }
  std::vector<std::vector<std::string>> chapters;
  for (std::size_t i = 0; i < count; ++i) {
    // Opened only when an id follows, so back() is always valid.
    if (i % LevelsPerChapter == 0) chapters.emplace_back();
    chapters.back().push_back(island.MapNodeIds[i]);
  }
  return chapters;
}

}  // namespace Zendra::Vantorra::Game::Screens
