/*
 * Holds the controls for automatic play: a toggle for the input mode and a row of buttons for the
 * AI behaviour. The toggle and the row do not know each other; they meet in the AutoCombatModel
 * that both receive. Each Initialize() must run before its control reacts to input.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "commons/event.h"
#include "platform/container/injected.h"
#include "platform/scene/scene_object.h"
#include "services/state/combat_settings.h"

namespace Zendra::Vantorra::Platform {
// Declared only, since the members are references to them; the source file includes the full
// types.
class Button;
class Toggle;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {
class IAnalyticsAdapter;
}

namespace Zendra::Vantorra::Game::Core::Combats {

/// The switch that lets the computer play the player's side.
class AutoCombatInputModePresenter final : public Component {
 public:
  void Initialize(std::shared_ptr<AutoCombatModel> autoCombatModel);

 private:
  void OnToggleValueChanged(bool value);

  Ref<Toggle> _toggle;

  Injected<IAnalyticsAdapter> _analyticsAdapter;
  std::shared_ptr<AutoCombatModel> _autoCombatModel;
  // Its handler uses this presenter, so the subscription is kept as a member and is not meant to
  // outlive it.
  Subscription _change;

  BOOST_DESCRIBE_CLASS(AutoCombatInputModePresenter, (Component), (), (), (_toggle))
};

/// Chooses one way for the computer to play.
class AutoCombatModeButton final : public Component {
 public:
  void Initialize(std::function<void(AiBehaviour)> buttonClickedHandle);
  AiBehaviour AutoAiBehaviour() const { return _autoAiBehaviour; }
  // Only marks the button. The choice itself is kept in the model.
  void SetAsActive(bool value) { _activeOverlay->SetActive(value); }

 private:
  // Described below with the references, so each button of the row can be given its own value.
  AiBehaviour _autoAiBehaviour = AiBehaviour::Normal;
  Ref<Button> _button;
  Ref<SceneObject> _activeOverlay;

  Subscription _click;

  BOOST_DESCRIBE_CLASS(AutoCombatModeButton, (Component), (), (), (_autoAiBehaviour, _button, _activeOverlay))
};

/// The row of those buttons, which is there only while the computer plays.
class AutoCombatAiModePresenter final : public Component {
 public:
  void Initialize(std::shared_ptr<AutoCombatModel> autoCombatModel);
  // The handlers capture this presenter while the model is shared and may live longer, so they
  // have to be dropped when the screen closes.
  void Terminate() { _subscriptions.Clear(); }

 private:
  void SetActiveButton(AiBehaviour behaviour);
  void RefreshActive(PlayerInputMode inputMode) { Owner().SetActive(inputMode == PlayerInputMode::Auto); }

  std::vector<Ref<AutoCombatModeButton>> _autoCombatModeButtons;

  std::shared_ptr<AutoCombatModel> _autoCombatModel;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(AutoCombatAiModePresenter, (Component), (), (), (_autoCombatModeButtons))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
