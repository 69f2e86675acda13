/*
 * Computes how many segments each health value has and marks the borders between them in that
 * value's own colour channel. The finished strip replaces the pixels of the texture passed in,
 * which is also returned.
 */
#include "foundation/characters/health_segment_generator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "commons/errors.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Game {
namespace {

// The position of the first limit that is not below the health is the number of segments: 900
// stops at 1000, position 4, and gives four.
constexpr std::array SegmentThresholds = {250,  400,  600,  800,   1000,  1500,  2000,    3000,
                                          4500, 6000, 8500, 11500, 15000, 20000, 99999999};
constexpr std::array Channels = {&Pixel::R, &Pixel::G, &Pixel::B, &Pixel::A};

}  // namespace

Texture& HealthSegmentGenerator::GenerateTexture(float heroHealth, Texture& segmentStrip,
                                                 float healthPerSegment) const {
  return GenerateTexture(std::span(&heroHealth, 1), segmentStrip, healthPerSegment);
}

Texture& HealthSegmentGenerator::GenerateTexture(std::span<const float> heroHps, Texture& segmentStrip,
                                                 float healthPerSegment) const {
  if (heroHps.size() > Channels.size()) throw ArgumentOutOfRangeException("heroHps");
  Bitmap strip(segmentStrip.Width(), 1);
  const auto width = static_cast<float>(strip.Width);
  const auto margin = static_cast<float>(static_cast<int>(width * IgnorePercentage));
  // Only equal segments keep the right end free; the left margin applies in both modes.
  const float right = _equalSegments ? width - margin : width;
  for (std::size_t channel = 0; channel < heroHps.size(); ++channel) {
    // More segments than pixels would only mark the same pixels again.
    const float count = std::min(SegmentCount(heroHps[channel], healthPerSegment), width * 2);
    // With equal segments, a width of 100 and health 1000, the count is 4 and the marks fall on
    // 25, 50 and 75. With 400 health per segment the count is 2.5 and they fall on 40 and 80. A
    // count of 0 or 1 marks nothing and never reaches the division.
    for (float separator = 1; separator < count; ++separator) {
      const float x = width / count * separator;
      if (x > margin && x < right) strip.At(static_cast<int>(x), 0).*Channels[channel] = 255;
    }
  }
  segmentStrip.SetPixels(std::move(strip));
  return segmentStrip;
}

float HealthSegmentGenerator::SegmentCount(float health, float healthPerSegment) const {
  if (!_equalSegments) return healthPerSegment > 0 ? health / healthPerSegment : 0;
  // Compared as doubles, since a float cannot hold 99999999 exactly. Health above the last limit
  // gives 0 segments.
  const auto threshold = std::ranges::find_if(SegmentThresholds, [&](double limit) { return limit >= health; });
  return threshold == SegmentThresholds.end() ? 0 : static_cast<float>(threshold - SegmentThresholds.begin());
}

}  // namespace Zendra::Vantorra::Game
