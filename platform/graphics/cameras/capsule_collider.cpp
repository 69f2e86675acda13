/*
 * Finds the capsule that a ray enters first, for picking. Each is tested in its object's local
 * space as a wall between two spheres, and the nearest entry wins.
 */
#include "platform/graphics/cameras/capsule_collider.h"

#include <cmath>

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(CapsuleCollider);

namespace {

/// The t at which `origin + t * step` comes within `radius` of zero.
std::optional<float> Enter(Vec3 origin, Vec3 step, float radius) {
  // Solves for the distance `radius` with `b` as half the usual coefficient. The smaller root is
  // the entry; from inside it is negative, which counts as no hit. A zero step, as of a vertical
  // ray against the wall, has no entry either.
  const float a = glm::dot(step, step);
  const float b = glm::dot(origin, step);
  const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
  if (a == 0 || !(discriminant >= 0)) return std::nullopt;
  const float t = (-b - std::sqrt(discriminant)) / a;
  return t >= 0 ? std::optional(t) : std::nullopt;
}

}  // namespace

Ref<CapsuleCollider> CapsuleCollider::Nearest(const Ray& ray, LayerMask layers) {
  CapsuleCollider* nearest = nullptr;
  float shortest = 0;
  for (CapsuleCollider* collider : All()) {
    if (!layers.Has(collider->Owner().Layer())) continue;
    if (const auto distance = collider->Intersect(ray); distance && (!nearest || *distance < shortest)) {
      nearest = collider;
      shortest = *distance;
    }
  }
  return nearest;
}

std::optional<float> CapsuleCollider::Intersect(const Ray& ray) const {
  // The step is not normalised in local space, so t stays a distance in the world.
  const Vec3 origin = Owner().WorldToLocal(ray.Origin) - _center;
  const Vec3 step = glm::inverse(glm::mat3(Owner().WorldMatrix())) * ray.Direction;
  // Half the straight part: 3 / 2 - 0.87 = 0.63 by default. A height below two radii leaves a
  // sphere.
  const float reach = std::max(_height / 2 - _radius, 0.0f);

  const Vec3 level(1, 0, 1);
  auto nearest = Enter(origin * level, step * level, _radius);
  // The wall was tested as if endless; beyond the straight part, the caps decide.
  if (nearest && std::abs(origin.y + *nearest * step.y) > reach) nearest.reset();
  for (const float y : {-reach, reach}) {
    const auto cap = Enter(origin - Vec3(0, y, 0), step, _radius);
    if (cap && (!nearest || *cap < *nearest)) nearest = cap;
  }
  return nearest;
}

void CapsuleCollider::SetShape(Vec3 center, float height, float radius) {
  _center = center;
  _height = height;
  _radius = radius;
}

}  // namespace Zendra::Vantorra::Platform
