/*
 * Computes the particle pictures from distance formulas, and measures the ring around the middle
 * that holds their visible texels. Picture and radii share one texel function, so the ring cannot
 * cut off what the picture shows. Both are made on first request and kept per look in static maps
 * without a lock, so calls must not run concurrently.
 */
#include "platform/particles/particle_look.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr int Side = 128;

// Folds the plane into half of one arm, 0 to 36 degrees from straight up, where one straight edge
// from the tip at 0.95 bounds the star. Its notches fall at a radius of about 0.48.
float FivePointedStar(Vec2 point) {
  constexpr float Sector = 2 * std::numbers::pi_v<float> / 5;
  const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), Sector));
  const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
  return glm::dot(folded - Vec2(0, 0.95f), Vec2(0.89f, 0.45f));
}

float Puff(Vec2 point) {
  float distance = glm::length(point) - 0.6f;
  for (const Vec3 ball : {Vec3(-0.5f, -0.1f, 0.42f), Vec3(0.5f, -0.15f, 0.4f), Vec3(-0.15f, 0.42f, 0.45f),
                          Vec3(0.32f, 0.35f, 0.36f), Vec3(0, -0.42f, 0.42f)}) {
    distance = std::min(distance, glm::distance(point, Vec2(ball)) - ball.z);
  }
  return distance;
}

/// Roughly how far a point of the square from -1 to 1 lies outside the shape.
float DistanceTo(ParticleLook look, Vec2 point) {
  const Vec2 far = glm::abs(point);
  const float radius = glm::length(point);
  switch (look) {
    case ParticleLook::Ring: return std::abs(radius - 0.87f) - 0.08f;
    case ParticleLook::Sparkle: return (std::sqrt(far.x) + std::sqrt(far.y) - 0.98f) / 2;
    case ParticleLook::Star: return FivePointedStar(point);
    case ParticleLook::Square: return glm::length(glm::max(far - 0.7f, 0.0f)) - 0.2f;
    case ParticleLook::Diamond: return (far.x * 1.6f + far.y - 0.95f) / 2;
    case ParticleLook::Plus: return std::max(std::min(far.x, far.y) - 0.3f, std::max(far.x, far.y) - 0.9f);
    case ParticleLook::Puff: return Puff(point);
    case ParticleLook::Drop:
      return point.y < -0.12f ? glm::distance(point, Vec2(0, -0.38f)) - 0.57f
                              : glm::dot(Vec2(far.x, point.y - 0.9f), Vec2(0.9f, 0.445f));
    case ParticleLook::Leaf: return glm::distance(far, Vec2(-0.8f, 0)) - 1.24f;
    // The larger of two distances keeps what lies in both: the disc, and the outside of a unit
    // circle centred lower, which leaves a sickle at the top.
    case ParticleLook::Crescent: return std::max(radius - 0.95f, 1 - glm::distance(point, Vec2(0, -0.4f)));
    case ParticleLook::Arrow:
      // The smaller distance joins head and shaft, which overlap from 0.1 to 0.3 in height so that
      // no seam shows.
      return std::min(std::max((far.x + point.y - 0.92f) * 0.7f, 0.1f - point.y),
                      std::max(far.x - 0.32f, std::abs(point.y + 0.3f) - 0.6f));
    default: return radius - 0.95f;
  }
}

float Coverage(ParticleLook look, Vec2 point) {
  if (look == ParticleLook::Glow) return 1 - glm::smoothstep(0.0f, 1.0f, glm::length(point));
  // Half on the outline, falling from 1 to 0 across 3 / Side of distance; a texel is 2 / Side
  // wide, so the soft edge spans 1.5 texels.
  return 0.5f - DistanceTo(look, point) * Side / 3;
}

/// The middle of a texel, in the square from -1 to 1, up from the bottom.
Vec2 TexelPoint(int x, int y) { return Vec2(x + 0.5f, Side - y - 0.5f) * (2.0f / Side) - 1.0f; }

// All four channels get the coverage, which makes white already multiplied by its alpha.
Pixel TexelOf(ParticleLook look, int x, int y) { return Pixel::Of(Vec4(Coverage(look, TexelPoint(x, y)))); }

}  // namespace

LookRadii RadiiOf(ParticleLook look) {
  static std::map<ParticleLook, LookRadii> known;
  if (look == ParticleLook::Material) return {};
  const auto found = known.find(look);
  if (found != known.end()) return found->second;
  // Each texel's square reaches half its diagonal beyond its middle.
  const float corner = std::numbers::sqrt2_v<float> / Side;
  LookRadii radii{.Inner = 2, .Outer = 0};
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      // Tests the finished pixel rather than the coverage, so a texel whose alpha rounds to 0
      // counts as empty.
      if (TexelOf(look, x, y).A == 0) continue;
      const float radius = glm::length(TexelPoint(x, y));
      radii.Inner = std::min(radii.Inner, radius - corner);
      radii.Outer = std::max(radii.Outer, radius + corner);
    }
  }
  // A filled look's middle texels lie just one corner from the centre, so rounding could leave
  // this slightly negative.
  radii.Inner = std::max(radii.Inner, 0.0f);
  return known[look] = radii;
}

std::shared_ptr<Texture> PictureOf(ParticleLook look) {
  static std::map<ParticleLook, std::shared_ptr<Texture>> pictures;
  // A reference into the map, so the assignment below also stores the picture. For Material the
  // entry stays null, and the emitter then sets no texture of its own.
  auto& picture = pictures[look];
  // A window that closes takes the driver's copy along; the next one gets the picture anew.
  if ((picture && !picture->IsLost()) || look == ParticleLook::Material) return picture;

  Bitmap pixels(Side, Side);
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) pixels.At(x, y) = TexelOf(look, x, y);
  }
  picture = std::make_shared<Texture>(std::move(pixels));
  picture->SetFilter(TextureFilter::Reduced);
  return picture;
}

}  // namespace Zendra::Vantorra::Platform
