#pragma once

#include <array>

#include "combat_scene/model/namespaces.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {
class Camera;
class Image;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game::Core::Combats {

enum class MarkerType { ActiveCharacter, SelectedAlly, SelectedEnemy };

/// A marker in the interface that follows a point of the stage.
class CombatMarkerBase : public Component {
 public:
  virtual void Show(bool state);
  virtual void SetPosition(Vec3 position) { _worldPosition = position; }

 private:
  void OnLateUpdate() override { Follow(); }
  void Follow();

  Vec3 _worldPosition{0};
  Ref<Camera> _camera;

  BOOST_DESCRIBE_CLASS(CombatMarkerBase, (Component), (), (), ())
};

/// The ring on the ground under whoever acts. It stands on the stage itself.
class TurnMarkerView final : public CombatMarkerBase {
 public:
  void Show(bool state) override;
  void SetPosition(Vec3 position) override;

  BOOST_DESCRIBE_CLASS(TurnMarkerView, (CombatMarkerBase), (), (), ())
};

/// The arrow that bobs above the selected ally.
class SelectedAllyMarker final : public CombatMarkerBase {
  void OnWake() override;

  Ref<Image> _arrowImage;
  float _speed = 0.35f;
  float _height = 60;
  float _scale = 0.85f;

  BOOST_DESCRIBE_CLASS(SelectedAllyMarker, (CombatMarkerBase), (), (), (_arrowImage, _speed, _height, _scale))
};

/// The sight on the selected enemy: four arrows close in on a circle, and then fade.
class EnemyTargetMarker final : public CombatMarkerBase {
 public:
  void Show(bool state) override;

 private:
  static constexpr int ArrowCount = 4;

  void OnWake() override;
  void Reset();
  void AnimateArrow(int index);

  /// Each under a parent of its own, which turns it about the middle.
  std::array<Ref<SceneObject>, ArrowCount> _arrows;
  std::array<Ref<Image>, ArrowCount> _arrowImages;
  Ref<Image> _circleImage;
  float _delay = 0.5f;
  std::array<float, ArrowCount> _arrowStartAngles{};

  BOOST_DESCRIBE_CLASS(EnemyTargetMarker, (CombatMarkerBase), (), (), (_arrows, _arrowImages, _circleImage, _delay))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
