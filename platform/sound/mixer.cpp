/*
 * Mixes the playing voices into stereo frames, with one mutex guarding the list of voices. The
 * orders mostly set a target, a fade direction or a flag; Render then moves each voice towards it
 * frame by frame, drops the voices that are over and limits the sum.
 */
#include "platform/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zendra::Vantorra::Platform {
namespace {

constexpr float ShortestFade = 0.005f;
constexpr float LoopFadeIn = 0.25f;
// Each frame closes 1/1600 of the remaining distance, so about 37% of it is left after 50 ms and
// 14% after 100 ms.
constexpr float GainGlide = 1 / (0.05f * SoundRate);
constexpr float Ceiling = 0.95f;
constexpr float LimiterRecovery = 1 / (0.2f * SoundRate);

// The change of Fade per frame. Zero seconds becomes 5 ms, or 160 frames, which also avoids a
// division by zero.
float FadeStepFor(float seconds) { return 1 / (std::max(seconds, ShortestFade) * SoundRate); }

}  // namespace

template <class Change>
void Mixer::Update(VoiceId id, Change change) {
  const std::lock_guard lock(_mutex);
  const auto voice = std::ranges::find(_voices, id, &Voice::Id);
  // Orders for a voice that is over or stopping are ignored, so a late Resume cannot bring it
  // back.
  if (voice != _voices.end() && !voice->IsStopping) change(*voice);
}

void Mixer::Start(VoiceId id, std::shared_ptr<const SoundClip> clip, float speed, SoundFrame gains) {
  // Read before the clip is moved into the reader.
  const bool loops = clip->Playback().Loops;
  const std::lock_guard lock(_mutex);
  _voices.push_back({.Id = id,
                     .Reader = SoundClipReader(std::move(clip)),
                     .Loops = loops,
                     .Speed = speed,
                     .Gains = gains,
                     .TargetGains = gains,
                     .Fade = loops ? 0.0f : 1.0f,
                     .FadeStep = FadeStepFor(LoopFadeIn)});
}

void Mixer::SetGains(VoiceId id, SoundFrame gains) {
  Update(id, [&](Voice& voice) { voice.TargetGains = gains; });
}

void Mixer::Stop(VoiceId id, float fadeSeconds) {
  Update(id, [&](Voice& voice) {
    voice.FadeStep = -FadeStepFor(fadeSeconds);
    voice.IsStopping = true;
  });
}

void Mixer::Pause(VoiceId id, float fadeSeconds) {
  // The voice stays listed. At zero its reader stands still, so Resume goes on from the same
  // place.
  Update(id, [&](Voice& voice) { voice.FadeStep = -FadeStepFor(fadeSeconds); });
}

void Mixer::Resume(VoiceId id, float fadeSeconds) {
  Update(id, [&](Voice& voice) { voice.FadeStep = FadeStepFor(fadeSeconds); });
}

void Mixer::Break(VoiceId id) {
  Update(id, [](Voice& voice) { voice.Loops = false; });
}

void Mixer::Render(std::span<SoundFrame> frames) {
  std::ranges::fill(frames, SoundFrame{});
  const std::lock_guard lock(_mutex);
  for (auto voice = _voices.begin(); voice != _voices.end();) {
    voice = voice->AddTo(frames) ? voice + 1 : _voices.erase(voice);
  }
  Limit(frames);
}

bool Mixer::Voice::AddTo(std::span<SoundFrame> frames) {
  for (auto& frame : frames) {
    Fade = std::clamp(Fade + FadeStep, 0.0f, 1.0f);
    // A paused voice is kept, a stopped one is dropped. A new loop has already taken its first
    // step here, so it does not count as silent.
    if (Fade == 0) return !IsStopping;
    // At speed 1.5, Between goes from 0 to 1.5, which reads one frame and leaves 0.5, then to 2,
    // which reads two and leaves 0.
    for (; Between >= 1; Between -= 1) {
      if (Reader.IsAtEnd() && !Loops) return false;
      From = std::exchange(To, Reader.Next());
    }
    const float level = Fade == 1 ? 1 : std::sin(Fade * std::numbers::pi_v<float> / 2);
    for (const int channel : {0, 1}) {
      Gains[channel] += (TargetGains[channel] - Gains[channel]) * GainGlide;
      frame[channel] += std::lerp(From[channel], To[channel], Between) * Gains[channel] * level;
    }
    Between += Speed;
  }
  return true;
}

void Mixer::Limit(std::span<SoundFrame> frames) {
  for (auto& [left, right] : frames) {
    const float peak = std::max({std::abs(left), std::abs(right), Ceiling});
    // The gain falls at once but recovers slowly: a peak of 1.9 gives 0.5 right away, then each
    // frame regains 1/6400 of what is missing. The peak is never below Ceiling, so the gain stays
    // at most 1.
    _limiterGain = std::min(_limiterGain + (1 - _limiterGain) * LimiterRecovery, Ceiling / peak);
    left *= _limiterGain;
    right *= _limiterGain;
  }
}

}  // namespace Zendra::Vantorra::Platform
