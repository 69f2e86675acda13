#pragma once

#include <string>

#include "rules/characters/ability.h"
#include "tools/game_data/graphs/graph_builder.h"

namespace Zendra::Vantorra::Authoring {

inline constexpr std::size_t CardLevels = 3;

/// Fills `{value}` and `{value:unit}` to make the ability's descriptions. So that they stay true, the text must show
/// every value and may hold no number of its own.
void Describe(Ability& ability, const std::string& text, const AbilityValues& values);

}  // namespace Zendra::Vantorra::Authoring
