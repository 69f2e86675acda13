/*
 * Declares the sliding scroll together with the two horizontal positions it travels between.
 */
#pragma once

#include "combat_scene/model/namespaces.h"
#include "foundation/ui/ui_base.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The scroll that slides across the screen and hides the change of rooms.
class WaveTransitionOverlay final : public UiBase {
 public:
  static constexpr float CenterPositionX = 0;
  static constexpr float OutPositionX = -4012;

  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Hide(Transition transitionMode = {}, Callback onDone = {}) override;

 private:
  // Must run before the scroll first moves, because Hide puts it back to this position.
  void OnWake() override { _initialPosition = _scrollTransform->AnchoredPosition(); }
  Tween SlideTo(float x);

  Ref<UiRect> _scrollTransform;
  // Goes into the tween call where the duration belongs, so a larger value gives a slower slide.
  float _tweenSpeed = 1;

  Vec2 _initialPosition{0};

  BOOST_DESCRIBE_CLASS(WaveTransitionOverlay, (UiBase), (), (), (_scrollTransform, _tweenSpeed))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
