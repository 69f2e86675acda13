/*
 * Connects the controls of automatic play to the shared AutoCombatModel. The toggle writes the
 * input mode and the mode buttons write the AI behaviour. The row of buttons listens to the model,
 * so it appears, disappears and moves its highlight whoever makes the change.
 */
#include "combat_screen/controls/auto_combat.h"

#include "commons/guards.h"
#include "platform/assets/register_type.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"
#include "services/analytics/analytics_adapter.h"
#include "shell/analytics/screen_events.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(AutoCombatInputModePresenter);
REGISTER_TYPE(AutoCombatModeButton);
REGISTER_TYPE(AutoCombatAiModePresenter);

void AutoCombatInputModePresenter::Initialize(std::shared_ptr<AutoCombatModel> autoCombatModel) {
  _autoCombatModel = VerifyNotNull(std::move(autoCombatModel), "autoCombatModel");
  // Set before subscribing, so that showing the stored mode is not handled and logged as a toggle
  // by the player.
  _toggle->SetIsOn(_autoCombatModel->InputMode() == PlayerInputMode::Auto);
  _change = _toggle->OnChanged.Subscribe([this](bool value) { OnToggleValueChanged(value); });
}

void AutoCombatInputModePresenter::OnToggleValueChanged(bool value) {
  _autoCombatModel->SetInputMode(value ? PlayerInputMode::Auto : PlayerInputMode::Manual);
  _analyticsAdapter->LogEvent(AutoPlayToggleEventFactory::Create());
}

void AutoCombatModeButton::Initialize(std::function<void(AiBehaviour)> buttonClickedHandle) {
  // The behaviour is read at the click, not when the handler is set up.
  _click = _button->OnClick.Subscribe([this, handle = std::move(buttonClickedHandle)] { handle(_autoAiBehaviour); });
}

void AutoCombatAiModePresenter::Initialize(std::shared_ptr<AutoCombatModel> autoCombatModel) {
  _autoCombatModel = VerifyNotNull(std::move(autoCombatModel), "autoCombatModel");
  _subscriptions += _autoCombatModel->AutoAiBehaviourChanged.Subscribe(
      [this](AiBehaviour, AiBehaviour current) { SetActiveButton(current); });
  _subscriptions += _autoCombatModel->InputModeChanged.Subscribe(
      [this](PlayerInputMode, PlayerInputMode current) { RefreshActive(current); });
  for (const auto& button : _autoCombatModeButtons) {
    // Changes only the model; the highlight follows through AutoAiBehaviourChanged.
    button->Initialize([this](AiBehaviour behaviour) { _autoCombatModel->SetAutoAiBehaviour(behaviour); });
  }
  // The events report later changes only, so the current state is applied by hand here.
  SetActiveButton(_autoCombatModel->AutoAiBehaviour());
  RefreshActive(_autoCombatModel->InputMode());
}

void AutoCombatAiModePresenter::SetActiveButton(AiBehaviour behaviour) {
  // Visits every button, so the previous choice loses its overlay in the same pass.
  for (const auto& button : _autoCombatModeButtons) button->SetAsActive(button->AutoAiBehaviour() == behaviour);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
