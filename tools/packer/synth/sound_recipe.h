#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/packer/synth/layer.h"
#include "tools/packer/synth/recording.h"
#include "tools/packer/synth/score.h"

namespace Zendra::Vantorra::Tools {

/// By name, the layers that sound for each note.
using Instruments = std::map<std::string, std::vector<Layer>>;

/// What a ".sound.json" file holds: layers, a score, or both.
struct SoundRecipe {
  Platform::SoundPlayback Playback;
  /// Of the finished sound, as `Recording::Loudness` measures it.
  float Loudness = -20;
  std::vector<Layer> Layers;
  std::optional<Tools::Score> Score;
  /// How long a loop without a score is.
  float Seconds = 0;
  /// How much of the layers goes into the hall, and how long the hall rings.
  float Reverb = 0.1f;
  float ReverbSeconds = 1;

  Recording Render(const Instruments& instruments) const;
};
BOOST_DESCRIBE_STRUCT(SoundRecipe, (), (Playback, Loudness, Layers, Score, Seconds, Reverb, ReverbSeconds))

}  // namespace Zendra::Vantorra::Tools
