#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/core/engine.h"
#include "platform/sound/sound_device.h"
#include "platform/sound/sound_engine.h"

namespace Zendra::Vantorra::Platform {

/// What the sound engine plays, heard in step with the engine's clock: the device is opened on the silent driver and
/// paused, and each `Play` renders its voices by hand for the time that it steps the engine.
class SoundRecorder {
 public:
  using Frames = std::vector<SoundFrame>;

  explicit SoundRecorder(Engine& engine) : _engine(engine) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    _sound.UseDevice();
    if (!_sound.HasDevice()) throw std::runtime_error("the silent sound driver would not open");
    _sound.Device()->SetPaused(true);
  }

  Frames Play(float seconds, float frameSeconds = 0.02f) {
    Frames all;
    for (float played = 0; played < seconds - frameSeconds / 2; played += frameSeconds) {
      _engine.Step(frameSeconds);
      Frames frames(std::lround(frameSeconds * SoundRate));
      _sound.Device()->Voices().Render(frames);
      all.insert(all.end(), frames.begin(), frames.end());
    }
    return all;
  }

  /// For both channels together.
  static constexpr int Both = 2;

  /// The mean power of a channel, in decibels below full scale.
  static float Decibels(std::span<const SoundFrame> frames, int channel) {
    double power = 1e-12;
    for (const auto& frame : frames) {
      for (const int each : {0, 1}) {
        if (channel == Both || channel == each) power += frame[each] * frame[each] / static_cast<double>(frames.size());
      }
    }
    return static_cast<float>(10 * std::log10(channel == Both ? power / 2 : power));
  }
  /// Of each stretch of that many seconds in turn.
  static std::vector<float> DecibelsEvery(std::span<const SoundFrame> frames, float seconds, int channel) {
    const auto stretch = static_cast<std::size_t>(std::lround(seconds * SoundRate));
    std::vector<float> levels;
    for (std::size_t first = 0; first + stretch <= frames.size(); first += stretch) {
      levels.push_back(Decibels(frames.subspan(first, stretch), channel));
    }
    return levels;
  }

 private:
  Engine& _engine;
  SoundEngine& _sound = SystemOf<SoundEngine>();
};

}  // namespace Zendra::Vantorra::Platform
