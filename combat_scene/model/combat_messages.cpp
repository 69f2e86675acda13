/*
 * Turns the player's decision into an engine action: a use names the selected targets, a move the
 * new position.
 */
#include "combat_scene/model/combat_messages.h"

#include "combat_scene/model/combat_targets.h"

namespace Zendra::Vantorra::Game::Core::Combats {

Hybrid::CombatAction AbilityCardUseMessage::GetCombatAction() const {
  // Without targets it sends two empty ids, as GetIds does when neither side is selected.
  return {.CardId = CardId, .SelectedCombatantIds = _combatTargets ? _combatTargets->GetIds() : std::vector<Guid>(2)};
}

Hybrid::CombatAction AbilityCardMoveMessage::GetCombatAction() const {
  return {.CardId = CardId, .Position = CardPosition, .SelectedCombatantIds = std::vector<Guid>()};
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
