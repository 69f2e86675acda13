/*
 * Writes the room numbers, starts the animation through a trigger, and has the UI service remove
 * the indicator when a message carries the completion name. The subscription made on waking lasts
 * until Terminate.
 */
#include "combat_screen/overlays/room_indicator.h"

#include "combat_scene/timelines/animation_messages.h"
#include "foundation/core/service_locator.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(RoomIndicator);

void RoomIndicator::OnWake() {
  _animationMessages = Messenger().Subscribe<TriggerAnimationMessage>([this](const auto& message) {
    if (message.TriggerName == _eventCompleted) ServiceLocator<IUiService>::Service().Remove(this);
  });
}

void RoomIndicator::SetRoom(int currentRoom, int maxRoom) {
  Owner().SetActive(true);
  _currentRoom->SetText(std::to_string(currentRoom));
  // Room 2 of 5 reads "2" in one label and "/5" in the other.
  _maxRoom->SetText("/" + std::to_string(maxRoom));
  _animator->SetTrigger(_triggerName);
}

void RoomIndicator::Terminate() {
  _animationMessages.Dispose();
  UiBase::Terminate();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
