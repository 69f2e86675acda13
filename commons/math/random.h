#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "commons/math/fixed_point.h"

namespace Zendra::Commons::System {

/// A seeded generator for one thread at a time. Upper bounds are exclusive; equal bounds draw nothing; a call with
/// bad bounds draws before it fails. Never put two draws in one expression: their order would be unspecified.
class IRandom {
 public:
  virtual ~IRandom() = default;

  virtual int Next() = 0;
  virtual int Next(int maxValue) = 0;
  virtual int Next(int minValue, int maxValue) = 0;
  virtual std::int64_t NextLong(std::int64_t minValue, std::int64_t maxValue) = 0;
  virtual FixedPoint NextFixedPoint(FixedPoint minValue, FixedPoint maxValue) = 0;
  virtual void NextBytes(std::span<std::uint8_t> buffer) = 0;
  virtual double NextDouble() = 0;
  virtual std::uint32_t Seed() const = 0;
};

/// Maps raw draws to ranges.
class RandomBase : public IRandom {
 public:
  int Next() override;
  int Next(int maxValue) override;
  int Next(int minValue, int maxValue) override;
  std::int64_t NextLong(std::int64_t minValue, std::int64_t maxValue) override;
  FixedPoint NextFixedPoint(FixedPoint minValue, FixedPoint maxValue) override;
  void NextBytes(std::span<std::uint8_t> buffer) override { GenerateBytes(buffer); }
  double NextDouble() override { return GenerateDouble(); }

 protected:
  virtual std::uint32_t GenerateUInt32() = 0;
  virtual std::uint64_t GenerateUInt64() = 0;
  virtual double GenerateDouble() = 0;
  virtual void GenerateBytes(std::span<std::uint8_t> buffer) = 0;
};

class ISeedGenerator {
 public:
  virtual ~ISeedGenerator() = default;
  virtual std::int32_t GetSeed() = 0;
};

/// Seeds from the cryptographic source, for any thread.
class SeedGenerator final : public ISeedGenerator {
 public:
  static SeedGenerator& Instance();
  std::int32_t GetSeed() override;
};

class IRandomFactory {
 public:
  virtual ~IRandomFactory() = default;
  /// A signed seed stands for the unsigned one with the same bits. Without a seed, the factory picks one.
  virtual std::unique_ptr<IRandom> Create(std::optional<std::uint32_t> seed = std::nullopt) = 0;
};

class RandomFactoryBase : public IRandomFactory {
 public:
  explicit RandomFactoryBase(ISeedGenerator& seedGenerator) : _seedGenerator(seedGenerator) {}
  std::unique_ptr<IRandom> Create(std::optional<std::uint32_t> seed = std::nullopt) final;

 protected:
  virtual std::unique_ptr<IRandom> CreateSeeded(std::uint32_t seed) = 0;

 private:
  ISeedGenerator& _seedGenerator;
};

/// The battles' generator, MT19937-64. Each output serves two 32-bit draws, the low half first.
class MT64RandomFactory final : public RandomFactoryBase {
 public:
  using RandomFactoryBase::RandomFactoryBase;
  static MT64RandomFactory& Instance();

 private:
  std::unique_ptr<IRandom> CreateSeeded(std::uint32_t seed) override;
};

/// MT19937.
class MT32RandomFactory final : public RandomFactoryBase {
 public:
  using RandomFactoryBase::RandomFactoryBase;
  static MT32RandomFactory& Instance();

 private:
  std::unique_ptr<IRandom> CreateSeeded(std::uint32_t seed) override;
};

}  // namespace Zendra::Commons::System
