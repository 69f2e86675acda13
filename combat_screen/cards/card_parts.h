#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "commons/event.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Mesh;
class MeshRenderer;
class Renderer;
class Sprite;
class TimelineAsset;
class TimelineDirector;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game::Core::Combats {

/// Plays a card's own timelines.
class CardAnimationComponent final : public Component {
 public:
  void PlayUseAnimation() { Play(_cardUseAnimation); }
  void PlayDieAnimation() { Play(_cardDieAnimation); }
  void PlayLockAnimation() { PlayUnlessPlaying(_cardLockAnimation); }
  void PlayUnlockAnimation() { PlayUnlessPlaying(_cardUnlockAnimation); }
  /// Leaves the card as it is, and tells nobody.
  void Cancel();

  Event<> OnAnimationDone;

 private:
  void Play(const std::shared_ptr<TimelineAsset>& timeline);
  void PlayUnlessPlaying(const std::shared_ptr<TimelineAsset>& timeline);
  void OnStopped();

  Ref<TimelineDirector> _timelinePlayer;
  std::shared_ptr<TimelineAsset> _cardUseAnimation, _cardDieAnimation, _cardLockAnimation, _cardUnlockAnimation;

  Subscription _stop;

  BOOST_DESCRIBE_CLASS(CardAnimationComponent, (Component), (), (),
                       (_timelinePlayer, _cardUseAnimation, _cardDieAnimation, _cardLockAnimation,
                        _cardUnlockAnimation))
};

/// Hands all renderers of a card the same shader values. The lock timelines animate its brightness and greyness.
class SetInstancedCardProperties final : public Component {
 public:
  void Initialize(std::vector<Ref<Renderer>> renderers);
  void SetCardState(float brightness, float grayscale);

 private:
  void OnDestroy() override { _beginFrame.Dispose(); }
  void PreRender();
  void PushState();
  void PushMarkers();

  /// Whether a new state shows in the next frame, or only at the next `Initialize`.
  bool _update = false;
  Ref<SceneObject> _markerLeft;
  Ref<SceneObject> _markerRight;
  float _cardBrightness = 1;
  float _cardGrayscale = 0;

  std::vector<Ref<Renderer>> _renderers;
  std::optional<Vec3> _lastPositionLeft;
  std::optional<Vec3> _lastPositionRight;
  Subscription _beginFrame;

  BOOST_DESCRIBE_CLASS(SetInstancedCardProperties, (Component), (), (),
                       (_update, _markerLeft, _markerRight, _cardBrightness, _cardGrayscale))
};

/// Makes a sprite the main texture of its object's renderer, so that a frame can be drawn as an SVG file. Before each
/// frame it tells the texture how large the renderer is on the screen, which the texture then holds no larger.
///
/// A picture with a clear middle, such as a frame's, is drawn by a ring around it: blending its transparent texels
/// would leave the pixels there as they were. The ring covers all that the driver's reads of the other texels reach.
class CardPicture final : public Component {
 public:
  void SetSprite(std::shared_ptr<Sprite> sprite);

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { _beginFrame.Dispose(); }
  void TellShownSize();
  /// The ring, wide enough for the driver's reads of the texture shown so; the quad where none is left inside it.
  void ChooseMesh(MeshRenderer& renderer, Vec2 leastShown);

  std::shared_ptr<Sprite> _sprite;
  Subscription _beginFrame;
  /// As authored, and the ring cut from it `_ringMargin` around the clear middle, in the sprite's units.
  std::shared_ptr<Mesh> _quad, _ring;
  Vec2 _ringMargin{0};

  BOOST_DESCRIBE_CLASS(CardPicture, (Component), (), (), (_sprite))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
