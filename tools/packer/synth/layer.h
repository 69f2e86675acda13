#pragma once

#include <array>
#include <optional>
#include <random>
#include <vector>

#include <boost/describe.hpp>

namespace Zendra::Vantorra::Tools {

BOOST_DEFINE_ENUM_CLASS(Waveform, Sine, Triangle, Saw, Square, Noise)
BOOST_DEFINE_ENUM_CLASS(FilterBand, All, Low, Middle, High)

/// One strand of a sound: a wave through a filter and an envelope. Times are seconds, intervals semitones and levels
/// decibels. docs/sound.md explains the fields.
struct Layer {
  Waveform Wave = Waveform::Sine;
  float Level = 0;
  float Start = 0;

  std::optional<float> Hz;
  float Transpose = 0;
  std::vector<float> Bend;
  std::array<float, 2> Drop{0, 1};
  std::array<float, 2> Vibrato{};
  std::array<float, 2> Modulation{};
  std::vector<std::array<float, 2>> Partials;
  float Detune = 0;

  float Attack = 0.003f;
  float Decay = 0;
  float Sustain = 0;
  std::optional<float> Length;
  float Release = 0.04f;
  std::array<float, 2> Tremolo{};

  FilterBand Pass = FilterBand::All;
  std::vector<float> Cutoff{1000};
  float Resonance = 0.7f;
  float Open = 0;
  float Drive = 0;

  int Repeat = 1;
  float Every = 0.1f;
  std::vector<float> Steps;
  float Fade = 0;
  float Scatter = 0;
  float Wander = 0;
  float Width = 0;
};
BOOST_DESCRIBE_STRUCT(Layer, (),
                      (Wave, Level, Start, Hz, Transpose, Bend, Drop, Vibrato, Modulation, Partials, Detune, Attack,
                       Decay, Sustain, Length, Release, Tremolo, Pass, Cutoff, Resonance, Open, Drive, Repeat, Every,
                       Steps, Fade, Scatter, Wander, Width))

/// Always the same numbers, so that a recipe bakes to the same bytes.
class Dice {
 public:
  /// From -1 to 1.
  float Roll() { return static_cast<float>(_generator()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1; }

 private:
  std::minstd_rand _generator{20'240'611};
};

/// What a layer takes from the note that it plays, where it has no pitch or length of its own.
struct Strike {
  float Hz = 440;
  float Seconds = 0.25f;
  /// Semitones by which both the pitch and the cutoff move.
  float Shift = 0;
};

/// One sounding of the layer, scaled so that its strongest moment has a power of 1.
std::vector<float> Synthesise(const Layer& layer, const Strike& strike, Dice& dice);

}  // namespace Zendra::Vantorra::Tools
