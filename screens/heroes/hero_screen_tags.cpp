/*
 * Pops tags out from a hero and then moves them round small ellipses. The group works out how far
 * off they stand from the hero's width, staggers their start, and keeps a timer that holds the
 * drift back until it has run out. Initialize must come before Show, since it records the authored
 * places and spreads the starting angles.
 */
#include "screens/heroes/hero_screen_tags.h"

#include <cmath>

#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/tween/pose_tweens.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr Vec2 OrbitRadii{8, 3};
constexpr float PopSeconds = 0.25f;
constexpr float FirstDelay = 0.25f;
constexpr float DelayStep = 0.05f;
constexpr float NearestX = 270;
constexpr float FurthestX = 340;
constexpr float WidestHeroRadius = 0.87f;

}  // namespace

REGISTER_TYPE(HeroScreenTagItem);

void HeroScreenTagItem::Initialize(float startAngle) {
  _origin = Area().AnchoredPosition();
  _angle = startAngle;
}

void HeroScreenTagItem::Show(float targetX, float delay) {
  // Only the sign of the authored place survives: a tag at -300 with a target of 305 goes to -305.
  // It stays negative, so later calls keep the side.
  _origin.x = IsInvertedPosition(targetX) ? -targetX : targetX;
  // Borrowed to find the point on the ellipse where the pop should end, so that the drift goes on
  // from there without a jump. The tag is then put back to the center, at no size.
  UpdateAnimation();
  const Vec2 onOrbit = Area().AnchoredPosition();
  Owner().SetLocalScale(Vec3(0));
  Area().SetAnchoredPosition(Vec2(0));

  const auto spring = Easing::OutElastic(0.5f, 0.25f);
  TweenAnchoredPosition(&Area(), onOrbit, PopSeconds).With(spring).After(delay);
  TweenScale(&Owner(), Vec3(1), PopSeconds).With(spring).After(delay);
}

void HeroScreenTagItem::Hide() {
  // Must come before the scale is set, or a pop still under way would bring the tag back to full
  // size.
  CompleteTweens(&Owner());
  Owner().SetLocalScale(Vec3(0));
}

void HeroScreenTagItem::UpdateAnimation() {
  const float radians = glm::radians(_angle);
  // Angle 0 lies at (0, 3) from the origin and 90 at (8, 0).
  Area().SetAnchoredPosition(_origin + Vec2(std::sin(radians), std::cos(radians)) * OrbitRadii);
  _angle += Time().Delta * RotationSpeedFactor;
  if (_angle > 360) _angle -= 360;
}

void HeroScreenTags::Initialize(std::vector<Ref<HeroScreenTagItem>> tags) {
  _tags = std::move(tags);
  _popIn = {};
  // Spreads the tags evenly over the circle: three start at 0, 120 and 240 degrees.
  for (float i = 0; const auto& tag : _tags) tag->Initialize(360 * i++ / static_cast<float>(_tags.size()));
}

void HeroScreenTags::Show(float heroColliderRadius) {
  // A radius of 0.87 gives 340, half of that gives 305. Show needs at least one tag, because the
  // timer below is tied to the first.
  const float targetX = Lerp(NearestX, FurthestX, heroColliderRadius / WidestHeroRadius);
  float delay = FirstDelay;
  for (const auto& tag : _tags) {
    tag->Show(targetX, delay);
    delay += DelayStep;
  }
  _popIn = CallAfter(_tags.at(0), delay, [] {});
}

void HeroScreenTags::Hide() {
  _popIn = {};
  for (const auto& tag : _tags) tag->Hide();
}

void HeroScreenTags::UpdateAnimations() {
  if (!_popIn.IsComplete()) return;
  for (const auto& tag : _tags) tag->UpdateAnimation();
}

}  // namespace Zendra::Vantorra::Game::Screens
