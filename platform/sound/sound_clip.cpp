/*
 * Compresses stereo sound into the bytes of a clip and decodes it again block by block. Encoder
 * and reader predict each sample from the same decoded values, so their arithmetic and bit layout
 * must change together. The constructor checks the size once, and the reader relies on that
 * instead of checking each read. For clips that quieten the music, it also decodes the whole sound
 * to measure its loudness over time.
 */
#include "platform/sound/sound_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "commons/json/json.h"
#include "platform/assets/data.h"

// A file is one line of JSON and then blocks, left and right in turn. A block's first byte holds a predictor and a
// step; each of its samples is then the number of steps by which it differs from what the two before it predict.
// Block 0 repeats the end of the sound, so that the predictors are settled when a loop comes round.
namespace Zendra::Vantorra::Platform {
namespace {

constexpr std::size_t BlockFrames = SoundClipReader::BlockFrames;
constexpr int CodeBits = 5;
// Five bits hold 0 to 30, which stand for -15 to 15 steps.
constexpr int LargestCode = (1 << (CodeBits - 1)) - 1;
// 1 + 32 * 5 / 8 = 21 bytes for one channel. The codes fill whole bytes, so no bits carry over
// into the next block.
constexpr std::size_t BlockBytes = 1 + BlockFrames * CodeBits / 8;
constexpr int StepCount = 64;
constexpr float StepsPerOctave = 4;
constexpr float SmallestStep = 1.0f / (1 << 18);
constexpr std::size_t LevelFrames = SoundRate / 100;
constexpr float Silence = -120;

struct Predictor {
  float Last;
  float BeforeLast;
};
// Four predictors times 64 steps just fill the settings byte: the largest value is 3 * 64 + 63 =
// 255. A fifth would not fit.
constexpr Predictor Predictors[] = {{0, 0}, {0.95f, 0}, {1.6f, -0.8f}, {1.93f, -0.95f}};

struct Header {
  std::uint32_t Frames = 0;
  SoundPlayback Playback;
};
BOOST_DESCRIBE_STRUCT(Header, (), (Frames, Playback))

struct History {
  float Last = 0;
  float BeforeLast = 0;

  float Predict(Predictor predictor) const { return Last * predictor.Last + BeforeLast * predictor.BeforeLast; }
  float Add(float sample) {
    BeforeLast = Last;
    return Last = sample;
  }
};

float StepSize(int index) { return SmallestStep * std::exp2(static_cast<float>(index) / StepsPerOctave); }

// Rounded up, plus block 0: 100 frames take 1 + 4 = 5 blocks.
std::size_t BlockCount(std::size_t frames) { return 1 + (frames + BlockFrames - 1) / BlockFrames; }

void EncodeBlock(const float (&samples)[BlockFrames], History& history, std::string& bytes) {
  int best = 0;
  float smallestMiss = INFINITY;
  for (int index = 0; index < std::ssize(Predictors); ++index) {
    History trial = history;
    // Starting above zero keeps the logarithm below finite when the prediction is perfect, as in
    // silence.
    float miss = SmallestStep;
    for (const float sample : samples) {
      miss = std::fmax(miss, std::fabs(sample - trial.Predict(Predictors[index])));
      trial.Add(sample);
    }
    // The predictor whose worst miss is smallest wins, since that miss sets the step and with it
    // the noise of the whole block.
    if (miss < smallestMiss) std::tie(best, smallestMiss) = std::pair(index, miss);
  }

  // The margin is for the rounding errors that the predictor carries on.
  const float neededStep = smallestMiss / (LargestCode - 1);
  // Rounded up, so that the step is large enough unless the range ends. A miss of 0.14 needs a
  // step of 0.01, which gives 45.4 and so index 46, a step of about 0.011.
  const int stepIndex =
      std::clamp<int>(std::ceil(std::log2(neededStep / SmallestStep) * StepsPerOctave), 0, StepCount - 1);
  const float step = StepSize(stepIndex);
  bytes += static_cast<char>(best * StepCount + stepIndex);

  unsigned pending = 0;
  int pendingBits = 0;
  for (const float sample : samples) {
    const float predicted = history.Predict(Predictors[best]);
    const int code = std::clamp<int>(std::lround((sample - predicted) / step), -LargestCode, LargestCode);
    // The history takes the decoded value, not the true sample. The reader has only that, and in
    // this way rounding errors are corrected by the next codes instead of piling up.
    history.Add(predicted + static_cast<float>(code) * step);
    // Lowest bits first: a code of 3 is stored as 18, above the bits still waiting. At most 7
    // wait, so 12 bits are the most ever held.
    pending |= static_cast<unsigned>(code + LargestCode) << pendingBits;
    for (pendingBits += CodeBits; pendingBits >= 8; pendingBits -= 8, pending >>= 8)
      bytes += static_cast<char>(pending);
  }
}

}  // namespace

std::string SoundClip::Encode(std::span<const SoundFrame> frames, const SoundPlayback& playback) {
  // With fewer frames than a block, the start of block 0 would fall below zero and wrap around.
  if (frames.size() < BlockFrames) throw ArgumentException("The sound is too short.", "frames");
  auto bytes = ToJsonText(Header{static_cast<std::uint32_t>(frames.size()), playback}) + '\n';
  History histories[2];
  for (std::size_t block = 0; block < BlockCount(frames.size()); ++block) {
    // With 100 frames, block 0 covers frames 68 to 99 and block 1 starts at 0. Block 4 starts at
    // 96 and is filled up with frames 0 to 27.
    const std::size_t first = frames.size() + block * BlockFrames - BlockFrames;
    for (const int channel : {0, 1}) {
      float samples[BlockFrames];
      for (std::size_t i = 0; i < BlockFrames; ++i) samples[i] = frames[(first + i) % frames.size()][channel];
      EncodeBlock(samples, histories[channel], bytes);
    }
  }
  return bytes;
}

// Without a line break, npos + 1 wraps to 0 and the header text is empty. `_bytes` must stay
// declared before `_firstBlock`, which is found in it.
SoundClip::SoundClip(std::string bytes) : _bytes(std::move(bytes)), _firstBlock(_bytes.find('\n') + 1) {
  const auto header = FromJsonText<Header>(std::string_view(_bytes).substr(0, _firstBlock));
  // The size must match exactly: 100 frames need 5 * 2 * 21 = 210 bytes after the header.
  // DecodeBlock reads without any check of its own.
  if (header.Frames == 0 || _bytes.size() != _firstBlock + BlockCount(header.Frames) * 2 * BlockBytes) {
    throw ContentException("The sound clip is damaged.");
  }
  // Must be set before the reader below is used, since IsAtEnd compares with it.
  _frameCount = header.Frames;
  _playback = header.Playback;
  if (!_playback.QuietensMusic) return;

  // Read through a pointer that does not own the clip, which is still being made.
  SoundClipReader reader(std::shared_ptr<const SoundClip>(std::shared_ptr<void>(), this));
  while (!reader.IsAtEnd()) {
    // Keeps the logarithm finite; full silence comes out as -120 decibels.
    double power = 1e-12;
    for (std::size_t i = 0; i < LevelFrames && !reader.IsAtEnd(); ++i) {
      const auto [left, right] = reader.Next();
      power += (left * left + right * right) / (2.0 * LevelFrames);
    }
    _decibelsBelowLoudest.push_back(static_cast<float>(10 * std::log10(power)));
  }
  // What counts is the loudest that is still to come, so a pause between two notes is no end.
  std::inclusive_scan(_decibelsBelowLoudest.rbegin(), _decibelsBelowLoudest.rend(), _decibelsBelowLoudest.rbegin(),
                      [](float a, float b) { return std::max(a, b); });
  // After the scan the first entry is the loudest of all. Levels of -20, -60 and -30 have become
  // -20, -30 and -30, and end as 0, 10 and 10.
  const float loudest = _decibelsBelowLoudest.front();
  for (float& level : _decibelsBelowLoudest) level = loudest - level;
}

float SoundClip::DecibelsBelowLoudestAt(float seconds) const {
  // Counted in stretches of 320 frames, or 10 ms: 0.025 seconds is 2.5, halfway between entries 2
  // and 3. The last entry blends towards 120.
  const float place = seconds * SoundRate / LevelFrames;
  if (_decibelsBelowLoudest.empty() || place < 0 || place >= static_cast<float>(_decibelsBelowLoudest.size())) {
    return -Silence;
  }
  const auto index = static_cast<std::size_t>(place);
  const float next = index + 1 < _decibelsBelowLoudest.size() ? _decibelsBelowLoudest[index + 1] : -Silence;
  return std::lerp(_decibelsBelowLoudest[index], next, place - static_cast<float>(index));
}

SoundFrame SoundClipReader::Next() {
  if (IsAtEnd()) _position = 0;
  if (_position == 0) {
    // The encoder began with an empty history, so the reader must too. Block 0 is decoded only for
    // the history it leaves, and block 1 overwrites it before a frame is returned.
    _block = {};
    DecodeBlock(0);
  }
  if (_position % BlockFrames == 0) DecodeBlock(1 + _position / BlockFrames);
  return _block[_position++ % BlockFrames];
}

// Blocks must be decoded in order, since each one goes on from the last two frames of the block
// before.
void SoundClipReader::DecodeBlock(std::size_t index) {
  const char* next = _clip->_bytes.data() + _clip->_firstBlock + index * 2 * BlockBytes;
  const auto readByte = [&]() -> unsigned { return static_cast<unsigned char>(*next++); };
  for (const int channel : {0, 1}) {
    // Read before the loop below overwrites these frames.
    History history{_block[BlockFrames - 1][channel], _block[BlockFrames - 2][channel]};
    const unsigned settings = readByte();
    const Predictor predictor = Predictors[settings / StepCount];
    const float step = StepSize(static_cast<int>(settings % StepCount));
    unsigned pending = 0;
    int pendingBits = 0;
    for (auto& frame : _block) {
      for (; pendingBits < CodeBits; pendingBits += 8) pending |= readByte() << pendingBits;
      const int code = static_cast<int>(pending % (1 << CodeBits)) - LargestCode;
      frame[channel] = history.Add(history.Predict(predictor) + static_cast<float>(code) * step);
      pending >>= CodeBits;
      pendingBits -= CodeBits;
    }
  }
}

}  // namespace Zendra::Vantorra::Platform
