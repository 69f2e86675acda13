#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Zendra::Vantorra::Platform {

/// Frames a second, of every clip and of the mix.
inline constexpr int SoundRate = 32000;

/// Left and right, from -1 to 1.
using SoundFrame = std::array<float, 2>;

/// The sound engine's parameter of the same name is the volume of a bus.
BOOST_DEFINE_ENUM_CLASS(SoundBus, Effects, Music, Ambience)

struct SoundPlayback {
  SoundBus Bus = SoundBus::Effects;
  bool Loops = false;
  /// Each playing is higher or lower by up to this many semitones, so that repeats do not tire the ear.
  float Vary = 0;
  /// How far it moves to the side on which the listener has its object, from 0 to 1.
  float Spread = 0;
  bool QuietensMusic = false;
  /// Events that a loop posts on its object now and then while it plays, each time one picked at random and at a
  /// random time, so that its birds and the like never come round alike. A call comes from a random side, as far as
  /// its own `Spread`.
  std::vector<std::string> Calls;
  /// Seconds from one call to the next.
  float ShortestCallGap = 4;
  float LongestCallGap = 12;
};
BOOST_DESCRIBE_STRUCT(SoundPlayback, (),
                      (Bus, Loops, Vary, Spread, QuietensMusic, Calls, ShortestCallGap, LongestCallGap))

/// A stereo sound, which stays compressed to a third while it plays.
class SoundClip {
 public:
  static constexpr const char* Extension = ".clip";

  /// The bytes of a clip's file.
  static std::string Encode(std::span<const SoundFrame> frames, const SoundPlayback& playback);
  /// Throws for anything but a whole clip.
  explicit SoundClip(std::string bytes);

  const SoundPlayback& Playback() const { return _playback; }
  std::size_t FrameCount() const { return _frameCount; }
  float Seconds() const { return static_cast<float>(_frameCount) / SoundRate; }
  /// How far below its loudest moment it sounds at that time of the clip, in decibels; more than 100 past its end.
  /// Only a clip that quietens the music knows it, since the music follows it.
  float DecibelsBelowLoudestAt(float seconds) const;

 private:
  friend class SoundClipReader;

  std::string _bytes;
  std::size_t _firstBlock = 0;
  std::size_t _frameCount = 0;
  SoundPlayback _playback;
  /// Of each stretch of `LevelSeconds`.
  std::vector<float> _decibelsBelowLoudest;
};

/// Decodes a clip from its start.
class SoundClipReader {
 public:
  static constexpr std::size_t BlockFrames = 32;

  explicit SoundClipReader(std::shared_ptr<const SoundClip> clip) : _clip(std::move(clip)) {}

  bool IsAtEnd() const { return _position == _clip->FrameCount(); }
  /// After the last frame comes the first.
  SoundFrame Next();

 private:
  void DecodeBlock(std::size_t index);

  std::shared_ptr<const SoundClip> _clip;
  std::size_t _position = 0;
  std::array<SoundFrame, BlockFrames> _block{};
};

}  // namespace Zendra::Vantorra::Platform
