/*
 * Plays a star's entrance: it pops up in a darkened colour and, if earned, is punched outwards
 * while its own colour returns and an effect starts. OnWake records the resting position, scale
 * and colour that PlayAnimation and PlaySuccess work from.
 */
#include "combat_screen/results/banner_star.h"

#include <algorithm>

#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/tween/pose_tweens.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(BannerStar);

void BannerStar::OnWake() {
  _startPosition = _uiRect->AnchoredPosition();
  _startScale = Owner().LocalScale();
  _originalColor = _image->GetColor();
  // Halving would dim the alpha too, so it is restored: (1, 0.8, 0.2, 1) becomes (0.5, 0.4, 0.1,
  // 1).
  _darkColor = (_originalColor * 0.5f).WithAlpha(_originalColor.A);
  _image->SetEnabled(false);
  _effect->Owner().SetActive(false);
}

void BannerStar::PlayAnimation(bool isSuccess, int starIndex) {
  CompleteTweens(&Owner());
  KillTweens(&Owner());
  KillTweens(_image);
  StopAllRoutines();
  _uiRect->SetAnchoredPosition(_startPosition);
  Owner().SetLocalScale(Vec3(0));
  _image->SetColor(_darkColor);
  _image->SetEnabled(true);
  _effect->Owner().SetActive(false);

  const auto index = static_cast<float>(starIndex);
  const auto pop = TweenScale(&Owner(), _startScale, 0.33f).With(Easing::OutElastic(1, 0.25f)).After(index * 0.1f);
  // This delay counts from the end of the pop. Star 2 pops from 0.2 to 0.53 s and is punched 0.81
  // s later.
  if (isSuccess) pop.Then([this, index] { PlaySuccess(index * 0.33f + 0.15f); });
}

void BannerStar::PlaySuccess(float delay) {
  if (!Owner().IsActiveInHierarchy()) return;
  StartRoutine(ShowEffectAfter(std::max(delay - 0.05f, 0.0f)));
  // Points from the anchor origin to the star: one resting at (-100, 0) is pushed 40 to the left
  // and tilts by +6 degrees.
  const Vec3 push = Normalized(Vec3(_startPosition, 0)) * 40.0f;
  PunchPosition(&Owner(), {.By = push, .Seconds = 0.25f, .Oscillations = 1}).After(delay);
  PunchRotation(&Owner(), {.By = {0, 0, -6 * glm::sign(push.x)}, .Seconds = 0.25f, .Oscillations = 1}).After(delay);
  PunchScale(&Owner(), {.By = Vec3(0.75f), .Seconds = 0.25f}).After(delay);
  TweenColor(_image, _originalColor, 0.15f).After(delay);
}

Routine BannerStar::ShowEffectAfter(float seconds) {
  co_await WaitSeconds(seconds);
  _effect->Owner().SetActive(true);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
