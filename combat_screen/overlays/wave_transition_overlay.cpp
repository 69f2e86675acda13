/*
 * Moves a scroll to the centre on Show and off to the left on Hide, both through SlideTo, which
 * kills a running slide before it starts the next.
 */
#include "combat_screen/overlays/wave_transition_overlay.h"

#include <utility>

#include "foundation/core/sound_events.h"
#include "platform/assets/register_type.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(WaveTransitionOverlay);

void WaveTransitionOverlay::Show(Transition transitionMode, Callback onDone) {
  SlideTo(CenterPositionX);
  PostSoundEvent("UI_Wind");
  UiBase::Show(transitionMode, std::move(onDone));
}

void WaveTransitionOverlay::Hide(Transition /*transitionMode*/, Callback onDone) {
  SlideTo(OutPositionX).Then([this, onDone = std::move(onDone)] {
    Owner().SetActive(false);
    // Back where it stood on waking, so that the next Show slides in from there.
    _scrollTransform->SetAnchoredPosition(_initialPosition);
    if (onDone) onDone();
  });
}

Tween WaveTransitionOverlay::SlideTo(float x) {
  KillTweens(&_scrollTransform->Owner());
  return TweenAnchoredPosition(_scrollTransform, Axis::X, x, _tweenSpeed);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
