/*
 * Keeps the node controllers of a battle in one list and finds them by name with a linear search.
 * Nodes reach their controller through FindController or GetController; a lasting effect goes
 * through GetStatusEffectController, which remembers the place in the list. Nothing is ever
 * removed from the list, so a place once found stays right for that name.
 */
#include "combat_engine/abilities/composite_node_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

#include "combat_engine/abilities/nodes/catalogue.h"
#include "combat_engine/state/status_effect_state.h"
#include "commons/errors.h"

namespace Zendra::Vantorra::Combat {

CompositeAbilityNodeController::CompositeAbilityNodeController(CombatState& state) {
  RegisterValueNodes(*this, state);
  RegisterTargetingNodes(*this, state);
  RegisterHealthNodes(*this, state);
  RegisterStatNodes(*this, state);
  RegisterStatusNodes(*this, state);
}

void CompositeAbilityNodeController::Register(std::unique_ptr<IAbilityNodeController> controller) {
  const std::string_view id = controller->GetSerializationId();
  // Names must be unique, since a search stops at the first match and would never reach a second
  // controller of the same name.
  if (FindController(id)) throw ArgumentException("An item with the same key has already been added.", "controller");
  _controllers.push_back({id, std::move(controller)});
}

IAbilityNodeController* CompositeAbilityNodeController::FindController(std::string_view id) const {
  for (const Entry& entry : _controllers) {
    if (entry.Id == id) return entry.Controller.get();
  }
  return nullptr;
}

IAbilityNodeController& CompositeAbilityNodeController::GetController(std::string_view id) const {
  if (IAbilityNodeController* controller = FindController(id)) return *controller;
  throw ArgumentException(
      fmt::format("Controller {} does not exist in CompositeAbilityNodeController.", id), {},
      std::make_exception_ptr(KeyNotFoundException(fmt::format("The given key '{}' was not present.", id))));
}

IStatusEffectNodeController& CompositeAbilityNodeController::GetStatusEffectController(
    const StatusEffectState& effect) const {
  // Every effect is looked up at every turn of its bearer, so it remembers where its controller was found.
  int& place = effect.ControllerPlace();
  // The remembered place is only a hint. It is looked up again when it is negative, past the end,
  // or belongs to a name other than the one the effect now carries.
  if (place < 0 || place >= std::ssize(_controllers) || _controllers[place].Id != effect.Controller()) {
    const auto found = std::ranges::find(_controllers, std::string_view(effect.Controller()), &Entry::Id);
    place = found == _controllers.end() ? -1 : static_cast<int>(found - _controllers.begin());
  }
  // For an unknown name GetController searches once more, and is called here for the error it
  // throws. The stored -1 makes the next call search afresh.
  IAbilityNodeController& found = place < 0 ? GetController(effect.Controller()) : *_controllers[place].Controller;
  if (auto* controller = found.AsStatusEffectController()) return *controller;
  throw ArgumentException(fmt::format("Controller {} is not a status effect node controller.", effect.Controller()));
}

}  // namespace Zendra::Vantorra::Combat
