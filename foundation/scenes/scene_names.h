#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

namespace SceneNames {

inline constexpr const char* Main = "Main";
inline constexpr const char* CombatClassic = "CombatClassic";
inline constexpr const char* CombatHybrid = "CombatHybrid";
inline constexpr const char* Ftue = "Ftue";
inline constexpr const char* FtueClassicCombat = "FtueClassicCombat";
inline constexpr const char* FtueHybridCombat = "FtueHybridCombat";

/// The scene in which live battles are fought.
constexpr const char* GetCorrectCombatScene() { return CombatHybrid; }

}  // namespace SceneNames

/// Where the player can be, as the tutorial's conditions name it.
enum class Locations { Main, Combat, FtueClassicCombat, FtueHybridCombat };
BOOST_DESCRIBE_ENUM(Locations, Main, Combat, FtueClassicCombat, FtueHybridCombat)

}  // namespace Zendra::Vantorra::Game
