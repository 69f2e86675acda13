#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "rules/economy/resource.h"

namespace Zendra::Vantorra::Combat {
class CombatantState;
}

namespace Zendra::Vantorra::Game {

class AutoCombatModel;
class CombatSpeedModel;
struct PurchaseModel;

/// What screens and scenes hand to each other. It starts empty, and is never saved.
struct GlobalStateService {
  Guid SelectedCharacterId;
  Guid PlayerTeamId;
  std::string CurrentIslandId;
  std::string CurrentChapterId;
  std::string CurrentDungeonId;
  /// Absent from the start of a battle until it is won and paid.
  std::optional<std::vector<ResourceQuantity>> CurrentDungeonRewards;
  std::vector<std::shared_ptr<Combat::CombatantState>> PlayerCombatants;
  /// Both are made by whoever needs them first, and then carry the player's choice from battle to battle.
  std::shared_ptr<Game::AutoCombatModel> AutoCombatModel;
  std::shared_ptr<Game::CombatSpeedModel> CombatSpeedModel;
  /// The offer that the refill dialog shows.
  std::shared_ptr<Game::PurchaseModel> PurchaseModel;
};

}  // namespace Zendra::Vantorra::Game
