#include "devtools/testing_room/ui/action_buttons.h"

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(TestRoomAbilityButton);
REGISTER_TYPE(TestRoomAnimationButton);
REGISTER_TYPE(TestRoomAbilityButtonController);
REGISTER_TYPE(TestRoomLandingSkillButtonController);
REGISTER_TYPE(TestRoomAnimationButtonController);
REGISTER_TYPE(TestRoomButtonController);

void TestRoomUIButton::OnWake() {
  _clicks = Owner().GetComponent<Button>()->OnClick.Subscribe([this] { ButtonPressed(); });
}

void TestRoomUIButton::SetInteractable(bool interactable) {
  Owner().GetComponent<Button>()->SetInteractable(interactable);
}

void TestRoomAbilityButton::Setup(const AbilityEntry& entry) {
  const auto underscore = entry.Label.rfind('_');
  SetText(underscore == std::string::npos ? entry.Label : entry.Label.substr(underscore + 1));
  _index = entry.Index;
  _duration = entry.Data.Duration;
}

void TestRoomAnimationButton::Setup(const TestRoomData::AnimationData& animation) {
  SetText(animation.ButtonName);
  _triggerName = animation.TriggerName;
}

void TimelineButtonGroup::InitializeButtons() {
  for (int i = 0; i < ButtonCount(); ++i) {
    const auto& button = _abilityButtons.emplace_back(Instantiate(_abilityButtonTemplate, &Owner()));
    _presses += button->OnButtonPressed.Subscribe([this](int index, float duration) {
      if (_character) Play(*_character, index);
      OnButtonPressed(duration);
    });
  }
}

void TimelineButtonGroup::SetCharacter(Ref<TestRoomCharacterSlot> slot) {
  _character = std::move(slot);
  const auto entries = EntriesOf(*_character);
  for (std::size_t i = 0; i < _abilityButtons.size(); ++i) {
    _abilityButtons[i]->Owner().SetActive(i < entries.size());
    if (i < entries.size()) _abilityButtons[i]->Setup(entries[i]);
  }
}

void TestRoomAnimationButtonController::InitializeButtons(const std::vector<TestRoomData::AnimationData>& animations) {
  for (const auto& animation : animations) {
    if (!animation.Active) continue;
    const auto button = Instantiate(_animationButtonTemplate, &Owner());
    button->Setup(animation);
    _presses += button->OnButtonPressed.Subscribe([this](const std::string& trigger) {
      if (_character) _character->PlayAnimation(trigger);
    });
  }
}

void TestRoomAnimationButtonController::SetActive(bool active) {
  Owner().SetActive(active);
  if (active && _character) _character->SetIdleMode(_idleMode);
}

void TestRoomButtonController::Setup(const TestRoomData::UIContext& context) {
  _combatAnimationsButtons->InitializeButtons(context.CombatAnimations);
  _standAnimationsButtons->InitializeButtons(context.StandAnimations);
  for (const auto& group :
       {Ref<TimelineButtonGroup>(_abilityButtons), Ref<TimelineButtonGroup>(_landingSkillButtons)}) {
    group->InitializeButtons();
    _subscriptions += group->OnButtonPressed.Subscribe([this](float seconds) { DisableButtonsWhilePlaying(seconds); });
  }
  SetupToggles();
}

void TestRoomButtonController::SetCharacter(const Ref<TestRoomCharacterSlot>& slot) {
  _abilityButtons->SetCharacter(slot);
  _combatAnimationsButtons->SetCharacter(slot);
  _standAnimationsButtons->SetCharacter(slot);
  _landingSkillButtons->SetCharacter(slot);
}

void TestRoomButtonController::SetupToggles() {
  for (const auto& toggle : {_abilityToggle, _combatAnimationsToggle, _standAnimationsToggle, _landingSkillToggle}) {
    _subscriptions += toggle->OnChanged.Subscribe([this](bool) { ToggleChanged(); });
  }
  ToggleChanged();
}

void TestRoomButtonController::ToggleChanged() {
  _abilityButtons->Owner().SetActive(_abilityToggle->IsOn());
  _combatAnimationsButtons->SetActive(_combatAnimationsToggle->IsOn());
  _standAnimationsButtons->SetActive(_standAnimationsToggle->IsOn());
  _landingSkillButtons->Owner().SetActive(_landingSkillToggle->IsOn());
}

void TestRoomButtonController::DisableButtonsWhilePlaying(float seconds) {
  StopAllRoutines();
  StartRoutine(DisableButtonsFlow(seconds));
}

Routine TestRoomButtonController::DisableButtonsFlow(float seconds) {
  SetButtonsEnabled(false);
  co_await WaitSeconds(seconds);
  SetButtonsEnabled(true);
}

void TestRoomButtonController::SetButtonsEnabled(bool enabled) {
  for (const auto& button : Owner().GetComponentsInChildren<TestRoomUIButton>(Among::All))
    button->SetInteractable(enabled);
}

}  // namespace Zendra::Vantorra::Game::DevTools
