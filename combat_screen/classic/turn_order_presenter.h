#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "combat_screen/classic/turn_order_movement.h"
#include "platform/container/injected.h"
#include "platform/tasks/routine.h"
#include "platform/ui/image.h"

namespace Zendra::Vantorra::Game {
class CharacterAvatarIconLoader;
}

namespace Zendra::Vantorra::Game::Core::Combats {

/// One portrait of the turn-order bar.
class TurnOrderCharacterIcon final : public Component {
 public:
  void Initialize(const UiRect& defaultPoint) { Clear(defaultPoint); }
  /// Puts it there at once, without its death cross.
  void Clear(const UiRect& uiRect);
  void Set(const CombatantState& combatantState, std::shared_ptr<Texture> icon);

  Routine MoveTo(Ref<UiRect> targetPosition);
  Routine PlayShrinkingAnimation();
  Routine PlayTurnEnded(Ref<UiRect> defaultPosition);
  Routine PlayDeath(Ref<UiRect> defaultPosition);

 private:
  Ref<TextureImage> _icon;
  Ref<SceneObject> _allyBackground;
  Ref<SceneObject> _enemyBackground;
  Ref<SceneObject> _crossIcon;

  BOOST_DESCRIBE_CLASS(TurnOrderCharacterIcon, (Component), (), (),
                       (_icon, _allyBackground, _enemyBackground, _crossIcon))
};

/// These are siblings of the portraits.
struct IconPositions {
  /// The first is that of whoever acts now.
  std::vector<Ref<UiRect>> TargetPositions;
  /// Where hidden portraits wait.
  Ref<UiRect> StartPosition;
};
BOOST_DESCRIBE_STRUCT(IconPositions, (), (TargetPositions, StartPosition))

/// The bar with the portraits of those who act next. It plays its commands one after the other.
class TurnOrderPresenter : public Component {
 public:
  void Initialize() { Clear(); }
  int NumSlots() const { return static_cast<int>(_iconPositions.TargetPositions.size()); }
  /// They play after those that are still waiting.
  virtual void Refresh(const std::vector<TurnOrderMovementCommand>& movementCommands);
  /// Empties and hides the bar.
  void Clear();

 private:
  Routine PlayCommands();
  Routine Play(TurnOrderMovementCommand command);
  Routine Enter(TurnOrderMovementCommand command);
  Routine Move(int from, int to);
  Routine Leave(int slot, bool hasDied);

  IconPositions _iconPositions;
  std::vector<Ref<TurnOrderCharacterIcon>> _icons;

  Injected<CharacterAvatarIconLoader> _characterIconLoader;
  std::deque<TurnOrderMovementCommand> _movementCommands;
  std::vector<Ref<TurnOrderCharacterIcon>> _inactiveIcons;
  /// By slot.
  std::vector<Ref<TurnOrderCharacterIcon>> _activeIcons;
  RunningRoutine _playing;

  BOOST_DESCRIBE_CLASS(TurnOrderPresenter, (Component), (), (), (_iconPositions, _icons))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
