/*
 * Implements the vector, angle, rotation and random helpers, with defined results for degenerate
 * input. Normalized turns a near-zero vector into exactly zero, and AngleAxis and LookRotation
 * test for that before they build a rotation. The random functions draw from one generator per
 * thread, while SmoothFollow leaves its state with the caller.
 */
#include "platform/core/math.h"

#include <cmath>
#include <random>

namespace Zendra::Vantorra::Platform {
namespace {

// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float Tiny = 1e-10f;

std::minstd_rand& Generator() {
  // One per thread needs no lock. Each starts from the default seed, so a thread's sequence
  // repeats from run to run.
  thread_local std::minstd_rand generator;
  return generator;
}

}  // namespace

// The tolerance is absolute up to a magnitude of 1 and grows with the larger value beyond it.
bool Approximately(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)}); }

bool Approximately(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < Tiny; }

Vec3 Normalized(Vec3 vector) { return glm::dot(vector, vector) < Tiny ? Vec3(0) : glm::normalize(vector); }

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

// The remainder is taken from the nearest multiple of 360: from 350 to 10 is -340, which gives 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

float SmoothFollow(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds,
                   float maxSpeed) {
  Vec3 speed(velocity, 0, 0);
  const Vec3 next = SmoothFollow({current, 0, 0}, {target, 0, 0}, speed, smoothSeconds, deltaSeconds, maxSpeed);
  velocity = speed.x;
  return next.x;
}

Vec3 SmoothFollow(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed) {
  // Keeps `frequency` finite when the time is zero or negative.
  smoothSeconds = std::max(smoothSeconds, 1e-4f);
  // The spring's exact solution, x(t) = (x0 + (v0 + w x0) t) exp(-w t), about a goal that the speed cap keeps near.
  const Vec3 goal = MoveTowards(current, target, maxSpeed * smoothSeconds);
  const float frequency = 2 / smoothSeconds;
  const float decay = std::exp(-frequency * deltaSeconds);
  const Vec3 offset = current - goal;
  // From rest at 0 towards 1, with 1 s of smoothing and a 0.5 s step, offset and drift are both -1
  // and decay is 0.368, so the result is 1 - 2 * 0.368 = 0.264.
  const Vec3 drift = (velocity + frequency * offset) * deltaSeconds;
  velocity = (velocity - frequency * drift) * decay;
  return goal + (offset + drift) * decay;
}

Quat FromEuler(Vec3 degrees) {
  return AngleAxis(degrees.y, AxisUp) * AngleAxis(degrees.x, AxisRight) * AngleAxis(degrees.z, AxisForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float level = std::hypot(m[2][0], m[2][2]);
  const float pitch = std::atan2(-m[2][1], level);
  // Looking straight up or down, yaw and roll are one and the same turn.
  const Vec3 radians = level > 1e-4f ? Vec3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]))
                                     : Vec3(pitch, std::atan2(-m[0][2], m[0][0]), 0);
  Vec3 degrees = glm::degrees(radians);
  // Negative angles wrap, so -90 becomes 270, but rounding noise just below 0 stays near 0 instead
  // of jumping to almost 360.
  for (int axis = 0; axis < 3; ++axis)
    degrees[axis] = degrees[axis] < -1e-4f ? degrees[axis] + 360 : std::abs(degrees[axis]);
  return degrees;
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == Vec3(0) ? NoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 direction, Vec3 up) {
  const Vec3 forward = Normalized(direction);
  if (forward == Vec3(0)) return NoRotation;
  Vec3 right = Normalized(glm::cross(up, forward));
  // `up` is zero or parallel to the direction here, so the part of +x at right angles to `forward`
  // serves. That vanishes too when `forward` lies along x, hence the next fallback.
  if (right == Vec3(0)) right = Normalized(glm::cross(forward, glm::cross(AxisRight, forward)));
  if (right == Vec3(0)) right = glm::cross(AxisUp, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat SlerpUnclamped(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); }

Quat NlerpUnclamped(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; flipping one blends along the shorter
  // arc.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

float RandomRange(float min, float max) {
  return LerpUnclamped(min, max, std::uniform_real_distribution<float>()(Generator()));
}

int RandomInt(int min, int maxExclusive) {
  return maxExclusive <= min ? min : std::uniform_int_distribution(min, maxExclusive - 1)(Generator());
}

Vec3 RandomInSphere() {
  // Points of the cube outside the unit sphere are redrawn, which keeps the spread even; about
  // half pass.
  for (;;) {
    const Vec3 point{RandomRange(-1, 1), RandomRange(-1, 1), RandomRange(-1, 1)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace Zendra::Vantorra::Platform
