#pragma once

#include <string>
#include <vector>

namespace Zendra::Vantorra {
struct Island;
}

namespace Zendra::Vantorra::Game::Screens {

inline constexpr std::size_t LevelsPerChapter = 10;
inline constexpr std::size_t MaxChapters = 6;

/// The island's dungeon ids in lists of ten, none of them empty. Those beyond the last chapter are left out, with a
/// warning.
std::vector<std::vector<std::string>> CutIntoChapters(const Island& island);

}  // namespace Zendra::Vantorra::Game::Screens
