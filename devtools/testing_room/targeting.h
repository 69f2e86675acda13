#pragma once

#include "commons/event.h"
#include "devtools/testing_room/interaction_controller.h"
#include "platform/container/injected.h"
#include "platform/graphics/renderers/line_renderer.h"

namespace Zendra::Vantorra::Game {
class IMessengerService;
}

namespace Zendra::Vantorra::Game::DevTools {

class ProceduralDiscMesh;

/// Aims the selected character, shows that by a line and a ring, and makes those who are hit flinch.
class TestRoomTargeting final : public Component {
 public:
  void Setup(TestRoomInteractionController& interaction, Ref<TestRoomCharacterSlot> selectedSlot,
             Ref<TestRoomCharacterSlot> enemySlot);
  void SetCharacter(Ref<TestRoomCharacterSlot> slot);
  void SetTargetSlot(Ref<TestRoomCharacterSlot> slot);
  void SetTargetingToActiveCharacter();
  /// Hits name no victim, so they go to this slot and its team until the selected character is aimed again.
  void SetStruckSlot(Ref<TestRoomCharacterSlot> slot) { _struckSlot = std::move(slot); }

 private:
  void OnWake() override;
  void OnDestroy() override { _subscriptions.Clear(); }
  void UpdateDisplay();
  void PlayDamage(int targetIndex) const;

  Ref<ProceduralDiscMesh> _radiusDisplay;
  Ref<LineRenderer> _targetingLine;

  Injected<IMessengerService> _messengerService;
  Ref<TestRoomCharacterSlot> _currentlySelectedSlot;
  Ref<TestRoomCharacterSlot> _currentlyTargetedSlot;
  Ref<TestRoomCharacterSlot> _struckSlot;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(TestRoomTargeting, (Component), (), (), (_radiusDisplay, _targetingLine))
};

}  // namespace Zendra::Vantorra::Game::DevTools
