#pragma once

#include <random>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/curve.h"
#include "platform/graphics/meshes/mesh.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/particles/particle_look.h"

namespace Zendra::Vantorra::Platform {

/// Each particle draws its own value between the two. Authored as [from, to], or as one number.
using Between = Vec2;

struct Particle {
  /// In the emitter's space, or in the world's for an emitter that leaves its particles behind.
  Vec3 Position{0};
  Vec3 Velocity{0};
  float StartLifetime = 1;
  float RemainingLifetime = 1;
  float Size = 1;
  float Angle = 0;
  float Spin = 0;
  Color Tint;

  /// From 0 at its birth to 1 at its end.
  float Age() const { return InverseLerp(StartLifetime, 0, RemainingLifetime); }
};

struct ParticleBurst {
  float Time = 0;
  int Count = 0;
};
BOOST_DESCRIBE_STRUCT(ParticleBurst, (), (Time, Count))

/// Where particles start. A disc and a ring lie across the emitter's direction.
BOOST_DEFINE_ENUM_CLASS(EmitterShape, Ball, Shell, Disc, Ring, Box)
/// `Motion` points their top along their way; `Ground` lays them in the emitter's x-z plane.
BOOST_DEFINE_ENUM_CLASS(ParticleFacing, Viewer, Motion, Ground)

/// Emits, moves and draws particles, in a scene or below a canvas. docs/graphics.md describes its fields.
class ParticleEmitter final : public Renderer {
 public:
  ParticleEmitter();

  /// Starts emitting from the beginning. These three also reach the emitters below it.
  void Play();
  /// The particles that exist live on.
  void Stop();
  void Clear();
  /// While it emits or has particles.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }

  /// Shows the state `time` seconds after a start with this seed, and stays there: a timeline is its clock until
  /// the next `Play`, or until it is disabled.
  void AdvanceTo(float time, unsigned seed);
  /// Moves on by a frame, unless a timeline is its clock.
  void Advance(float seconds);
  /// A factor on the game time that it runs by.
  void SetSpeed(float speed) { _timeScale = speed; }
  /// Mirrors each particle's picture.
  void SetFlipX(bool flip) { _flipX = flip; }
  bool IsFlippedX() const { return _flipX; }

  /// Until the last particle of a play is gone, if it does not loop.
  float Duration() const { return _delay + _duration + std::max(_lifetime.x, _lifetime.y); }
  int MaxParticles() const { return _maxParticles; }
  /// The live ones, to read and to change.
  std::vector<Particle>& Particles() { return _particles; }
  /// A point of the world, in the space of the particles' positions.
  Vec3 ToParticleSpace(Vec3 point) const;

  Bounds WorldBounds() override;
  void Draw(DrawContext& context, std::size_t section) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Restart(unsigned seed);
  void Simulate(float seconds);
  void Emit(double from, double to);
  void Spawn(float age);
  void Move(Particle& particle, float seconds) const;
  float Pick(Between span);
  Vec3 PickDirection(float spreadDegrees);
  Vec3 PickOffset();
  Vec3 Down();
  float WorldScale() const;
  Mat4 ToWorld() const;

  bool _playOnEnable = true;
  bool _loops = false;
  bool _prewarm = false;
  float _delay = 0;
  float _duration = 1;
  float _rate = 0;
  std::vector<ParticleBurst> _bursts;
  int _maxParticles = 200;

  EmitterShape _shape = EmitterShape::Ball;
  Vec3 _extent{0};
  Vec3 _direction = AxisForward;
  float _spread = 0;
  Between _speed{0};
  Between _outward{0};
  float _gravity = 0;
  float _drag = 0;
  float _orbit = 0;
  bool _leavesBehind = false;

  Between _lifetime{1};
  Between _size{0.3f};
  Between _angle{0};
  Between _spin{0};
  Gradient _colors;
  Gradient _colorOverLife;
  Curve _sizeOverLife = Curve::Constant(1);
  ParticleLook _look = ParticleLook::Glow;
  ParticleFacing _facing = ParticleFacing::Viewer;
  float _stretch = 1;
  float _glow = 0;
  bool _flipX = false;

  std::vector<Particle> _particles;
  std::minstd_rand _random;
  unsigned _seed = 0;
  double _time = 0;
  /// What gravity adds to a velocity in a second, in the particles' space.
  Vec3 _pull{0};
  float _timeScale = 1;
  bool _isEmitting = false;
  bool _isDriven = false;
  Mesh _quads;

  BOOST_DESCRIBE_CLASS(ParticleEmitter, (Renderer), (), (),
                       (_playOnEnable, _loops, _prewarm, _delay, _duration, _rate, _bursts, _maxParticles, _shape,
                        _extent, _direction, _spread, _speed, _outward, _gravity, _drag, _orbit, _leavesBehind,
                        _lifetime, _size, _angle, _spin, _colors, _colorOverLife, _sizeOverLife, _look, _facing,
                        _stretch, _glow, _flipX))
};

}  // namespace Zendra::Vantorra::Platform
