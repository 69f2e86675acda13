#pragma once

#include <optional>
#include <string>

#include "commons/event.h"
#include "devtools/testing_room/character_slot.h"
#include "devtools/testing_room/test_room_data.h"
#include "platform/ui/widgets/toggle.h"

namespace Zendra::Vantorra::Game::DevTools {

class TestRoomCharacterUI;
class TestRoomEnvironmentSelectorUI;
class TestRoomInteractionController;
class TestRoomUIButtons;

/// All the room's controls, as the events that the room listens to.
class TestRoomUI final : public Component {
 public:
  void Setup(const TestRoomData::UIContext& context, TestRoomInteractionController& interaction);
  /// Shows the slot in the character panel.
  void SetSlotSelected(const Ref<TestRoomCharacterSlot>& slot);

  Event<Ref<TestRoomCharacterSlot>, CharacterEntry> OnCharacterSelected;
  /// A menu name, or none for the base room.
  Event<const std::optional<std::string>&> OnEnvironmentSelected;
  /// True for the player's team.
  Event<bool> OnTeamChanged;
  Event<bool> OnAutoCombatSet;
  Event<float> OnTimeOffsetChanged;
  /// True for the battle's formation.
  Event<bool> OnFormationChanged;

 private:
  Ref<TestRoomCharacterUI> _characterUI;
  Ref<TestRoomEnvironmentSelectorUI> _environmentUI;
  Ref<TestRoomUIButtons> _buttons;
  Ref<Toggle> _formationUI;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(TestRoomUI, (Component), (), (), (_characterUI, _environmentUI, _buttons, _formationUI))
};

}  // namespace Zendra::Vantorra::Game::DevTools
