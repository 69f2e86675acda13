#pragma once

#include <functional>
#include <memory>

#include "combat_engine/state/ability_state.h"
#include "combat_scene/model/namespaces.h"
#include "foundation/messaging/bus_message.h"
#include "foundation/ui/controls/hoverable_button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/ftue/ftue_behaviours.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The player chose one of the current combatant's active abilities.
struct AbilityButtonClickedMessage : SimpleBusMessageBase {
  explicit AbilityButtonClickedMessage(int abilityIndex) : AbilityIndex(abilityIndex) {}

  int AbilityIndex;
};

/// The button of one ability in the classic battle. Its background is a darkened copy of its icon.
class AbilityButton final : public Component, public IFtueAbilityButton {
 public:
  using HoverStartDelegate = std::function<void(SceneObject& button, const Ability&)>;
  using HoverEndDelegate = std::function<void()>;

  void Initialize(int abilityIndex, HoverStartDelegate hoverStartedHandle, HoverEndDelegate hoverEndedHandle);
  void SetAbilityState(const AbilityState& abilityState);
  void SetIcon(const std::shared_ptr<Sprite>& sprite);
  void Show(bool value) { Owner().SetActive(value); }

  void ShowGraphics(bool value) override;
  /// Does nothing while the graphics are hidden.
  void SetButtonInteractability(bool value) override;
  void SetCooldown(int currentCooldown) override;
  void SetCooldownText(int currentCooldown);
  void SetCooldownFill(int currentCooldown, int fullCooldown);
  /// The next click also calls this, once.
  void SetupWaitForClick(std::function<void()> onClick) override { _onNextClick = std::move(onClick); }

 private:
  void OnClick();

  Ref<Image> _icon;
  Ref<Image> _background;
  Ref<HoverableButton> _button;
  Ref<Label> _cooldownText;

  int _abilityIndex = 0;
  Shared<Ability> _ability;
  std::function<void()> _onNextClick;
  Subscriptions _buttonEvents;

  BOOST_DESCRIBE_CLASS(AbilityButton, (Component), (), (), (_icon, _background, _button, _cooldownText))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
