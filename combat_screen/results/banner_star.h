#pragma once

#include "combat_scene/model/namespaces.h"
#include "platform/particles/particle_emitter.h"
#include "platform/tasks/routine.h"
#include "platform/ui/image.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// One star of a rating. It pops in dark, and lights up with a punch when it was earned.
class BannerStar final : public Component {
 public:
  /// Later stars wait longer.
  void PlayAnimation(bool isSuccess, int starIndex);

 private:
  void OnWake() override;
  void PlaySuccess(float delay);
  Routine ShowEffectAfter(float seconds);

  Ref<Image> _image;
  Ref<ParticleEmitter> _effect;
  Ref<UiRect> _uiRect;

  Vec2 _startPosition{0};
  Vec3 _startScale{1};
  Color _originalColor;
  Color _darkColor;

  BOOST_DESCRIBE_CLASS(BannerStar, (Component), (), (), (_image, _effect, _uiRect))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
