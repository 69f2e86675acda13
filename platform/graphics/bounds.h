#pragma once

#include <array>
#include <limits>

#include "platform/core/math.h"

namespace Zendra::Vantorra::Platform {

/// A box along the axes. It starts empty, and then has no size.
struct Bounds {
  Vec3 Min{std::numeric_limits<float>::max()};
  Vec3 Max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return Min.x > Max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3(0) : (Min + Max) / 2.0f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : Max - Min; }

  std::array<Vec3, 8> Corners() const {
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) corners[i] = {i & 1 ? Max.x : Min.x, i & 2 ? Max.y : Min.y, i & 4 ? Max.z : Min.z};
    return corners;
  }

  void Include(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
  }
  void Include(const Bounds& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
  }

  /// The box around this one once it is moved by `matrix`.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const Vec3 half = Size() / 2.0f;
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {center - reach, center + reach};
  }
};

}  // namespace Zendra::Vantorra::Platform
