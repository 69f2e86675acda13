#pragma once

#include <span>
#include <vector>

#include "platform/sound/sound_clip.h"

namespace Zendra::Vantorra::Tools {

float GainOf(float decibels);

/// A stereo sound being put together. It grows to hold whatever is added.
class Recording {
 public:
  Recording() = default;
  explicit Recording(std::vector<Platform::SoundFrame> frames) : _frames(std::move(frames)) {}

  std::span<const Platform::SoundFrame> Frames() const { return _frames; }
  /// In decibels below full scale: the mean power of its louder stretches, weighted roughly as the ear does.
  float Loudness() const;
  float Peak() const;

  /// `pan` runs from -1 (left) to 1.
  void Add(std::span<const float> samples, float startSeconds, float gain, float pan);
  void Add(const Recording& other, float gain, float startSeconds = 0);
  void Scale(float gain);

  /// Only the echoes of a hall in which a sound takes that long to die.
  Recording Reverberation(float seconds) const;
  /// Takes out what lies below hearing, which would only use up headroom.
  void RemoveRumble();
  /// Lays everything after that time over the beginning, so that the sound loops without a seam.
  void FoldInto(float seconds);
  /// Cuts off what is too faint to hear, and fades into the cut.
  void TrimEnd();
  /// Bends the highest peaks so that none reaches the ceiling.
  void RoundPeaks(float ceiling);

 private:
  std::vector<Platform::SoundFrame> _frames;
};

}  // namespace Zendra::Vantorra::Tools
