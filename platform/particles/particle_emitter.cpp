#include "platform/particles/particle_emitter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <numbers>
#include <optional>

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

/// A particle shown at least so many pixels across draws only what its look may show; a smaller one, whose picture
/// has little around it to leave out, keeps its quad's two triangles.
constexpr float LeastRingPixels = 48;
/// The ring's sides; a multiple of eight, so that it has a side's end at each corner of the quad.
constexpr int RingSides = 16;

/// A texture coordinate that the driver's half floats hold exactly, moved away from the middle or towards it.
float Exact(float uv, bool isOutward) { return std::clamp(HeldByHalves(uv, (uv > 0.5f) == isOutward), 0.0f, 1.0f); }

/// Where a point of the quad, from -1 to 1 across it, shows the texture at coordinates that the driver holds exactly:
/// a pixel within the triangles then reads it where the quad's would, but for the rounding of their own planes.
MeshVertex PointOf(const MeshVertex& middle, Vec3 right, Vec3 up, Vec2 point, bool isOutward) {
  MeshVertex vertex = middle;
  vertex.Uv = {Exact((point.x + 1) / 2, isOutward), Exact((point.y + 1) / 2, isOutward)};
  vertex.Position += right * (2 * vertex.Uv.x - 1) + up * (2 * vertex.Uv.y - 1);
  return vertex;
}

/// How far from the middle a ray at this angle leaves the quad and the polygon of `RingSides` around a circle of
/// `radius`, and where between the ray and the next the two cross.
struct RingEdge {
  Vec2 From;
  std::optional<Vec2> Bend;
};
RingEdge OuterEdge(int side, float radius) {
  const float step = 2 * std::numbers::pi_v<float> / RingSides;
  const float angle = step * static_cast<float>(side), half = angle + step / 2;
  const Vec2 ray(std::cos(angle), std::sin(angle)), next(std::cos(angle + step), std::sin(angle + step));
  // The polygon's side touches the circle midway between the rays; the quad's side is the one that both rays meet.
  const Vec2 tangent(std::cos(half), std::sin(half));
  const Vec2 across =
      glm::abs(tangent.x) > glm::abs(tangent.y) ? Vec2(glm::sign(tangent.x), 0) : Vec2(0, glm::sign(tangent.y));
  const auto reach = [&](Vec2 direction) {
    return std::min(radius / glm::dot(direction, tangent), 1 / glm::dot(direction, across));
  };
  RingEdge edge{.From = ray * reach(ray)};
  // Where the polygon's side meets the quad's, if that lies between the rays: on the quad's side, at the distance
  // from its foot at which the polygon's side reaches it.
  const Vec2 along(-across.y, across.x);
  if (std::abs(glm::dot(along, tangent)) > 1e-4f) {
    const float offset = (radius - glm::dot(across, tangent)) / glm::dot(along, tangent);
    const Vec2 bend = across + along * offset;
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    if (cross(ray, bend) > 0 && cross(bend, next) > 0) edge.Bend = bend;
  }
  return edge;
}

/// Adds a particle's quad as the ring from `inner` to `outer`, in halves of its side from its middle, cut to the
/// quad: all that the quad's pixels show beyond the ring is transparent, and a texel of alpha 0 blended over a pixel
/// leaves it as it was. The triangles turn as the quad's do in its texture.
void AddRing(MeshData& quads, const MeshVertex& middle, Vec3 right, Vec3 up, float inner, float outer) {
  const float step = 2 * std::numbers::pi_v<float> / RingSides;
  const auto add = [&](Vec2 point, bool isOutward) {
    quads.Vertices.push_back(PointOf(middle, right, up, point, isOutward));
    return static_cast<std::uint32_t>(quads.Vertices.size() - 1);
  };
  const auto triangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vec2 ab = quads.Vertices[b].Uv - quads.Vertices[a].Uv, ac = quads.Vertices[c].Uv - quads.Vertices[a].Uv;
    // Clockwise in the texture, as `AddQuad` joins the quad's corners.
    if (ab.x * ac.y - ab.y * ac.x > 0) std::swap(b, c);
    quads.Indices.insert(quads.Indices.end(), {a, b, c});
  };
  std::array<std::uint32_t, RingSides> around{}, within{};
  std::array<std::optional<std::uint32_t>, RingSides> bends;
  for (int side = 0; side < RingSides; ++side) {
    const RingEdge edge = OuterEdge(side, outer);
    around[side] = add(edge.From, true);
    if (edge.Bend) bends[side] = add(*edge.Bend, true);
  }
  // The inner polygon's corners lie on the circle, so that it stays within it; without a hole all meet in the middle.
  std::optional<std::uint32_t> middlePoint;
  if (inner <= 0) middlePoint = add(Vec2(0), false);
  for (int side = 0; side < RingSides; ++side) {
    const float angle = step * static_cast<float>(side);
    within[side] = middlePoint ? *middlePoint : add(Vec2(std::cos(angle), std::sin(angle)) * inner, false);
  }
  for (int side = 0; side < RingSides; ++side) {
    const int next = (side + 1) % RingSides;
    // A convex piece between the rays, fanned from its inner corner.
    if (bends[side]) {
      triangle(within[side], around[side], *bends[side]);
      triangle(within[side], *bends[side], around[next]);
    } else {
      triangle(within[side], around[side], around[next]);
    }
    if (within[side] != within[next]) triangle(within[side], around[next], within[next]);
  }
}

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

  const std::shared_ptr<Texture> picture = PictureOf(_look);
  const LookRadii radii = RadiiOf(_look);
  // From the particles' space, which is the world's moved, to the target's pixels.
  const Mat4 toClip = context.ViewToClip() * glm::mat4_cast(glm::conjugate(context.View().Rotation)) *
                      glm::translate(Mat4(1), Vec3(toWorld[3]) - context.View().Position);
  const Vec2 targetSize(context.TargetSize());
  const auto ringOf = [&](Vec3 center, Vec3 right, Vec3 up) -> std::optional<Vec2> {
    if (!picture) return std::nullopt;
    std::array<Vec2, 4> corners{};
    for (int i = 0; i < 4; ++i) {
      const Vec4 clip = toClip * Vec4(center + right * (i % 2 ? 1.0f : -1.0f) + up * (i / 2 ? 1.0f : -1.0f), 1);
      if (clip.w <= 0) return std::nullopt;
      corners[i] = (Vec2(clip) / clip.w + 1.0f) * targetSize / 2.0f;
    }
    const float least = std::min({glm::distance(corners[0], corners[1]), glm::distance(corners[2], corners[3]),
                                  glm::distance(corners[0], corners[2]), glm::distance(corners[1], corners[3])});
    if (least < LeastRingPixels) return std::nullopt;
    const auto texels = static_cast<float>(picture->StoredSize().x);
    const float margin = TexelsReached(texels / least) * 2 / texels;
    const Vec2 ring(radii.Inner - margin, radii.Outer + margin);
    // Without a hole, and reaching the quad's corners, the ring would leave nothing out.
    if (ring.x <= 0 && ring.y >= std::numbers::sqrt2_v<float>) return std::nullopt;
    return Vec2(std::max(ring.x, 0.0f), ring.y);
  };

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

    if (const auto ring = ringOf(center, right, up)) {
      const MeshVertex middle{.Position = center, .Uv = Vec2(0.5f), .Color = color, .Glow = glow};
      AddRing(quads, middle, right, up, ring->x, ring->y);
      continue;
    }
    const auto first = static_cast<std::uint32_t>(quads.Vertices.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      const Vec3 corner = center + right * (2 * uv.x - 1) + up * (2 * uv.y - 1);
      quads.Vertices.push_back({.Position = corner, .Uv = uv, .Color = color, .Glow = glow});
    }
    quads.AddQuad(first, first + 1, first + 2, first + 3);
  }

  static const PropertyId MainTexture("_MainTex");
  if (picture) Overrides().SetTexture(MainTexture, picture);
  const Mat4 placement = ComposeMatrix(toWorld[3], NoRotation, Vec3(1));
  context.Draw(_quads.Buffer(), {}, *SharedMaterials()[section], placement, &Overrides());
}

}  // namespace Zendra::Vantorra::Platform
