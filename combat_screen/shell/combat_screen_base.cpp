/*
 * Hands the global models to each new battle screen state, and points the UI service at the main
 * camera from the end of Show until Terminate.
 */
#include "combat_screen/shell/combat_screen_base.h"

#include "foundation/core/service_locator.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CombatScreenStateFactory);

CombatScreenState CombatScreenStateFactory::CreateState() {
  const GlobalStateService& globalState = ServiceLocator<GlobalStateService>::Service();
  CombatScreenState state;
  state.AutoCombatModel = globalState.AutoCombatModel;
  state.CombatSpeedModel = globalState.CombatSpeedModel;
  return state;
}

void CombatScreenBase::Show(Transition transitionMode, Callback onDone) {
  UiBase::Show(transitionMode, [this, onDone = std::move(onDone)] {
    if (onDone) onDone();
    // Runs only when UiBase::Show calls back, and after the caller's onDone, so code in onDone
    // still runs without this override.
    SetCameraClearFlag();
  });
}

void CombatScreenBase::Terminate() {
  // Replaces the override with null before the base class ends the screen.
  _uiService->OverrideUiCamera(nullptr);
  UiBase::Terminate();
}

void CombatScreenBase::HideBackButton() { _backButton->Owner().SetActive(false); }

void CombatScreenBase::SetCameraClearFlag() { _uiService->OverrideUiCamera(Camera::Main()); }

}  // namespace Zendra::Vantorra::Game::Core::Combats
