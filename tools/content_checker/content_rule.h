#pragma once

#include <functional>

namespace Zendra::Vantorra::Tools {

/// A check that spans files. It runs with every bundle open, and throws for what it finds.
bool RegisterContentRule(std::function<void()> rule);

}  // namespace Zendra::Vantorra::Tools
