#include "shell/art/motion.h"

#include "commons/enums.h"
#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(LaggingMovement);
REGISTER_TYPE(ParticleGravitate);
REGISTER_TYPE(ShootParticles);
REGISTER_TYPE(MoveAfterTimeline);
REGISTER_TYPE(SetAnimation);

void LaggingMovement::OnUpdate() {
  if (!_target) return;
  Owner().SetPosition(SmoothFollow(Owner().Position(), _target->Position(), _velocity, _smoothTime, Time().Delta));
}

void ParticleGravitate::OnLateUpdate() {
  if (!_system) return;
  const Vec3 center = _system->ToParticleSpace(Owner().Position());
  for (auto& particle : _system->Particles()) particle.Velocity += Normalized(center - particle.Position) * _power;
}

void ShootParticles::OnUpdate() {
  if (!_particleSystem || !_target) return;
  Vec3 point = _particleSystem->ToParticleSpace(_target->Position());
  for (auto& particle : _particleSystem->Particles()) {
    if (particle.Age() <= _startAtLifePercent) continue;
    // The offsets add up from particle to particle, which spreads the swarm.
    if (glm::distance(particle.Position, point) > _radius) point += RandomInSphere() * _radius;
    particle.Position = MoveTowards(particle.Position, point, _power);
  }
}

void MoveAfterTimeline::OnLateUpdate() {
  auto& object = Owner();
  object.SetLocalPosition(object.LocalPosition());
  object.SetLocalRotation(object.LocalRotation());
  object.SetLocalScale(object.LocalScale());
}

void SetAnimation::OnUpdate() {
  if (!std::exchange(Play, false)) return;
  _model->GetComponent<AnimationController>()->SetTrigger(fmt::format("{}Trigger", EnumName(Anim)));
}

}  // namespace Zendra::Vantorra::Game
