#pragma once

#include <filesystem>
#include <string>

#include "foundation/namespaces.h"

// What the game tells servers about the machine it runs on.
namespace Zendra::Vantorra::Game::Device {

inline constexpr const char* Model = "PC";
inline constexpr const char* Kind = "Desktop";
inline constexpr const char* PlatformName = "Linux";

/// Made once and kept in the data folder. It is the player's login: never log it. It is stored twice, and either copy
/// mends the other; when both are damaged this fails, because a new one would silently be a new player.
std::string UniqueIdentifier(const std::filesystem::path& dataFolder);
bool HasUniqueIdentifier(const std::filesystem::path& dataFolder);

/// Such as "en-US".
std::string Locale();
int UtcOffsetInSeconds();

}  // namespace Zendra::Vantorra::Game::Device
