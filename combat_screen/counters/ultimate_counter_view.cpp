/*
 * Lights and clears a row of toggles to match the charge, and slides the row between the height it
 * had on waking and an authored one. A dot counts as on only from the moment its tween starts, so
 * one still waiting is restarted by the next SetUltimate.
 */
#include "combat_screen/counters/ultimate_counter_view.h"

#include "platform/assets/register_type.h"
#include "platform/tween/pose_tweens.h"
#include "platform/ui/widgets/toggle.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

// Killing the tweens also cancels a dot still waiting for its delay, which would otherwise light
// up after being cleared.
void TurnOff(Toggle& dot) {
  KillTweens(&dot.Owner());
  dot.Owner().SetLocalScale(Vec3(1));
  dot.SetIsOn(false);
}

}  // namespace

REGISTER_TYPE(UltimateCounterView);

void UltimateCounterView::OnWake() {
  for (const auto& dot : _points) dot->SetIsOn(false);
  _positionY = Owner().LocalPosition().y;
}

void UltimateCounterView::SetUltimate(int currentUltimate) {
  float delay = 0;
  for (int i = 0; i < std::ssize(_points); ++i) {
    if (i >= currentUltimate) {
      TurnOff(*_points[i]);
    } else if (!_points[i]->IsOn()) {
      AnimateDotCharge(_points[i], delay, i + 1 == std::ssize(_points));
      // Only newly lit dots add to the delay: going from 2 to 5 starts the three at 0, 0.05 and
      // 0.1 seconds by default.
      delay += _delayBetweenDots;
    }
  }
}

void UltimateCounterView::AnimateDotCharge(Ref<Toggle> dot, float delay, bool lastDot) const {
  TurnOff(*dot);
  TweenScale(&dot->Owner(), Vec3(_dotScaleAnimation * (lastDot ? 2 : 1)),
             lastDot ? _lastDotAnimationDuration : _dotScaleAnimationDuration)
      .Repeat(2, Repetition::BackAndForth)
      .After(delay)
      .WhenStarted([dot] { dot->SetIsOn(true); });
}

void UltimateCounterView::MoveTo(float y) {
  KillTweens(&Owner());
  TweenLocalPosition(&Owner(), Axis::Y, y, _moveDownDuration);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
