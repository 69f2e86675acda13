#pragma once

#include <vector>

#include "combat_scene/model/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Toggle;
}

namespace Zendra::Vantorra::Game::Core::Combats {

/// The row of dots under a health bar that fills up to the ultimate.
class UltimateCounterView final : public Component {
 public:
  /// New dots light up one after another; spent ones go out at once.
  void SetUltimate(int currentUltimate);
  void MoveDown() { MoveTo(_moveDownPositionY); }
  void MoveUp() { MoveTo(_positionY); }
  /// Shows the authored charge, to try the dots.
  void Test() { SetUltimate(_charge); }

 private:
  void OnWake() override;
  void MoveTo(float y);
  void AnimateDotCharge(Ref<Toggle> dot, float delay, bool lastDot) const;

  std::vector<Ref<Toggle>> _points;
  float _moveDownPositionY = 0;
  float _moveDownDuration = 0.1f;
  float _dotScaleAnimation = 1.2f;
  float _dotScaleAnimationDuration = 0.5f;
  float _delayBetweenDots = 0.05f;
  float _lastDotAnimationDuration = 0.2f;
  int _charge = 0;

  float _positionY = 0;

  BOOST_DESCRIBE_CLASS(UltimateCounterView, (Component), (), (),
                       (_points, _moveDownPositionY, _moveDownDuration, _dotScaleAnimation, _dotScaleAnimationDuration,
                        _delayBetweenDots, _lastDotAnimationDuration, _charge))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
