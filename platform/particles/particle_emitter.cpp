#include "platform/particles/particle_emitter.h"

#include <cmath>
#include <limits>

#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/graphics/draw_context.h"
#include "platform/graphics/texture.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(ParticleEmitter);

namespace {

constexpr float LongestStep = 1 / 30.0f;

class ParticleMover final : public System {
  void Run(Phase phase) override {
    if (phase != Phase::Effects) return;
    for (Renderer* renderer : Renderer::All()) {
      if (auto* emitter = dynamic_cast<ParticleEmitter*>(renderer)) emitter->Advance(Time().Delta);
    }
  }
};

unsigned AnySeed() { return RandomInt(1, std::numeric_limits<int>::max()); }

}  // namespace

ParticleEmitter::ParticleEmitter() {
  SystemOf<ParticleMover>();
  SetSharedMaterial(LoadAsset<Material>("Materials/Effect"));
}

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  if (_playOnEnable) Restart(AnySeed());
}

void ParticleEmitter::OnDisable() {
  Renderer::OnDisable();
  _particles.clear();
  _isEmitting = _isDriven = false;
}

void ParticleEmitter::Play() {
  for (const auto& emitter : Owner().GetComponentsInChildren<ParticleEmitter>()) emitter->Restart(AnySeed());
}

void ParticleEmitter::Stop() {
  for (const auto& emitter : Owner().GetComponentsInChildren<ParticleEmitter>()) {
    emitter->_isEmitting = emitter->_isDriven = false;
  }
}

void ParticleEmitter::Clear() {
  for (const auto& emitter : Owner().GetComponentsInChildren<ParticleEmitter>()) emitter->_particles.clear();
}

void ParticleEmitter::Restart(unsigned seed) {
  _seed = seed;
  std::seed_seq spread{seed};
  _random.seed(spread);
  _time = 0;
  _isEmitting = true;
  _isDriven = false;
  if (_prewarm && _loops) {
    _particles.clear();
    Simulate(Duration());
  }
}

void ParticleEmitter::AdvanceTo(float time, unsigned seed) {
  const float lead = _prewarm && _loops ? Duration() : 0;
  if (!_isDriven || seed != _seed || time + lead < _time - 1e-4) {
    _particles.clear();
    Restart(seed);
  }
  _isDriven = true;
  Simulate(static_cast<float>(time + lead - _time));
}

void ParticleEmitter::Advance(float seconds) {
  if (!_isDriven && IsPlaying()) Simulate(seconds * _timeScale);
}

void ParticleEmitter::Simulate(float seconds) {
  if (_gravity != 0) _pull = Down() * _gravity;
  const int steps = static_cast<int>(std::ceil(seconds / LongestStep));
  for (int i = 0; i < steps; ++i) {
    const float step = seconds / steps;
    for (Particle& particle : _particles) Move(particle, step);
    std::erase_if(_particles, [](const Particle& particle) { return particle.RemainingLifetime <= 0; });
    if (_isEmitting) Emit(_time - _delay, _time + step - _delay);
    _time += step;
  }
}

void ParticleEmitter::Emit(double from, double to) {
  const double period = std::max(_duration, 0.001f);
  const double end = _loops ? to : std::min(to, period);
  // Each particle is born at its exact time and then catches up, so the frame rate does not show.
  for (double n = std::ceil(std::max(from, 0.0) * _rate); n < end * _rate; ++n) Spawn(to - n / _rate);
  for (const ParticleBurst& burst : _bursts) {
    const double first = _loops ? std::max(0.0, std::ceil((from - burst.Time) / period)) : 0;
    for (double time = burst.Time + first * period; time >= from && time < to; time += period) {
      for (int i = 0; i < burst.Count; ++i) Spawn(to - time);
      if (!_loops) break;
    }
  }
  if (!_loops && to > period) _isEmitting = false;
}

void ParticleEmitter::Spawn(float age) {
  const Quat aim = LookRotation(_direction);
  const Vec3 offset = PickOffset();
  const Quat lie = _shape == EmitterShape::Box ? NoRotation : aim;
  const Vec3 heading = aim * PickDirection(_spread);
  const float speed = Pick(_speed);

  Particle particle{.Position = lie * (offset * _extent),
                    .Velocity = heading * speed + lie * Normalized(offset) * Pick(_outward)};
  particle.StartLifetime = particle.RemainingLifetime = Pick(_lifetime);
  particle.Size = Pick(_size);
  particle.Angle = Pick(_angle);
  particle.Spin = Pick(_spin);
  particle.Tint = _colors.Evaluate(Pick({0, 1}));
  if (_leavesBehind) {
    particle.Position = Owner().LocalToWorld(particle.Position);
    particle.Velocity = glm::mat3(Owner().WorldMatrix()) * particle.Velocity;
  }
  Move(particle, age);
  if (particle.RemainingLifetime > 0 && std::ssize(_particles) < _maxParticles) _particles.push_back(particle);
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
  const Vec3 before = particle.Velocity;
  particle.Velocity = (before + _pull * seconds) * std::exp(-_drag * seconds);
  particle.Position += (before + particle.Velocity) * (seconds / 2);
  if (_orbit != 0 && !_leavesBehind) {
    const Quat turn = AngleAxis(_orbit * seconds, Normalized(_direction));
    particle.Position = turn * particle.Position;
    particle.Velocity = turn * particle.Velocity;
  }
  particle.Angle += particle.Spin * seconds;
  particle.RemainingLifetime -= seconds;
}

float ParticleEmitter::Pick(Between span) {
  return LerpUnclamped(span.x, span.y, static_cast<float>(_random()) / static_cast<float>(std::minstd_rand::max()));
}

Vec3 ParticleEmitter::PickDirection(float spreadDegrees) {
  const float z = Pick({std::cos(glm::radians(spreadDegrees)), 1});
  const float angle = glm::radians(Pick({0, 360}));
  return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(std::max(0.0f, 1 - z * z)), z};
}

Vec3 ParticleEmitter::PickOffset() {
  const Vec3 direction = PickDirection(180);
  const Vec3 across = Normalized({direction.x, direction.y, 0});
  switch (_shape) {
    case EmitterShape::Ball: return direction * std::cbrt(Pick({0, 1}));
    case EmitterShape::Shell: return direction;
    case EmitterShape::Disc: return across * std::sqrt(Pick({0, 1}));
    case EmitterShape::Ring: return across;
    case EmitterShape::Box: return Vec3{Pick({-1, 1}), Pick({-1, 1}), Pick({-1, 1})};
  }
  return Vec3(0);
}

Vec3 ParticleEmitter::Down() {
  // A canvas turns with its camera, and takes its own down along.
  const Vec3 down = IsEmbedded() ? -Owner().Up() : -AxisUp;
  return _leavesBehind ? down * WorldScale() : Normalized(down * glm::mat3(Owner().WorldMatrix()));
}

float ParticleEmitter::WorldScale() const { return glm::length(Vec3(Owner().WorldMatrix()[1])); }

Mat4 ParticleEmitter::ToWorld() const { return _leavesBehind ? Mat4(1) : Owner().WorldMatrix(); }

Vec3 ParticleEmitter::ToParticleSpace(Vec3 point) const { return _leavesBehind ? point : Owner().WorldToLocal(point); }

Bounds ParticleEmitter::WorldBounds() {
  if (_particles.empty()) return {};
  Bounds bounds;
  float largest = 0;
  for (const Particle& particle : _particles) {
    bounds.Include(particle.Position);
    largest = std::max(largest, particle.Size * _sizeOverLife.Evaluate(particle.Age()));
  }
  bounds = bounds.Transformed(ToWorld());
  const float reach = largest * std::max(_stretch, 1.0f) * WorldScale();
  return {bounds.Min - reach, bounds.Max + reach};
}

void ParticleEmitter::Draw(DrawContext& context, std::size_t section) {
  const Mat4 toWorld = ToWorld();
  const glm::mat3 turn(toWorld);
  const Quat plane =
      _facing == ParticleFacing::Ground ? Owner().Rotation() * AngleAxis(90, AxisRight) : context.View().Rotation;
  const float scale = WorldScale();
  // Those on the ground lie in the emitter's own space, so they are mirrored with it.
  const bool isMirrored = _facing == ParticleFacing::Ground && Owner().WorldScale().x < 0;
  const float handedness = _flipX != isMirrored ? -1 : 1;
  const auto glow = static_cast<std::uint8_t>(Clamp01(_glow) * 255);

  MeshData& quads = _quads.Edit();
  quads.Vertices.clear();
  quads.Indices.clear();
  for (const Particle& particle : _particles) {
    const float angle = glm::radians(particle.Angle) * handedness;
    Vec2 top(-std::sin(angle), std::cos(angle));
    if (_facing == ParticleFacing::Motion) {
      const Vec2 motion(glm::conjugate(plane) * (turn * particle.Velocity));
      if (glm::length(motion) > 0) top = glm::normalize(motion);
    }
    const float half = particle.Size * _sizeOverLife.Evaluate(particle.Age()) * scale / 2;
    const Vec3 up = plane * Vec3(top, 0) * (half * _stretch);
    const Vec3 right = plane * Vec3(top.y, -top.x, 0) * (half * handedness);
    const Vec3 center = turn * particle.Position;
    const Pixel color = Pixel::Of((particle.Tint * _colorOverLife.Evaluate(particle.Age())).ToVec4());

    const auto first = static_cast<std::uint32_t>(quads.Vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      const Vec3 corner = center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1);
      quads.Vertices.push_back({.Position = corner, .Uv = uv, .Color = color, .Glow = glow});
    }
    quads.AddQuad(first, first + 1, first + 2, first + 3);
  }

  static const PropertyId MainTexture("_MainTex");
  if (_look != ParticleLook::Material) Overrides().SetTexture(MainTexture, PictureOf(_look));
  const Mat4 placement = ComposeMatrix(toWorld[3], NoRotation, Vec3(1));
  context.Draw(_quads.Buffer(), {}, *SharedMaterials()[section], placement, &Overrides());
}

}  // namespace Zendra::Vantorra::Platform
