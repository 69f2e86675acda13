/*
 * Decides whether a player's action, passed as a variant, is the one that a waiting behaviour asks
 * for. The parameter is first read both as a chosen ability and as a card action, and the
 * behaviour's type then picks which reading counts.
 */
#include "tutorial/overlay/awaited_actions.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

/// The classic battle's input reports the ability by the text of its id.
std::optional<Guid> ChosenAbility(const FtueParameter& parameter) {
  // A classic action carries the id itself, so text is tried only when there is no such action.
  if (const auto* action = std::get_if<Combat::Classic::CombatAction>(&parameter)) return action->AbilityId;
  const auto* text = std::get_if<std::string>(&parameter);
  return text && !text->empty() ? Guid::TryParse(*text) : std::nullopt;
}

}  // namespace

bool IsAwaitedBy(const FtueStepBehaviour& behaviour, const FtueParameter& parameter) {
  using enum FtueStepBehaviourType;
  const auto ability = ChosenAbility(parameter);
  const auto* action = std::get_if<Combat::Hybrid::CombatAction>(&parameter);
  // The position tells a use from a move. With a position, a filled card id makes a move, and an
  // empty one only a skip.
  const bool isUse = action && !action->Position;
  const bool isMove = action && action->Position && !action->CardId.IsEmpty();
  switch (behaviour.Type) {
    case WaitForSelectAbility: return ability && *ability == behaviour.AbilityGuid;
    case WaitForSelectAnyAbility: return ability.has_value();
    case WaitForCardUse: return isUse && action->CardId == behaviour.CardGuid;
    case WaitForAnyCardUse: return isUse;
    // The position is read only after isMove has shown that there is one.
    case WaitForCardMove: return isMove && *action->Position == behaviour.CardPosition;
    case WaitForAnyCardMove: return isMove;
    case WaitForSkipMovement: return action && action->CardId.IsEmpty();
    default: return false;
  }
}

}  // namespace Zendra::Vantorra::Game::Tutorial
