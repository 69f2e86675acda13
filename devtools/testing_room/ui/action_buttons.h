#pragma once

#include <string>
#include <vector>

#include "commons/event.h"
#include "devtools/testing_room/character_slot.h"
#include "devtools/testing_room/test_room_data.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"

namespace Zendra::Vantorra::Game::DevTools {

/// Goes on an object with a button.
class TestRoomUIButton : public Component {
 public:
  void SetText(std::string text) { _label->SetText(std::move(text)); }
  void SetInteractable(bool interactable);

 protected:
  virtual void ButtonPressed() {}

 private:
  void OnWake() override;

  Ref<Label> _label;
  Subscription _clicks;

  BOOST_DESCRIBE_CLASS(TestRoomUIButton, (Component), (), (), (_label))
};

class TestRoomAbilityButton final : public TestRoomUIButton {
 public:
  /// Shows what follows the label's last underscore.
  void Setup(const AbilityEntry& entry);

  /// With the entry's index and its duration.
  Event<int, float> OnButtonPressed;

 private:
  void ButtonPressed() override { OnButtonPressed(_index, _duration); }

  int _index = 0;
  float _duration = 0;

  BOOST_DESCRIBE_CLASS(TestRoomAbilityButton, (TestRoomUIButton), (), (), ())
};

class TestRoomAnimationButton final : public TestRoomUIButton {
 public:
  void Setup(const TestRoomData::AnimationData& animation);

  Event<const std::string&> OnButtonPressed;

 private:
  void ButtonPressed() override { OnButtonPressed(_triggerName); }

  std::string _triggerName;

  BOOST_DESCRIBE_CLASS(TestRoomAnimationButton, (TestRoomUIButton), (), (), ())
};

/// A fixed number of buttons for a character's timelines; those beyond that number get none.
class TimelineButtonGroup : public Component {
 public:
  void InitializeButtons();
  void SetCharacter(Ref<TestRoomCharacterSlot> slot);

  /// With the duration of what now plays.
  Event<float> OnButtonPressed;

 private:
  virtual int ButtonCount() const = 0;
  virtual std::vector<AbilityEntry> EntriesOf(const TestRoomCharacterSlot& slot) const = 0;
  virtual void Play(TestRoomCharacterSlot& slot, int index) const = 0;

  Ref<TestRoomAbilityButton> _abilityButtonTemplate;

  Ref<TestRoomCharacterSlot> _character;
  std::vector<Ref<TestRoomAbilityButton>> _abilityButtons;
  Subscriptions _presses;

  BOOST_DESCRIBE_CLASS(TimelineButtonGroup, (Component), (), (), (_abilityButtonTemplate))
};

class TestRoomAbilityButtonController final : public TimelineButtonGroup {
  int ButtonCount() const override { return 4; }
  std::vector<AbilityEntry> EntriesOf(const TestRoomCharacterSlot& slot) const override {
    return slot.GetAbilityData();
  }
  void Play(TestRoomCharacterSlot& slot, int index) const override { slot.PlayAbility(index); }

  BOOST_DESCRIBE_CLASS(TestRoomAbilityButtonController, (TimelineButtonGroup), (), (), ())
};

class TestRoomLandingSkillButtonController final : public TimelineButtonGroup {
  int ButtonCount() const override { return 2; }
  std::vector<AbilityEntry> EntriesOf(const TestRoomCharacterSlot& slot) const override {
    return slot.GetLandingSkillNames();
  }
  void Play(TestRoomCharacterSlot& slot, int version) const override { slot.PlayLandingSkill(version > 0); }

  BOOST_DESCRIBE_CLASS(TestRoomLandingSkillButtonController, (TimelineButtonGroup), (), (), ())
};

/// The animations that go with one way of standing idle.
class TestRoomAnimationButtonController final : public Component {
 public:
  void InitializeButtons(const std::vector<TestRoomData::AnimationData>& animations);
  /// Showing the group puts the character into its idle mode.
  void SetActive(bool active);
  void SetCharacter(Ref<TestRoomCharacterSlot> slot) { _character = std::move(slot); }

 private:
  Ref<TestRoomAnimationButton> _animationButtonTemplate;
  int _idleMode = 0;

  Ref<TestRoomCharacterSlot> _character;
  Subscriptions _presses;

  BOOST_DESCRIBE_CLASS(TestRoomAnimationButtonController, (Component), (), (), (_animationButtonTemplate, _idleMode))
};

/// The four groups of buttons, which lie below it, and the toggles that show them.
class TestRoomButtonController final : public Component {
 public:
  void Setup(const TestRoomData::UIContext& context);
  void SetCharacter(const Ref<TestRoomCharacterSlot>& slot);

 private:
  void SetupToggles();
  void ToggleChanged();
  void DisableButtonsWhilePlaying(float seconds);
  Routine DisableButtonsFlow(float seconds);
  void SetButtonsEnabled(bool enabled);

  Ref<TestRoomAbilityButtonController> _abilityButtons;
  Ref<TestRoomAnimationButtonController> _combatAnimationsButtons;
  Ref<TestRoomAnimationButtonController> _standAnimationsButtons;
  Ref<TestRoomLandingSkillButtonController> _landingSkillButtons;
  Ref<Toggle> _abilityToggle;
  Ref<Toggle> _combatAnimationsToggle;
  Ref<Toggle> _standAnimationsToggle;
  Ref<Toggle> _landingSkillToggle;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(TestRoomButtonController, (Component), (), (),
                       (_abilityButtons, _combatAnimationsButtons, _standAnimationsButtons, _landingSkillButtons,
                        _abilityToggle, _combatAnimationsToggle, _standAnimationsToggle, _landingSkillToggle))
};

}  // namespace Zendra::Vantorra::Game::DevTools
