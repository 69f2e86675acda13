/*
 * Synthesises one sounding of a layer as mono samples. The oscillators are summed, driven into
 * distortion, filtered and shaped by the envelope, and the result is scaled to a common power.
 * Envelope, pitch and cutoff are computed per stride of samples, and only the envelope is
 * interpolated within one. Noise and the starting phases draw from the caller's Dice, so the order
 * of calls affects the result.
 */
#include "tools/packer/synth/layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/sound/sound_clip.h"

namespace Zendra::Vantorra::Tools {
namespace {

constexpr float Rate = Platform::SoundRate;
constexpr float Pi = std::numbers::pi_v<float>;
// Stays below half the sample rate, where partials would fold back and the filter's tangent would
// grow without bound.
constexpr float HighestHz = 0.45f * Rate;
/// Pitch, filter and envelope are worked out once for this many samples.
constexpr std::size_t Stride = 16;
/// After this many times its decay, a struck sound is faded out.
constexpr float RingOut = 5;

float Ratio(float semitones) { return std::exp2(semitones / 12); }
float SineAt(float turns) { return std::sin(2 * Pi * turns); }
// Half a cosine wave from 0 to 1, held flat outside that range.
float Ease(float share) { return share >= 1 ? 1 : 0.5f - 0.5f * std::cos(Pi * std::max(share, 0.0f)); }

/// The values are spread evenly from 0 to 1.
float Along(const std::vector<float>& values, float share) {
  if (values.empty()) return 0;
  // Three values at a share of 0.75 give place 1.5, halfway between the second and the third. At 1
  // both neighbours are the last value.
  const float place = share * static_cast<float>(values.size() - 1);
  const auto index = std::min(static_cast<std::size_t>(place), values.size() - 1);
  return std::lerp(values[index], values[std::min(index + 1, values.size() - 1)], place - static_cast<float>(index));
}

/// A sawtooth whose jump is rounded over two samples, which keeps its high harmonics from folding back.
float SawAt(float phase, float step) {
  const auto square = [](float value) { return value * value; };
  const float ramp = 2 * phase - 1;
  // The two corrections meet at the jump: just after it -1 + 1 and just before it 1 - 1 both give
  // 0.
  if (phase < step) return ramp + square(1 - phase / step);
  if (phase > 1 - step) return ramp - square(1 + (phase - 1) / step);
  return ramp;
}

struct Oscillator {
  float Multiple;
  float Strength;
  float Phase = 0;
  float ModulatorPhase = 0;
  /// What is left of the strength after each sample. High partials of a struck sound die first.
  float Damping = 1;

  float Next(const Layer& layer, float step, float envelope, Dice& dice) {
    step *= Multiple;
    // A partial that is too high or has died away is skipped, and its phase and strength stand
    // still meanwhile.
    if (step * Rate > HighestHz || Strength < 1e-4f) return 0;
    Phase += step;
    // Phases are kept within one turn, which SawAt relies on and which preserves float precision
    // in long sounds.
    Phase -= std::floor(Phase);
    Strength *= Damping;
    return Strength * Value(layer, step, envelope, dice);
  }

  float Value(const Layer& layer, float step, float envelope, Dice& dice) {
    switch (layer.Wave) {
      case Waveform::Triangle: return 4 * std::abs(Phase - 0.5f) - 1;
      case Waveform::Saw: return SawAt(Phase, step);
      // Subtracting the same saw half a turn away cancels the ramps: at phase 0.25, -0.5 - 0.5
      // gives -1, and at 0.75 it gives 1.
      case Waveform::Square: return SawAt(Phase, step) - SawAt(Phase < 0.5f ? Phase + 0.5f : Phase - 0.5f, step);
      case Waveform::Noise: return dice.Roll();
      case Waveform::Sine: break;
    }
    const auto [multiple, depth] = layer.Modulation;
    if (depth == 0) return SineAt(Phase);
    // The step already includes this oscillator's multiple, so the modulator keeps its ratio to
    // each partial.
    ModulatorPhase += step * multiple;
    ModulatorPhase -= std::floor(ModulatorPhase);
    // The depth is in radians, hence the division. Scaling by the envelope makes the timbre duller
    // as the sound fades.
    return SineAt(Phase + depth * envelope * SineAt(ModulatorPhase) / (2 * Pi));
  }
};

std::vector<Oscillator> OscillatorsOf(const Layer& layer, Dice& dice) {
  std::vector<Oscillator> oscillators{{1, 1}};
  for (const auto [multiple, strength] : layer.Partials) {
    const bool isStruck = layer.Decay > 0 && layer.Sustain == 0 && multiple > 1;
    // Comes on top of the envelope's decay. For multiple 4, 4^0.7 is about 2.64, so one decay time
    // leaves e^-1.64, or 0.19, of the strength. Multiples up to 1 are left out, as theirs would
    // grow.
    const float damping = isStruck ? std::exp((1 - std::pow(multiple, 0.7f)) / (layer.Decay * Rate)) : 1;
    oscillators.push_back({.Multiple = multiple, .Strength = strength, .Damping = damping});
  }
  if (layer.Detune > 0) {
    for (const float side : {-1.0f, 0.83f}) {
      // Two quieter copies lie unequally far below and above the pitch, so they beat against it at
      // different rates. Random phases keep them from starting in step.
      oscillators.push_back({.Multiple = Ratio(side * layer.Detune), .Strength = 0.6f, .Phase = std::abs(dice.Roll())});
    }
  }
  return oscillators;
}

/// Two poles, stable however quickly the cutoff moves.
class Filter {
 public:
  void Tune(float hz, float resonance) {
    // Has to run before the first filtered sample. It leaves the two states alone, so the cutoff
    // can move in mid-sound.
    _gain = std::tan(Pi * std::clamp(hz, 20.0f, HighestHz) / Rate);
    _damping = 1 / std::max(resonance, 0.1f);
    _scale = 1 / (1 + _gain * (_gain + _damping));
  }

  float Pass(FilterBand band, float input) {
    if (band == FilterBand::All) return input;
    const float middle = (_middleState + _gain * (input - _lowState)) * _scale;
    const float low = _lowState + _gain * middle;
    _middleState = 2 * middle - _middleState;
    _lowState = 2 * low - _lowState;
    // The high band is what remains of the input once the other two are taken out.
    return band == FilterBand::Low ? low : band == FilterBand::Middle ? middle : input - _damping * middle - low;
  }

 private:
  float _gain = 0;
  float _damping = 0;
  float _scale = 0;
  float _middleState = 0;
  float _lowState = 0;
};

float EnvelopeAt(const Layer& layer, float held, float time) {
  // Without a Decay this stays 1, and the level then ignores Sustain.
  const float decayed = layer.Decay > 0 ? std::exp(-std::max(time - layer.Attack, 0.0f) / layer.Decay) : 1;
  // Is 1 until the held time ends and reaches 0 one Release later. Squaring it below makes the
  // fall quicker at first.
  const float left = Ease(1 - (time - held) / layer.Release);
  const auto [rate, depth] = layer.Tremolo;
  return Ease(time / layer.Attack) * std::lerp(layer.Sustain, 1.0f, decayed) * left * left *
         (1 - depth * (0.5f - 0.5f * SineAt(rate * time)));
}

float BendAt(const Layer& layer, float time, float share) {
  // Bend, drop and vibrato add up in semitones. The drop starts at its full height and shrinks to
  // about a third in each fall time.
  const auto [height, fall] = layer.Drop;
  const auto [rate, depth] = layer.Vibrato;
  // Players let a note speak before they shake it.
  return Along(layer.Bend, share) + height * std::exp(-time / fall) + depth * Ease(time / 0.35f) * SineAt(rate * time);
}

void NormalisePower(std::vector<float>& samples) {
  constexpr std::size_t Window = 0.04f * Rate;
  // Adding and subtracting over a whole sound accumulates rounding errors, which a double keeps
  // small.
  double energy = 0;
  // Keeps silence from dividing by zero.
  double strongest = 1e-12;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A running sum over the last 0.04 seconds: the new sample enters as the oldest leaves.
    energy += samples[i] * samples[i] - (i < Window ? 0 : samples[i - Window] * samples[i - Window]);
    strongest = std::max(strongest, energy);
  }
  const auto scale = static_cast<float>(std::sqrt(Window / strongest));
  for (float& sample : samples) sample *= scale;
}

}  // namespace

std::vector<float> Synthesise(const Layer& layer, const Strike& strike, Dice& dice) {
  const bool ringsOut = layer.Decay > 0 && layer.Sustain == 0;
  // The layer's own length comes first. Otherwise a struck sound rings for five decays, when e^-5
  // leaves under 1 percent, and others last as long as the note.
  const float held = layer.Length.value_or(ringsOut ? layer.Attack + RingOut * layer.Decay : strike.Seconds);
  const float seconds = held + layer.Release;
  const float hz = layer.Hz.value_or(strike.Hz) * Ratio(layer.Transpose + strike.Shift);
  auto oscillators = OscillatorsOf(layer, dice);
  Filter filter;

  std::vector<float> samples;
  for (float time = 0; time < seconds;) {
    // Derived from the sample count rather than added up, so that time does not drift from the
    // samples.
    const float next = static_cast<float>(samples.size() + Stride) / Rate;
    const float from = EnvelopeAt(layer, held, time);
    const float to = EnvelopeAt(layer, held, next);
    const float step = hz * Ratio(BendAt(layer, time, time / seconds)) / Rate;
    // Open counts in octaves: at 1, a full envelope doubles the cutoff.
    filter.Tune(Along(layer.Cutoff, time / seconds) * Ratio(strike.Shift + 12 * layer.Open * from), layer.Resonance);
    for (std::size_t i = 0; i < Stride; ++i) {
      const float envelope = from + (to - from) * static_cast<float>(i) / Stride;
      float sum = 0;
      for (auto& oscillator : oscillators) sum += oscillator.Next(layer, step, envelope, dice);
      if (layer.Drive > 0) sum = std::tanh(sum * layer.Drive);
      samples.push_back(filter.Pass(layer.Pass, sum) * envelope);
    }
    time = next;
  }
  NormalisePower(samples);
  return samples;
}

}  // namespace Zendra::Vantorra::Tools
