#pragma once

#include <memory>

#include "combat_engine/hybrid/combat_action.h"
#include "combat_scene/model/namespaces.h"
#include "foundation/messaging/bus_message.h"
#include "services/state/combat_settings.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CombatTargets;

/// One decision of the player about a card.
struct AbilityCardMessage : SimpleBusMessageBase {
  explicit AbilityCardMessage(const Guid& cardId) : CardId(cardId) {}
  virtual Hybrid::CombatAction GetCombatAction() const = 0;

  Guid CardId;
};

/// Plays a card. The empty id passes.
class AbilityCardUseMessage final : public AbilityCardMessage {
 public:
  using AbilityCardMessage::AbilityCardMessage;

  /// They are read when the action is built.
  void SetTargets(std::shared_ptr<const CombatTargets> combatTargets) { _combatTargets = std::move(combatTargets); }
  Hybrid::CombatAction GetCombatAction() const override;

 private:
  std::shared_ptr<const CombatTargets> _combatTargets;
};

/// Moves a card to another place in the hand.
struct AbilityCardMoveMessage final : AbilityCardMessage {
  AbilityCardMoveMessage(const Guid& cardId, int cardPosition)
      : AbilityCardMessage(cardId), CardPosition(cardPosition) {}
  Hybrid::CombatAction GetCombatAction() const override;

  int CardPosition;
};

/// A turn has started, so whatever shows a combatant's stats is out of date.
struct CombatantStateUpdateMessage : SimpleBusMessageBase {};

struct PlayerInputModeChangedMessage : BusMessageBase {
  PlayerInputModeChangedMessage(const std::shared_ptr<void>& sender, PlayerInputMode mode)
      : BusMessageBase(sender), HybridInputMode(mode) {}

  PlayerInputMode HybridInputMode;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
