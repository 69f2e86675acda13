#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Zendra::Vantorra::Tools {

/// A check that spans files. It runs with every bundle open, and throws for what it finds.
bool RegisterContentRule(std::function<void()> rule);

/// Every packed file, with its extension; a bundle's have the bundle's name before them, as in "hero3d:Card1.json".
const std::vector<std::string>& ContentPaths();

}  // namespace Zendra::Vantorra::Tools
