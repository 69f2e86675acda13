/*
 * Checks seeded generators against known sequences and how many draws an operation uses. Where a
 * test starts from KnownGenerator, the next number after a call shows how far the sequence has
 * moved, so a change that draws once more or less fails here even if its own results look right.
 */
#include "commons/math/random.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <string>

#include "commons/math/list_randomizer.h"

namespace Zendra::Commons::System {
namespace {

using testing::ElementsAre;

/// Its draws from 0 to 100 are 88, 35, 12, 40, 93 and 68.
std::unique_ptr<IRandom> KnownGenerator() { return MT64RandomFactory::Instance().Create(12345); }

TEST(Random, MatchesThePublishedSequences) {
  using Limits = std::numeric_limits<std::int64_t>;
  const auto wide = MT64RandomFactory::Instance().Create(5489);
  // Adding the lowest long to a raw 64-bit word only flips its top bit, so flipping it again gives
  // back the generator's first word.
  EXPECT_EQ(static_cast<std::uint64_t>(wide->NextLong(Limits::min(), Limits::max())) ^ 1ull << 63,
            14514284786278117030u);
  EXPECT_EQ(MT32RandomFactory::Instance().Create(5489)->NextDouble() * 0x1p32, 3499211612.0);

  const auto random = KnownGenerator();
  for (const int expected : {88, 35, 12, 40, 93, 68}) EXPECT_EQ(random->Next(0, 100), expected);
}

TEST(Random, EqualBoundsDrawNothingAndBadBoundsDrawFirst) {
  const auto random = KnownGenerator();
  EXPECT_EQ(random->Next(5, 5), 5);
  EXPECT_EQ(random->NextLong(7, 7), 7);
  EXPECT_EQ(random->NextFixedPoint(FixedPoint::Two, FixedPoint::Two), FixedPoint::Two);
  EXPECT_EQ(random->Next(100), 88);
  EXPECT_THROW(random->Next(10, 3), ArgumentOutOfRangeException);
  EXPECT_THROW(random->Next(-1), ArgumentOutOfRangeException);
  // The draw after 88 is 93, so the two failing calls and this one have used up 35, 12 and 40,
  // although Next(5, 5) used nothing.
  EXPECT_EQ(random->Next(0), 0);
  EXPECT_EQ(random->Next(-100, 0), 93 - 100);
}

TEST(Random, TheKeptHalfOutlastsWideDraws) {
  std::array<std::uint8_t, 4> bytes;
  KnownGenerator()->NextBytes(bytes);
  EXPECT_THAT(bytes, ElementsAre(0xBA, 0x0C, 0x22, 0xE2));

  const auto random = KnownGenerator();
  EXPECT_EQ(random->Next(100), 88);
  // One 64-bit word serves two small draws. The bytes take a new word, that of 12 and 40, while
  // 35, the half left from the first, waits for the next small draw.
  random->NextBytes(bytes);
  EXPECT_EQ(random->Next(100), 35);
  EXPECT_EQ(random->Next(100), 93);
}

TEST(Random, SeedsAreTakenAsTheirBits) {
  struct MinusOne : ISeedGenerator {
    std::int32_t GetSeed() override { return -1; }
  } seeds;
  MT64RandomFactory factory(seeds);
  EXPECT_EQ(factory.Create()->Seed(), 4294967295u);
  EXPECT_EQ(factory.Create(std::optional(-1))->Next(), factory.Create(4294967295u)->Next());
}

TEST(ListRandomizer, DrawsAsItIsReadAndNeverPicksTheLastOfSeveral) {
  const auto random = KnownGenerator();
  const ListRandomizer randomizer(*random);
  const auto unique = randomizer.GetRandom(std::vector{'a', 'b', 'c'}, 5, RandomCondition::Unique);
  EXPECT_EQ(random->Next(100), 88);
  // Five are cut to three, and reading them takes only 35 and 12, because the last item left needs
  // no draw.
  EXPECT_THAT(unique.ToList(), ElementsAre('a', 'b', 'c'));
  EXPECT_EQ(random->Next(100), 40);

  const auto repeated = randomizer.GetRandom(std::vector{1, 2, 3}, 50, RandomCondition::AllowDuplicates).ToList();
  EXPECT_THAT(repeated, testing::AllOf(testing::SizeIs(50), testing::Contains(2), testing::Each(testing::Lt(3))));
}

}  // namespace
}  // namespace Zendra::Commons::System
