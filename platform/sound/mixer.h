#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sound/sound_clip.h"

namespace Zendra::Vantorra::Platform {

/// Adds up the clips that are playing. One thread may render while another gives the orders.
class Mixer {
 public:
  using VoiceId = std::uint32_t;

  /// A loop fades in, since it has no beginning of its own.
  void Start(VoiceId id, std::shared_ptr<const SoundClip> clip, float speed, SoundFrame gains);
  /// Glides there within about a tenth of a second.
  void SetGains(VoiceId id, SoundFrame gains);
  // Fades follow a sine, and take at least a few milliseconds so that nothing clicks.
  void Stop(VoiceId id, float fadeSeconds);
  void Pause(VoiceId id, float fadeSeconds);
  void Resume(VoiceId id, float fadeSeconds);
  /// Lets a loop play to its end.
  void Break(VoiceId id);

  /// Fills the frames. A sum that would clip is turned down.
  void Render(std::span<SoundFrame> frames);

 private:
  struct Voice {
    VoiceId Id;
    SoundClipReader Reader;
    bool Loops;
    float Speed;
    SoundFrame Gains;
    SoundFrame TargetGains;
    float Fade;
    float FadeStep;
    bool IsStopping = false;
    /// The output lies this far from one frame of the clip to the next.
    float Between = 1;
    SoundFrame From{};
    SoundFrame To{};

    /// False once it is over.
    bool AddTo(std::span<SoundFrame> frames);
  };

  template <class Change>
  void Update(VoiceId id, Change change);
  void Limit(std::span<SoundFrame> frames);

  std::mutex _mutex;
  std::vector<Voice> _voices;
  float _limiterGain = 1;
};

}  // namespace Zendra::Vantorra::Platform
