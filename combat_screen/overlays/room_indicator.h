#pragma once

#include <string>

#include "combat_scene/model/namespaces.h"
#include "foundation/ui/ui_base.h"
#include "platform/animation/animation_controller.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Says which room of the dungeon begins, and closes itself when its animation ends.
class RoomIndicator final : public UiBase {
 public:
  /// Rooms count from 1.
  void SetRoom(int currentRoom, int maxRoom);
  void Terminate() override;

 private:
  void OnWake() override;

  Ref<Label> _currentRoom;
  Ref<Label> _maxRoom;
  Ref<AnimationController> _animator;
  std::string _triggerName;
  std::string _eventCompleted;

  Subscription _animationMessages;

  BOOST_DESCRIBE_CLASS(RoomIndicator, (UiBase), (), (),
                       (_currentRoom, _maxRoom, _animator, _triggerName, _eventCompleted))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
