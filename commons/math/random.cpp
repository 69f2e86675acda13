/*
 * Turns the raw output of two Mersenne Twister engines into numbers within a range, and makes such
 * generators from a seed. The public draws in `RandomBase` call the `Generate` methods that each
 * engine class supplies. A seed fixes the whole sequence, so which calls consume output, and how
 * much, is part of the result. Upper limits are exclusive, except that equal bounds give that
 * bound.
 */
#include "commons/math/random.h"

#include <limits>
#include <random>
#include <utility>

#include "commons/errors.h"
#include "commons/hashing.h"

namespace Zendra::Commons::System {
namespace {

void Validate(std::int64_t minValue, std::int64_t maxValue) {
  if (maxValue < minValue) throw ArgumentOutOfRangeException("minValue", "minValue can not be bigger than maxValue");
}

int MapToRange(int minValue, int maxValue, std::uint32_t draw) {
  Validate(minValue, maxValue);
  const auto range = static_cast<std::uint64_t>(std::int64_t{maxValue} - minValue);
  // Scales the draw instead of taking a remainder: 0x80000000 between 10 and 20 gives 10 + 5 = 15.
  // Both factors are below 2^32, so the product fits in 64 bits.
  return static_cast<int>(minValue + static_cast<std::int64_t>(draw * range >> 32));
}

/// One output for each group of bytes, least significant first. What the last group leaves is discarded.
template <class Engine>
void FillBytes(std::span<std::uint8_t> buffer, Engine& engine) {
  std::uint64_t output = 0;
  for (std::size_t i = 0; i < buffer.size(); ++i, output >>= 8) {
    if (i % (Engine::word_size / 8) == 0) output = engine();
    buffer[i] = static_cast<std::uint8_t>(output);
  }
}

class MT32Random final : public RandomBase {
 public:
  explicit MT32Random(std::uint32_t seed) : _mt(seed), _seed(seed) {}
  std::uint32_t Seed() const override { return _seed; }

 private:
  std::uint32_t GenerateUInt32() override { return static_cast<std::uint32_t>(_mt()); }
  std::uint64_t GenerateUInt64() override {
    // A statement of its own, so the low half is drawn first; within one expression the order
    // would be open.
    const std::uint64_t low = GenerateUInt32();
    return std::uint64_t{GenerateUInt32()} << 32 | low;
  }
  double GenerateDouble() override { return GenerateUInt32() * 0x1p-32; }
  void GenerateBytes(std::span<std::uint8_t> buffer) override { FillBytes(buffer, _mt); }

  std::mt19937 _mt;
  std::uint32_t _seed;
};

class MT64Random final : public RandomBase {
 public:
  explicit MT64Random(std::uint32_t seed) : _mt(seed), _seed(seed) {}
  std::uint32_t Seed() const override { return _seed; }

 private:
  std::uint32_t GenerateUInt32() override {
    // One 64-bit output serves two calls, low half first.
    if (_keptHalf) return *std::exchange(_keptHalf, std::nullopt);
    const std::uint64_t output = _mt();
    _keptHalf = static_cast<std::uint32_t>(output >> 32);
    return static_cast<std::uint32_t>(output);
  }
  std::uint64_t GenerateUInt64() override { return _mt(); }
  // Keeps the 53 bits that a double holds exactly, so the result stays below 1.
  double GenerateDouble() override { return static_cast<double>(_mt() >> 11) * 0x1p-53; }
  void GenerateBytes(std::span<std::uint8_t> buffer) override { FillBytes(buffer, _mt); }

  std::mt19937_64 _mt;
  std::uint32_t _seed;
  /// Outlasts any 64-bit draws in between.
  std::optional<std::uint32_t> _keptHalf;
};

}  // namespace

int RandomBase::Next() { return MapToRange(0, std::numeric_limits<int>::max(), GenerateUInt32()); }

int RandomBase::Next(int maxValue) { return MapToRange(0, maxValue, GenerateUInt32()); }

int RandomBase::Next(int minValue, int maxValue) {
  // Equal bounds consume no draw here, while `Next(0)` with one argument does.
  return minValue == maxValue ? minValue : MapToRange(minValue, maxValue, GenerateUInt32());
}

std::int64_t RandomBase::NextLong(std::int64_t minValue, std::int64_t maxValue) {
  if (minValue == maxValue) return maxValue;
  const std::uint64_t draw = GenerateUInt64();
  // Comes after the draw, so bounds in the wrong order advance the generator before they throw.
  Validate(minValue, maxValue);
  const auto low = static_cast<std::uint64_t>(minValue);
  // Unsigned arithmetic allows spans wider than a signed 64-bit value; from -5 to 5 a draw of 13
  // gives -5 + 3 = -2.
  return static_cast<std::int64_t>(low + draw % (static_cast<std::uint64_t>(maxValue) - low));
}

FixedPoint RandomBase::NextFixedPoint(FixedPoint minValue, FixedPoint maxValue) {
  return minValue == maxValue ? minValue : FixedPoint::FromRaw(NextLong(minValue.RawValue(), maxValue.RawValue()));
}

SeedGenerator& SeedGenerator::Instance() {
  static SeedGenerator instance;
  return instance;
}

std::int32_t SeedGenerator::GetSeed() {
  const auto bytes = RandomBytes(4);
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

std::unique_ptr<IRandom> RandomFactoryBase::Create(std::optional<std::uint32_t> seed) {
  // A given seed of 0 is used as it is; only an absent one asks the generator.
  return CreateSeeded(seed ? *seed : static_cast<std::uint32_t>(_seedGenerator.GetSeed()));
}

MT64RandomFactory& MT64RandomFactory::Instance() {
  // The seed generator is complete before this factory, so it is also destroyed after it.
  static MT64RandomFactory instance(SeedGenerator::Instance());
  return instance;
}

std::unique_ptr<IRandom> MT64RandomFactory::CreateSeeded(std::uint32_t seed) {
  return std::make_unique<MT64Random>(seed);
}

MT32RandomFactory& MT32RandomFactory::Instance() {
  static MT32RandomFactory instance(SeedGenerator::Instance());
  return instance;
}

std::unique_ptr<IRandom> MT32RandomFactory::CreateSeeded(std::uint32_t seed) {
  return std::make_unique<MT32Random>(seed);
}

}  // namespace Zendra::Commons::System
