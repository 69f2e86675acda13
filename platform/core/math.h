#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

// Space is left-handed: x right, y up, z forward. Angles are degrees, and Euler angles turn about z, then x, then y.
namespace Zendra::Vantorra::Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 AxisRight{1, 0, 0};
inline constexpr Vec3 AxisUp{0, 1, 0};
inline constexpr Vec3 AxisForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

struct Rect {
  Vec2 Min{0};
  Vec2 Size{0};

  static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }
  static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, size}; }

  Vec2 Max() const { return Min + Size; }
  /// (0, 0) is the bottom left corner, (1, 1) the top right one.
  Vec2 At(Vec2 fraction) const { return Min + Size * fraction; }
  bool IsEmpty() const { return Size.x <= 0 || Size.y <= 0; }
  Rect Overlap(const Rect& other) const { return Between(glm::max(Min, other.Min), glm::min(Max(), other.Max())); }
  Vec2 Center() const { return Min + Size * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= Min.x && point.y >= Min.y && point.x < Max().x && point.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
/// Where the value lies between the two, clamped; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b);
bool Approximately(Vec3 a, Vec3 b);
/// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// The shortest turn between two angles, in -180..180.
float DeltaAngle(float from, float to);

/// Critically damped follow. `velocity` carries the state from call to call.
float SmoothFollow(float current, float target, float& velocity, float smoothSeconds, float deltaSeconds,
                   float maxSpeed = std::numeric_limits<float>::infinity());
Vec3 SmoothFollow(Vec3 current, Vec3 target, Vec3& velocity, float smoothSeconds, float deltaSeconds,
                  float maxSpeed = std::numeric_limits<float>::infinity());

Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto the direction. A zero direction gives no rotation.
Quat LookRotation(Vec3 direction, Vec3 up = AxisUp);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat NlerpUnclamped(Quat from, Quat to, float t);
inline Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }
inline Quat Nlerp(Quat from, Quat to, float t) { return NlerpUnclamped(from, to, Clamp01(t)); }
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

// Chance for looks only; battles have a generator of their own.
float RandomRange(float min, float max);
int RandomInt(int min, int maxExclusive);
Vec3 RandomInSphere();

}  // namespace Zendra::Vantorra::Platform
