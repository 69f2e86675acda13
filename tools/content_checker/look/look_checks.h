#pragma once

#include <string>
#include <vector>

namespace Zendra::Vantorra::Tools {

/// The look's floors, in units of the screen as it is authored, 1920 x 1080.
inline constexpr float SmallestText = 26;
inline constexpr float SmallestTarget = 80;

/// Lays a template out on a screen of the authored size, as the interface would show it there, and lists what falls
/// below the look: running text under the smallest size, something to tap that a finger can miss, and an element
/// shown by its colour without its symbol. Each fault names the template and the element. Nothing that the template
/// holds wakes, so its components need no services.
std::vector<std::string> FindLookFaults(const std::string& templatePath);

}  // namespace Zendra::Vantorra::Tools
