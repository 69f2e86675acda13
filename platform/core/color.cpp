/*
 * Converts colours from hex text and to and from HSV, and samples gradients.
 */
#include "platform/core/color.h"

#include <charconv>
#include <cmath>

namespace Zendra::Vantorra::Platform {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const std::size_t digits = text.size() == 3 ? 1 : 2;
  // Starting from 1 leaves alpha opaque when the text has no alpha digits.
  Vec4 channels(1);
  for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
    unsigned value = 0;
    const char* end = text.data() + digits;
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // One digit spans 0..15 and two span 0..255, so both "f" and "ff" give 1.
    channels[channel] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
  }
  return FromVec4(channels);
}

Color Color::FromHsv(Vec3 hsv) {
  // Hue 0 gives (1, 0, 0), pure red. fract wraps the hue, so 1.25 equals 0.25.
  const Vec3 pure = glm::clamp(glm::abs(glm::fract(hsv.x + Vec3(0, 2, 1) / 3.0f) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
  return FromVec4(Vec4(hsv.z * LerpUnclamped(Vec3(1), pure, hsv.y), 1));
}

Vec3 Color::ToHsv() const {
  const float value = std::max({R, G, B});
  const float chroma = value - std::min({R, G, B});
  // Greys have no hue; returning here also avoids dividing by zero.
  if (chroma <= 0 || value <= 0) return {0, 0, value};
  const float sector = value == R ? (G - B) / chroma : value == G ? 2 + (B - R) / chroma : 4 + (R - G) / chroma;
  // fract wraps negative sectors: (1, 0, 0.5) has sector -0.5 and hue 0.917.
  return {glm::fract(sector / 6), chroma / value, value};
}

Color Gradient::Evaluate(float time) const {
  if (Stops.empty()) return Color::White();
  // Finds the first stop later than time, so previous and next never share a time and the blend
  // has a nonzero span.
  const auto next = std::ranges::upper_bound(Stops, time, {}, &Stop::Time);
  if (next == Stops.begin()) return next->Value;
  const Stop& previous = *std::prev(next);
  if (next == Stops.end()) return previous.Value;
  return Lerp(previous.Value, next->Value, InverseLerp(previous.Time, next->Time, time));
}

}  // namespace Zendra::Vantorra::Platform
