#pragma once

#include <span>

#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Platform {
class Texture;
}

namespace Zendra::Vantorra::Game {

/// Marks the separators of a health bar in a strip that is one pixel high.
class HealthSegmentGenerator {
 public:
  /// The share of the strip, at its ends, that stays free of separators.
  static constexpr float IgnorePercentage = 0.07f;

  /// With equal segments their number follows a fixed scale, otherwise `healthPerSegment`.
  void SetEqualSegments(bool value) { _equalSegments = value; }

  /// Marks the red channel.
  Texture& GenerateTexture(float heroHealth, Texture& segmentStrip, float healthPerSegment) const;
  /// Up to four values, one for each colour channel.
  Texture& GenerateTexture(std::span<const float> heroHps, Texture& segmentStrip, float healthPerSegment) const;

 private:
  float SegmentCount(float health, float healthPerSegment) const;

  bool _equalSegments = true;
};

}  // namespace Zendra::Vantorra::Game
