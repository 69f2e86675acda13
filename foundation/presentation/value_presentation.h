#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "commons/date_time.h"
#include "commons/math/fixed_point.h"

namespace Zendra::Vantorra::Game {

/// "1 234 567". Fractions round to the nearest, a half to even.
std::string ToPresentation(std::int64_t value);
std::string ToPresentation(double value);
std::string ToPresentation(FixedPoint value);
std::string ToPresentation(std::integral auto value) { return ToPresentation(static_cast<std::int64_t>(value)); }

/// A remaining time: "26h 00m 05s", "05m 03s", "45s"; empty for less than a second.
std::string ToPresentation(TimeSpan span);

/// "AbcDef" gives "abc_def".
std::string ToSnakeCase(std::string_view text);

}  // namespace Zendra::Vantorra::Game
