#pragma once

#include <string>
#include <string_view>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// Letter case of the game's languages, for texts that players and authors write: Latin with its extensions, Greek
/// and Cyrillic fold to one case each, as an invariant comparison that ignores case would have them (so "Š" matches
/// "š", "Σ" both "σ" and "ς"). Other letters, and bytes that are no UTF-8, stay as they are. ASCII folds exactly as
/// `ToLower` does.
std::string FoldCase(std::string_view utf8);
bool EqualsFoldingCase(std::string_view a, std::string_view b);

}  // namespace Zendra::Commons::System
