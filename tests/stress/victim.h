#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game::Stress {

/// Figures that playing only ever raises: experience, the sum of the heroes' levels, and all tokens.
using Progress = std::array<std::int64_t, 3>;

/// Every progress that `SpendUntilKilled` has printed: the one that it started with, and then each change.
std::vector<Progress> ReadProgress(const std::string& output);

/// Starts `SpendUntilKilled`, and kills it as soon as it has printed so many. It gives what was printed.
std::vector<Progress> SpendAWhile(const std::filesystem::path& dataRoot, std::size_t reports);

}  // namespace Zendra::Vantorra::Game::Stress
