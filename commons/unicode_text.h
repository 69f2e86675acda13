#pragma once

#include <string_view>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

// Texts that players and authors write, read by the Unicode character database rather than by ASCII alone. Where both
// texts are ASCII, the results are those of `Trim` and `EqualsIgnoreCase`.

/// Equal once both are folded to one case, as the invariant culture compares when it ignores case: every capital
/// meets its small letter in any script, "ß" meets "ss", and the Turkish dotless i stays a letter of its own. Texts
/// that are no UTF-8 are equal only as ASCII compares them.
bool EqualsInAnyCase(std::string_view a, std::string_view b);

/// Without the white space at either end, by the Unicode White_Space property: the no-break space, the ideographic
/// space and the line separator among others. What is no UTF-8 is no white space.
std::string_view TrimWhiteSpace(std::string_view utf8);

}  // namespace Zendra::Commons::System
