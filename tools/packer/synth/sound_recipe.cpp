/*
 * Renders a recipe into one finished recording by mixing its layers with the lines of its score.
 * Layers are synthesised strike by strike; a score part does the same for its notes and places the
 * results along a line. Each line goes to the dry mix and, scaled by its reverb, to a separate
 * hall that is reverberated once at the end. One Dice per render is handed through all of this, so
 * the order of the calls decides which roll goes where.
 */
#include "tools/packer/synth/sound_recipe.h"

#include <algorithm>
#include <cmath>

#include "commons/errors.h"

namespace Zendra::Vantorra::Tools {
namespace {

using Commons::System::FormatException;

constexpr float Ceiling = 0.9f;
// No player is a machine: each note comes a little late, and a little louder or softer.
constexpr float Looseness = 0.006f;
// Goes through GainOf like a layer's level, so it is not itself a factor.
constexpr float Unevenness = 1.2f;

// The longer of Repeat and Steps decides the number of strikes, and Steps wraps around: 3 steps
// with Repeat 5 play steps 0, 1, 2, 0, 1.
Recording Play(const std::vector<Layer>& layers, Strike strike, float pan, Dice& dice) {
  Recording sound;
  for (const auto& layer : layers) {
    if (layer.Attack <= 0 || layer.Release <= 0 || layer.Drop[1] <= 0) throw FormatException("times must be above 0");
    for (int i = 0; i < std::max<int>(layer.Repeat, layer.Steps.size()); ++i) {
      const auto count = static_cast<float>(i);
      // A share of Every, so scatter widens with the spacing and a strike is never early.
      const float lateness = layer.Scatter * std::abs(dice.Roll());
      const float level = layer.Level - count * layer.Fade - 8 * layer.Scatter * std::abs(dice.Roll());
      const float offset = layer.Width * (0.7f + 0.3f * dice.Roll());
      // Strikes alternate between the two sides of the pan. With Width 0.5, a roll of 0 and pan
      // 0.8 the offset is 0.35, giving 0.45 and then 1.15, which is clamped to 1.
      const float side = std::clamp(i % 2 == 0 ? pan - offset : pan + offset, -1.0f, 1.0f);
      strike.Shift = (layer.Steps.empty() ? 0 : layer.Steps[i % layer.Steps.size()]) + layer.Wander * dice.Roll();
      sound.Add(Synthesise(layer, strike, dice), layer.Start + (count + lateness) * layer.Every, GainOf(level), side);
    }
  }
  return sound;
}

// Synthesises each pair of pitch and length once. Repeats reuse that recording and differ only in
// gain and lateness.
Recording Play(const std::vector<ScoreNote>& notes, const std::vector<Layer>& instrument, float pan, Dice& dice) {
  std::map<std::pair<int, float>, Recording> played;
  Recording line;
  for (const auto& note : notes) {
    const auto [sound, isNew] = played.try_emplace({note.Pitch, note.Seconds});
    // Twelve semitones double the frequency: pitch 69 gives 440 Hz and 81 gives 880 Hz.
    const float hz = 440 * std::exp2(static_cast<float>(note.Pitch - 69) / 12);
    if (isNew) sound->second = Play(instrument, {hz, note.Seconds}, pan, dice);
    const float gain = note.Strength * GainOf(Unevenness * dice.Roll());
    line.Add(sound->second, gain, note.Start + Looseness * std::abs(dice.Roll()));
  }
  return line;
}

}  // namespace

Recording SoundRecipe::Render(const Instruments& instruments) const {
  Dice dice;
  Recording mix;
  Recording hall;
  // Every line is first brought to the same loudness, so that its level says how it stands among the others.
  const auto add = [&](const Recording& line, float level, float reverb) {
    // A line that measures -30 and has level -6 gets GainOf(24).
    const float gain = GainOf(level - line.Loudness());
    mix.Add(line, gain);
    hall.Add(line, gain * reverb);
  };

  add(Play(Layers, {}, 0, dice), 0, Reverb);
  for (const auto& part : Score ? Score->Parts : std::vector<ScorePart>()) {
    const auto instrument = instruments.find(part.Instrument);
    if (instrument == instruments.end()) throw FormatException("there is no instrument \"" + part.Instrument + '"');
    try {
      add(Play(Score->NotesOf(part), instrument->second, part.Pan, dice), part.Level, part.Reverb);
    } catch (const FormatException& error) {
      throw FormatException(part.Instrument + ": " + error.what());
    }
  }
  // Tested after mixing, because either source alone is enough.
  if (mix.Frames().empty()) throw FormatException("a sound needs layers or a score");

  // The ring is added before folding or trimming, so that it counts as part of the sound.
  mix.Add(hall.Reverberation(ReverbSeconds), 1);
  mix.RemoveRumble();
  if (Playback.Loops) {
    // With a score, its length wins and the recipe's Seconds is ignored.
    const float length = Score ? Score->Seconds() : Seconds;
    if (length < 0.01f) throw FormatException("a loop needs its Seconds");
    mix.FoldInto(length);
  } else {
    mix.TrimEnd();
  }
  // Measured only now, since folding and trimming change the sound. The peaks come last because
  // this scaling can lift them above the ceiling.
  mix.Scale(GainOf(Loudness - mix.Loudness()));
  mix.RoundPeaks(Ceiling);
  return mix;
}

}  // namespace Zendra::Vantorra::Tools
