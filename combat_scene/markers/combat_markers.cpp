/*
 * Places and animates the battle's markers. The base class keeps a world position and places its
 * object from it through the main camera, at Show and again at each late update. The turn marker
 * bypasses that and takes positions directly. The ally marker starts endless tweens once, on
 * waking, while the enemy marker resets its pose and replays a finite animation whenever Show
 * finds it live.
 */
#include "combat_scene/markers/combat_markers.h"

#include "foundation/core/sound_events.h"
#include "foundation/presentation/scene_extensions.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/pose_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/image.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr float ArrowRestHeight = 40;
constexpr float ArrowOutHeight = 60;
constexpr float FadedAlpha = 0.3f;

void SetLocalHeight(SceneObject& object, float height) {
  const Vec3 position = object.LocalPosition();
  object.SetLocalPosition({position.x, height, position.z});
}

}  // namespace

REGISTER_TYPE(TurnMarkerView);
REGISTER_TYPE(SelectedAllyMarker);
REGISTER_TYPE(EnemyTargetMarker);

void CombatMarkerBase::Show(bool state) {
  if (!_camera) _camera = Camera::Main();
  Owner().SetActive(state);
  if (state) Follow();
}

void CombatMarkerBase::Follow() {
  if (_camera) Owner().SetPosition(GetPositionAtDepth(*_camera, _worldPosition, 1));
}

// Leaves out the base's Show, so the camera is never set and the inherited Follow does nothing.
// Otherwise each late update would overwrite the position set directly below.
void TurnMarkerView::Show(bool state) { Owner().SetActive(state); }

void TurnMarkerView::SetPosition(Vec3 position) { Owner().SetPosition(position); }

void SelectedAllyMarker::OnWake() {
  SceneObject& arrow = _arrowImage->Owner();
  const float restHeight = arrow.LocalPosition().y;
  // The arrow starts above its rest height and sinks to it: resting at 10 with a height of 60, it
  // moves between 70 and 10. The speed is used as the duration of one way, so a larger value is
  // slower.
  SetLocalHeight(arrow, restHeight + _height);
  TweenLocalPosition(&arrow, Axis::Y, restHeight, _speed)
      .With(Ease::Linear)
      .Repeat(Tween::Forever, Repetition::BackAndForth);
  TweenScale(&arrow, Axis::Y, _scale, _speed)
      .With(Ease::Linear)
      .After(_speed * 0.15f)
      .Repeat(Tween::Forever, Repetition::BackAndForth);
}

void EnemyTargetMarker::OnWake() {
  // Read from the parents before any animation turns them, since Reset and the end of each turn go
  // back to these angles.
  for (int i = 0; i < ArrowCount; ++i) _arrowStartAngles[i] = _arrows[i]->Parent()->LocalEuler().z;
}

void EnemyTargetMarker::Show(bool state) {
  CombatMarkerBase::Show(state);
  // Under a hidden screen it has not woken, and does not know its angles yet.
  if (!IsLive()) return;
  Reset();
  for (int i = 0; i < ArrowCount; ++i) AnimateArrow(i);
  // With a delay of 0.5 the circle starts to fade at 0.95 and ends at 1.125, in step with the last
  // fade of the arrow images.
  TweenAlpha(_circleImage, FadedAlpha, _delay * 0.35f).After(_delay * 1.9f);
  PostSoundEvent("UI_Target_Select");
}

// Tweens are killed before values are restored, or one still running would write over them.
// Showing the marker again halfway therefore starts from the same pose.
void EnemyTargetMarker::Reset() {
  KillTweens(_circleImage);
  _circleImage->SetAlpha(1);
  for (int i = 0; i < ArrowCount; ++i) {
    KillTweens(_arrows[i]);
    KillTweens(_arrows[i]->Parent());
    KillTweens(_arrowImages[i]);
    SetLocalHeight(*_arrows[i], ArrowRestHeight);
    _arrows[i]->Parent()->SetLocalEuler({0, 0, _arrowStartAngles[i]});
    _arrowImages[i]->SetAlpha(1);
  }
}

void EnemyTargetMarker::AnimateArrow(int index) {
  const auto arrow = _arrows[index];
  const auto pivot = arrow->Parent();
  const auto image = _arrowImages[index];
  const float angle = _arrowStartAngles[index];
  TweenSequence(arrow)
      .Append(TweenLocalPosition(arrow, Axis::Y, ArrowOutHeight, _delay))
      .Append(TweenLocalPosition(arrow, Axis::Y, ArrowRestHeight, _delay));
  // Waits while the arrow moves out, then turns it by 90 degrees while it moves back in. The start
  // angle is written back at the end, so the turns do not add up.
  TweenLocalRotation(pivot, {0, 0, angle - 90}, _delay).After(_delay).Then([pivot, angle] {
    pivot->SetLocalEuler({0, 0, angle});
  });
  TweenSequence(image)
      .Append(TweenAlpha(image, FadedAlpha, _delay))
      .Append(TweenAlpha(image, 1, _delay * 0.9f))
      .Append(TweenAlpha(image, FadedAlpha, _delay * 0.35f));
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
