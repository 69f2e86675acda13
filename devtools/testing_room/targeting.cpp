/*
 * Keeps the selected slot aimed at the targeted one, draws that aim, and passes damage messages on
 * to the slots. A change of either slot runs through `SetTargetingToActiveCharacter`, which aims
 * first and then redraws. `_struckSlot` follows the target on each of these runs, but can be
 * pointed elsewhere in between.
 */
#include "devtools/testing_room/targeting.h"

#include "devtools/testing_room/discs.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

constexpr Vec3 AboveTheFloor{0, 0.02f, 0};
constexpr float RingRadius = 1;
constexpr float LineGap = 0.05f;
constexpr int EveryTarget = -1;

}  // namespace

REGISTER_TYPE(TestRoomTargeting);

void TestRoomTargeting::OnWake() {
  _subscriptions += _messengerService->Subscribe<TriggerDamageOnTargetMessage>(
      [this](const auto& message) { PlayDamage(message.TargetIndex); });
  // With no slot selected this switches the object off, until `Setup` names both slots.
  SetCharacter(nullptr);
}

void TestRoomTargeting::Setup(TestRoomInteractionController& interaction, Ref<TestRoomCharacterSlot> selectedSlot,
                              Ref<TestRoomCharacterSlot> enemySlot) {
  _subscriptions += interaction.OnTargetChanged.Subscribe([this](auto slot) { SetTargetSlot(slot); });
  _subscriptions += interaction.OnSelectedSlotChanged.Subscribe([this](auto slot) { SetCharacter(slot); });
  SetCharacter(std::move(selectedSlot));
  SetTargetSlot(std::move(enemySlot));
}

void TestRoomTargeting::SetCharacter(Ref<TestRoomCharacterSlot> slot) {
  _currentlySelectedSlot = std::move(slot);
  SetTargetingToActiveCharacter();
}

void TestRoomTargeting::SetTargetSlot(Ref<TestRoomCharacterSlot> slot) {
  _currentlyTargetedSlot = std::move(slot);
  SetTargetingToActiveCharacter();
}

void TestRoomTargeting::SetTargetingToActiveCharacter() {
  // Ends a choice made through `SetStruckSlot`, even when no slot is selected.
  _struckSlot = _currentlyTargetedSlot;
  if (_currentlySelectedSlot && _currentlyTargetedSlot) {
    _currentlySelectedSlot->SetTarget(_currentlyTargetedSlot, _currentlyTargetedSlot->BelongsToTeam());
  }
  UpdateDisplay();
}

void TestRoomTargeting::UpdateDisplay() {
  const auto view = _currentlySelectedSlot ? _currentlySelectedSlot->CharacterView() : nullptr;
  // Both slots need a loaded character; aiming at an empty slot shows nothing.
  const bool isAimed = view && _currentlyTargetedSlot && _currentlyTargetedSlot->CharacterView();
  Owner().SetActive(isAimed);
  if (!isAimed) return;

  const Vec3 from = _currentlySelectedSlot->Owner().Position();
  // The aim point is the selected character's own target locator, not the targeted slot's
  // position.
  const Vec3 target = view->Locators().TargetLocator->Owner().Position();
  const Vec3 direction = Normalized(target - from);
  Owner().SetPosition(from);
  _radiusDisplay->Owner().SetPosition(target + AboveTheFloor);
  _radiusDisplay->SetVertices(RingRadius, false);
  // Runs from just outside the character to the near edge of the ring: with a radius of 0.5 and a
  // target 5 away, from 0.55 to 4 along the way.
  _targetingLine->SetEnds(from + direction * (view->ViewData().Radius + LineGap) + AboveTheFloor,
                          target + AboveTheFloor - direction * RingRadius);
}

// The index counts the team's slots, not the ability's targets.
void TestRoomTargeting::PlayDamage(int targetIndex) const {
  if (!_struckSlot || !_struckSlot->BelongsToTeam()) return;
  const auto& slots = _struckSlot->BelongsToTeam()->Slots();
  // With five slots, -1 reaches all five, 2 the third, and 7 falls back to the struck slot.
  if (targetIndex == EveryTarget) {
    for (const auto& slot : slots) slot->PlayDamage();
  } else {
    (targetIndex >= 0 && targetIndex < std::ssize(slots) ? slots[targetIndex] : _struckSlot)->PlayDamage();
  }
}

}  // namespace Zendra::Vantorra::Game::DevTools
