/*
 * Holds a colour as four floats, with channelwise arithmetic and conversions, and a gradient that
 * blends such colours between timed stops.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Zendra::Vantorra::Platform {

// Channels are not clamped, so arithmetic can leave 0..1.
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  /// "#rgb", "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);
  /// Hue, saturation and value, each in 0..1.
  static Color FromHsv(Vec3 hsv);
  static Color FromVec4(Vec4 v) { return {v.x, v.y, v.z, v.w}; }

  // Alpha is lost here, and FromHsv returns 1; restore it using WithAlpha.
  Vec3 ToHsv() const;
  Vec4 ToVec4() const { return {R, G, B, A}; }
  Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  bool operator==(const Color&) const = default;
  // Alpha takes part as well: two opaque colours add up to alpha 2.
  friend Color operator+(Color a, Color b) { return {a.R + b.R, a.G + b.G, a.B + b.B, a.A + b.A}; }
  friend Color operator-(Color a, Color b) { return {a.R - b.R, a.G - b.G, a.B - b.B, a.A - b.A}; }
  friend Color operator*(Color a, Color b) { return {a.R * b.R, a.G * b.G, a.B * b.B, a.A * b.A}; }
  // Scaling by 0.5 also halves alpha.
  friend Color operator*(Color a, float f) { return {a.R * f, a.G * f, a.B * f, a.A * f}; }
};

/// Colours blended along 0..1; white without stops.
struct Gradient {
  struct Stop {
    float Time;
    Color Value;
  };
  // Must be sorted by ascending Time, since Evaluate searches by bisection.
  std::vector<Stop> Stops;

  Color Evaluate(float time) const;
};

}  // namespace Zendra::Vantorra::Platform
