#pragma once

#include <boost/describe.hpp>

#include "foundation/namespaces.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {
class ParticleEmitter;
}

// Components with which an artist moves objects, particles and figures.
namespace Zendra::Vantorra::Game {

/// Trails behind its target.
class LaggingMovement final : public Component {
  void OnUpdate() override;

  Ref<SceneObject> _target;
  float _smoothTime = 0.3f;

  Vec3 _velocity{0};

  BOOST_DESCRIBE_CLASS(LaggingMovement, (Component), (), (), (_target, _smoothTime))
};

/// Draws an emitter's particles to its object: each frame, their speed that way grows by the power.
class ParticleGravitate final : public Component {
  void OnLateUpdate() override;

  Ref<ParticleEmitter> _system;
  float _power = 0;

  BOOST_DESCRIBE_CLASS(ParticleGravitate, (Component), (), (), (_system, _power))
};

/// From a certain age on, an emitter's particles fly at a target, as far as the power in each frame.
class ShootParticles final : public Component {
  void OnUpdate() override;

  Ref<ParticleEmitter> _particleSystem;
  Ref<SceneObject> _target;
  float _radius = 0;
  /// From 0 to 1.
  float _startAtLifePercent = 0;
  float _power = 0;

  BOOST_DESCRIBE_CLASS(ShootParticles, (Component), (), (),
                       (_particleSystem, _target, _radius, _startAtLifePercent, _power))
};

/// Writes its object's pose back after the timelines, so that whatever watches the object learns of it then.
class MoveAfterTimeline final : public Component {
  void OnLateUpdate() override;

  BOOST_DESCRIBE_CLASS(MoveAfterTimeline, (Component), (), (), ())
};

BOOST_DEFINE_ENUM_CLASS(PreviewAnimation, Hurt, Buff, Attack, Ability_1, Ability_2, Ability_3, Passive, Victory, Death,
                        Run, Arrive, LandingSkill, Incapacited, IdleReady_Gesture, IdleStand_Gesture, IdleStand_Touch,
                        LevelUp, Revive)

/// Fires an animation's trigger on a model, once each time that `Play` is set.
class SetAnimation final : public Component {
 public:
  PreviewAnimation Anim = PreviewAnimation::Hurt;
  bool Play = false;

 private:
  void OnUpdate() override;

  Ref<SceneObject> _model;

  BOOST_DESCRIBE_CLASS(SetAnimation, (Component), (Anim, Play), (), (_model))
};

}  // namespace Zendra::Vantorra::Game
