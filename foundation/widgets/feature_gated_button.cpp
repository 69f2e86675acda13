/*
 * Routes a button's clicks by the state of a feature gate and keeps its look in line with that
 * gate. Initialize stores the two actions, subscribes to the button and binds the stored gate id;
 * SetFeatureGateId can bind another gate later. The look follows the gate's change events, while a
 * click asks the gate for its state.
 */
#include "foundation/widgets/feature_gated_button.h"

#include <utility>

#include "commons/text.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/ui/controls/ui_active_handler.h"
#include "platform/assets/register_type.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "services/feature_gates/feature_gate_service.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(FeatureGatedButton);

void FeatureGatedButton::Initialize(std::function<void()> unlockedClickedHandle,
                                    std::function<void(const FeatureGateModel&)> lockedClickedHandle) {
  _onUnlockedClicked = std::move(unlockedClickedHandle);
  _onLockedClicked = std::move(lockedClickedHandle);
  _click = _button->OnClick.Subscribe([this] { OnClick(); });
  SetFeatureGateId(_featureGateId);
}

void FeatureGatedButton::SetFeatureGateId(std::string id) {
  _featureGateId = std::move(id);
  _featureGate = _featureGateService->Get(_featureGateId);
  _stateChanges = _featureGate->StateChanged.Subscribe([this](FeatureGateState, FeatureGateState current) {
    if (!IsDestroyed()) SetActive(current == FeatureGateState::Unlocked);
  });
  // Sets the look for the state the gate already has; the subscription above handles later
  // changes.
  SetActive(_featureGate->State() == FeatureGateState::Unlocked);
  if (!_optionalLockedText) return;
  // The placeholders are replaced one after the other, and a text without them passes through
  // unchanged.
  const auto text = ReplaceAll(_lockedTextFormatting, KeyUntilUnlock, ToPresentation(_featureGate->LevelsRemaining()));
  _optionalLockedText->SetText(
      ReplaceAll(text, KeyRequiredLevel, ToPresentation(_featureGate->Blueprint().PlayerLevel)));
}

void FeatureGatedButton::SetActive(bool value) { _uiActiveHandler->SetActive(value); }

// Decides by the gate and not by the look, so a call to SetActive from outside does not change
// which action runs.
void FeatureGatedButton::OnClick() const {
  if (_featureGate->State() == FeatureGateState::Unlocked) {
    if (_onUnlockedClicked) _onUnlockedClicked();
  } else if (_onLockedClicked) {
    _onLockedClicked(*_featureGate);
  }
}

}  // namespace Zendra::Vantorra::Game
