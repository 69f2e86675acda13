/*
 * Shows one ability and turns a click on it into a message on the bus. SetAbilityState() drives
 * the display: it stores the ability, which the hover handler and the cooldown fill read later, so
 * hovering has no effect until a state has been set. While the ability is not ready, the icon is
 * hidden and the background stays.
 */
#include "combat_screen/classic/ability_button.h"

#include <string>
#include <utility>

#include "foundation/core/service_locator.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(AbilityButton);

void AbilityButton::Initialize(int abilityIndex, HoverStartDelegate hoverStartedHandle,
                               HoverEndDelegate hoverEndedHandle) {
  _abilityIndex = abilityIndex;
  // Drops the handlers of an earlier call, so that initializing twice does not publish each click
  // twice.
  _buttonEvents.Clear();
  _buttonEvents += _button->OnClick.Subscribe([this] { OnClick(); });
  _buttonEvents += _button->HoverStarted.Subscribe([this, hoverStarted = std::move(hoverStartedHandle)] {
    if (_ability) hoverStarted(Owner(), *_ability);
  });
  _buttonEvents += _button->HoverEnded.Subscribe(std::move(hoverEndedHandle));
}

void AbilityButton::SetAbilityState(const AbilityState& abilityState) {
  // Comes first, because SetCooldown() reads the full cooldown from it.
  _ability = abilityState.SharedAbility();
  SetButtonInteractability(abilityState.IsReady());
  SetCooldown(abilityState.CurrentCooldown());
}

void AbilityButton::SetIcon(const std::shared_ptr<Sprite>& sprite) {
  _icon->SetSprite(sprite);
  _background->SetSprite(sprite);
}

void AbilityButton::ShowGraphics(bool value) {
  SetButtonInteractability(_button->IsInteractable());
  _icon->Owner().SetActive(value);
  _background->Owner().SetActive(value);
}

void AbilityButton::SetButtonInteractability(bool value) {
  if (!_background->Owner().IsActiveSelf()) return;
  _button->SetInteractable(value);
  _icon->Owner().SetActive(value);
}

void AbilityButton::SetCooldown(int currentCooldown) {
  SetCooldownText(currentCooldown);
  SetCooldownFill(currentCooldown, _ability ? _ability->Cooldown : 0);
}

void AbilityButton::SetCooldownText(int currentCooldown) {
  _cooldownText->Owner().SetActive(currentCooldown != 0);
  _cooldownText->SetText(std::to_string(currentCooldown));
}

void AbilityButton::SetCooldownFill(int currentCooldown, int fullCooldown) {
  // With 3 of 4 turns left the fill is 1 - 3/4 = 0.25; without the casts 3/4 would be 0. A full
  // cooldown of 0 gives a full icon instead of a division by zero.
  _icon->SetFillAmount(fullCooldown > 0 ? 1 - static_cast<float>(currentCooldown) / static_cast<float>(fullCooldown)
                                        : 1);
}

void AbilityButton::OnClick() {
  // Emptied before anything runs, so a callback that is set during this click waits for the next
  // one.
  const auto onClick = std::exchange(_onNextClick, nullptr);
  ServiceLocator<IMessengerService>::Service().Publish(AbilityButtonClickedMessage(_abilityIndex));
  if (onClick) onClick();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
