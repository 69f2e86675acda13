/*
 * Turns pointer events on a studio's picture into movements of the hero. A drag only sets a speed;
 * the update of each frame damps that speed and then turns the hero, so a spin fades out after the
 * last drag. Presses and releases go to the tap trigger, which tells taps from swipes and counts
 * quick series. Both helpers need Initialize first and ask the presenter for the hero at each use,
 * since there may be none.
 */
#include "screens/photo_studio/hero_interaction.h"

#include <algorithm>
#include <cmath>

#include "combat_scene/characters/character_view.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"
#include "screens/photo_studio/photo_studio_view.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(HeroInteraction);

void HeroRotator::Initialize(HeroRotationConfiguration config,
                             Ref<PhotoStudioCharacterViewPresenter> characterViewPresenter) {
  *this = {};
  // Must follow the reset above, which clears leftover speeds from an earlier use along with the
  // old configuration.
  _config = std::move(config);
  _characterViewPresenter = std::move(characterViewPresenter);
}

// The turning speed is replaced by each event, while dizziness adds up with its sign, so dragging
// back and forth cancels out. At the default limits of 25 and 1000, it takes at least 40 events at
// full speed, and more as the sum wears off between frames.
void HeroRotator::Drag(const PointerEvent& event) {
  _rotationVelocity = CalculateRotation(event);
  _dizzyVelocity += _rotationVelocity;
  if (CheckDizziness()) TriggerDizziness();
}

void HeroRotator::ReduceVelocities() {
  const float seconds = Time().Delta;
  _rotationVelocity = SmoothFollow(_rotationVelocity, 0, _referenceVelocity, _config.Smoothing, seconds);
  _dizzyVelocity =
      SmoothFollow(_dizzyVelocity, 0, _dizzyReferenceVelocity, _config.DizzySpinWindow, seconds, _config.MaxDizzySpeed);
}

// Multiplying on the right turns the hero about its own up axis. A NaN speed is skipped because it
// would spoil the rotation for good, and normalizing keeps rounding errors from building up over
// the frames.
void HeroRotator::RotateHero() const {
  const auto hero = _characterViewPresenter->CharacterView();
  if (!hero || _rotationVelocity == 0 || std::isnan(_rotationVelocity)) return;
  hero->Owner().SetLocalRotation(glm::normalize(hero->Owner().LocalRotation() * AngleAxis(_rotationVelocity, AxisUp)));
}

// With the default sensitivity, 10 pixels to the right give -10, and 40 give -40, which is clamped
// to -25. MaxRotationSpeed must not be negative, or the clamp's bounds would be reversed.
float HeroRotator::CalculateRotation(const PointerEvent& event) const {
  return std::clamp(InvertRotation * event.Delta.x * _config.Sensitivity, -_config.MaxRotationSpeed,
                    _config.MaxRotationSpeed);
}

bool HeroRotator::CheckDizziness() const {
  return _config.AllowDizziness && std::abs(_dizzyVelocity) >= _config.DizzyVelocityThreshold;
}

// The sum is cleared even without a hero; otherwise the next drag could trigger again at once.
void HeroRotator::TriggerDizziness() {
  if (const auto hero = _characterViewPresenter->CharacterView()) hero->TriggerAnimation(_config.DizzyAnimationTrigger);
  _dizzyVelocity = 0;
}

void HeroTapTrigger::Initialize(HeroTapConfiguration config,
                                Ref<PhotoStudioCharacterViewPresenter> characterViewPresenter) {
  *this = {};
  _config = std::move(config);
  _characterViewPresenter = std::move(characterViewPresenter);
  const Vec2 screen = Window::ScreenSize();
  // Squared, to spare a root in IsClickNotSwipe. A 1920 by 1080 screen gives 4852800 / 60 = 80880,
  // a way of about 284 pixels. It is worked out only here, so a later change of size needs another
  // Initialize.
  _dragThreshold = glm::dot(screen, screen) / ScreenFraction;
}

void HeroTapTrigger::PointerDown(const PointerEvent& event) { _pointerDownPosition = event.Position; }

// The series is counted before the cooldown check, so taps during a cooldown still count. When a
// series completes, its own cooldown then holds back the plain tap animation.
void HeroTapTrigger::PointerUp(const PointerEvent& event) {
  if (!IsClickValid(event)) return;
  if (_config.AllowMultiTapping) HandleMultiClick();
  if (!IsCooldownOver()) return;
  if (const auto hero = _characterViewPresenter->CharacterView()) hero->TriggerAnimation(_config.TapAnimationTrigger);
  SetAnimationCooldown(_config.TapAnimationCooldown);
}

bool HeroTapTrigger::IsClickFastEnough() const {
  return SystemOf<Input>().PressSeconds() <= _config.ClickTimeThreshold;
}

bool HeroTapTrigger::IsClickNotSwipe(const PointerEvent& event) const {
  const Vec2 way = event.Position - _pointerDownPosition;
  return glm::dot(way, way) <= _dragThreshold;
}

// The last tap starts at minus infinity, so the first tap never continues a series.
bool HeroTapTrigger::IsMulticlickValid() const { return Time().Game - _lastTap <= _config.MultiTapWindow; }

bool HeroTapTrigger::IsCooldownOver() const { return Time().Game >= _nextAnimationTime; }

// With a threshold of 5, the first tap sets the counter to 0 and the sixth quick one brings it to
// 5 and fires. The tap after that starts again at 0. The pause must be measured before the last
// tap's time is overwritten.
void HeroTapTrigger::HandleMultiClick() {
  _multiClickCounter = IsMulticlickValid() && !IsMultitapped() ? _multiClickCounter + 1 : 0;
  _lastTap = Time().Game;
  if (!IsMultitapped()) return;
  if (const auto hero = _characterViewPresenter->CharacterView()) {
    // Withdraws a trigger that an earlier tap of the series may have set, so that it does not
    // compete with the animation of the series.
    hero->ResetAnimationTrigger(_config.TapAnimationTrigger);
    hero->TriggerAnimation(_config.MultiTapAnimationTrigger);
  }
  SetAnimationCooldown(_config.MultiTapAnimationCooldown);
}

void HeroTapTrigger::SetAnimationCooldown(float cooldown) { _nextAnimationTime = Time().Game + cooldown; }

void HeroInteraction::Initialize() {
  // The helpers take copies, so later changes to the settings reach them only through another
  // Initialize.
  _heroTapper.Initialize(_tapConfig, _characterViewPresenter);
  _heroRotator.Initialize(_rotationConfig, _characterViewPresenter);
}

bool HeroInteraction::OnPointerDown(const PointerEvent& event) {
  if (_tapConfig.AllowTapping) _heroTapper.PointerDown(event);
  return _tapConfig.AllowTapping;
}

void HeroInteraction::OnPointerUp(const PointerEvent& event) { _heroTapper.PointerUp(event); }

void HeroInteraction::OnUpdate() {
  _heroRotator.ReduceVelocities();
  _heroRotator.RotateHero();
}

}  // namespace Zendra::Vantorra::Game
