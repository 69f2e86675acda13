/*
 * Mixes mono layers and other recordings into stereo frames and finishes the result. Adding
 * extends the frames as needed; the other changes work in place, except Reverberation, which
 * returns the echoes alone for the caller to mix in. Smoother and Delay are the building blocks:
 * subtracting a Smoother's output from its input leaves the higher frequencies, and delays fed
 * back into each other make the hall.
 */
#include "tools/packer/synth/recording.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Zendra::Vantorra::Tools {
namespace {

using Platform::SoundFrame;

constexpr float Rate = Platform::SoundRate;
constexpr float Pi = std::numbers::pi_v<float>;

// Rounds to the nearest frame and treats negative times as 0.
std::size_t FramesIn(float seconds) { return std::lround(std::max(seconds, 0.0f) * Rate); }
float PeakOf(const SoundFrame& frame) { return std::max(std::abs(frame[0]), std::abs(frame[1])); }

/// Lets through what lies below its frequency.
class Smoother {
 public:
  // The share of the remaining distance covered per sample, so a higher frequency follows the
  // input faster.
  explicit Smoother(float hz) : _share(1 - std::exp(-2 * Pi * hz / Rate)) {}

  // The tiny offset keeps silence from sinking into the numbers that processors are slow with.
  float Next(float input) { return _value += (input + 1e-18f - _value) * _share; }

 private:
  float _share;
  float _value = 0;
};

class Delay {
 public:
  // Needs at least one frame, since Oldest reads the line unconditionally.
  explicit Delay(std::size_t frames) : _line(frames) {}

  float Oldest() const { return _line[_position]; }
  void Push(float sample) {
    // Overwrites what Oldest returned, so a caller must read before it pushes.
    _line[_position] = sample;
    if (++_position == _line.size()) _position = 0;
  }
  /// Smears a sample over time without colouring it.
  float Diffuse(float input) {
    const float stored = input + 1e-18f + 0.6f * Oldest();
    const float output = Oldest() - 0.6f * stored;
    Push(stored);
    return output;
  }

 private:
  std::vector<float> _line;
  std::size_t _position = 0;
};

}  // namespace

// 20 decibels are a factor of 10, and -6 about a half.
float GainOf(float decibels) { return std::pow(10.0f, decibels / 20); }

float Recording::Loudness() const {
  const std::size_t window = FramesIn(0.2f);
  // The extra entry takes the incomplete last window, and keeps the list from being empty for an
  // empty recording.
  std::vector<double> powers(_frames.size() / window + 1);
  for (const int channel : {0, 1}) {
    Smoother bass(90);
    Smoother body(1800);
    for (std::size_t i = 0; i < _frames.size(); ++i) {
      const float audible = _frames[i][channel] - bass.Next(_frames[i][channel]);
      // The bass is already taken out here; what lies above about 1800 Hz is lifted by up to 1.8
      // times.
      const float weighted = audible + 0.8f * (audible - body.Next(audible));
      powers[i / window] += weighted * weighted / static_cast<double>(2 * window);
    }
  }
  // Windows more than about 9 decibels below the loudest are dropped, so pauses and tails do not
  // lower the result. The loudest always passes, so the count below is not zero.
  const double gate = std::ranges::max(powers) / 8;
  std::erase_if(powers, [&](double power) { return power < gate; });
  double sum = 1e-12;
  for (const double power : powers) sum += power;
  return static_cast<float>(10 * std::log10(sum / static_cast<double>(powers.size())));
}

float Recording::Peak() const {
  float peak = 0;
  for (const auto& frame : _frames) peak = std::max(peak, PeakOf(frame));
  return peak;
}

void Recording::Add(std::span<const float> samples, float startSeconds, float gain, float pan) {
  const std::size_t first = FramesIn(startSeconds);
  _frames.resize(std::max(_frames.size(), first + samples.size()));
  // Cosine and sine keep the total power equal across the stereo field: the middle gives both
  // sides 0.71, and -1 gives the left everything.
  const float left = gain * std::cos((pan + 1) * Pi / 4);
  const float right = gain * std::sin((pan + 1) * Pi / 4);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    _frames[first + i][0] += samples[i] * left;
    _frames[first + i][1] += samples[i] * right;
  }
}

void Recording::Add(const Recording& other, float gain, float startSeconds) {
  const std::size_t first = FramesIn(startSeconds);
  _frames.resize(std::max(_frames.size(), first + other._frames.size()));
  for (std::size_t i = 0; i < other._frames.size(); ++i) {
    for (const int channel : {0, 1}) _frames[first + i][channel] += other._frames[i][channel] * gain;
  }
}

void Recording::Scale(float gain) {
  for (auto& frame : _frames) frame = {frame[0] * gain, frame[1] * gain};
}

Recording Recording::Reverberation(float seconds) const {
  // Each wall hears all the others. Prime lengths keep their echoes from ever falling together.
  struct Wall {
    Delay Distance;
    float Reflection;
    Smoother Softness{5000};
  };
  std::vector<Wall> walls;
  for (const std::size_t frames : {1009, 1201, 1439, 1657, 1901, 2203, 2503, 2851}) {
    // A wall's loss is proportional to its delay, so all fade alike. With 2 seconds and a delay of
    // 0.02, each pass loses 0.6 decibels, which makes 60 after 100 passes.
    walls.push_back({Delay(frames), GainOf(-60 * static_cast<float>(frames) / (seconds * Rate))});
  }
  Delay diffusers[] = {Delay(113), Delay(241), Delay(367)};
  Smoother bass(180);

  // The extra length lets the echoes of the last frame die out.
  std::vector<SoundFrame> echoes(_frames.size() + FramesIn(seconds));
  for (std::size_t i = 0; i < echoes.size(); ++i) {
    float input = i < _frames.size() ? (_frames[i][0] + _frames[i][1]) / 2 : 0;
    input -= bass.Next(input);
    for (auto& diffuser : diffusers) input = diffuser.Diffuse(input);
    float sum = 0;
    // Has to finish before the first Push below, which replaces an oldest sample.
    for (const auto& wall : walls) sum += wall.Distance.Oldest();
    // Taking this from each arrival spreads sound between the walls without changing its energy: a
    // lone 1 among eight comes back as 0.75 and seven times -0.25, whose squares add up to 1.
    const float shared = 2 * sum / static_cast<float>(walls.size());
    for (std::size_t index = 0; index < walls.size(); ++index) {
      auto& wall = walls[index];
      const float arrived = wall.Distance.Oldest();
      // Even walls sound on the left and odd ones on the right, which makes mono input wide.
      echoes[i][index % 2] += arrived / 2;
      wall.Distance.Push(wall.Softness.Next((arrived - shared) * wall.Reflection + (index & 2 ? input : -input)));
    }
  }
  return Recording(std::move(echoes));
}

void Recording::RemoveRumble() {
  for (const int channel : {0, 1}) {
    Smoother rumble(25);
    for (auto& frame : _frames) frame[channel] -= rumble.Next(frame[channel]);
  }
}

void Recording::FoldInto(float seconds) {
  const std::size_t length = FramesIn(seconds);
  for (std::size_t i = length; i < _frames.size(); ++i) {
    // Wraps as often as needed: with a length of 100 frames, frame 250 is added to frame 50.
    for (const int channel : {0, 1}) _frames[i % length][channel] += _frames[i][channel];
  }
  // Also pads a recording that is shorter than the loop with silence.
  _frames.resize(length);
}

void Recording::TrimEnd() {
  // About 0.004 of the peak. In complete silence this is 0, nothing lies below it, and the length
  // stays.
  const float faint = Peak() * GainOf(-48);
  while (!_frames.empty() && PeakOf(_frames.back()) < faint) _frames.pop_back();
  const std::size_t fade = _frames.size() / 8;
  for (std::size_t i = 0; i < fade; ++i) {
    // Counts from the end, so the very last frame becomes 0 and the gain rises backwards over the
    // last eighth.
    for (float& sample : _frames[_frames.size() - 1 - i]) sample *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void Recording::RoundPeaks(float ceiling) {
  const float knee = 0.7f * ceiling;
  for (auto& frame : _frames) {
    for (float& sample : frame) {
      const float excess = std::abs(sample) - knee;
      // The curve leaves the knee at the slope of the untouched part, so no kink is heard. With a
      // ceiling of 1, a sample of 1 becomes 0.7 + 0.3 * tanh(1), about 0.93.
      if (excess > 0) sample = std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
    }
  }
}

}  // namespace Zendra::Vantorra::Tools
