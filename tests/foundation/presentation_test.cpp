/*
 * Checks how values turn into text and pixels: numbers, times, names, authored dates, timeline
 * durations and health bar marks. Timelines and dates are read from built-in JSON assets, so their
 * parsing is tested along with the result. The health test redraws one strip again and again
 * through a single generator, whose segment setting carries over to later calls.
 */
#include <gmock/gmock.h>
#include <cstdint>
#include <limits>
#include <vector>

#include "foundation/characters/health_segment_generator.h"
#include "foundation/presentation/timeline_durations.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/utilities/date_time_wrapper.h"
#include "platform/assets/assets.h"
#include "platform/graphics/texture.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Presentation = EngineTest;

TEST_F(Presentation, Numbers) {
  EXPECT_EQ(ToPresentation(999), "999");
  EXPECT_EQ(ToPresentation(-123), "-123");
  EXPECT_EQ(ToPresentation(-1234), "-1 234");
  EXPECT_EQ(ToPresentation(1234567), "1 234 567");
  // The smallest 64-bit value has no positive counterpart in its type, so simply negating it
  // before grouping the digits would overflow.
  EXPECT_EQ(ToPresentation(std::numeric_limits<std::int64_t>::min()), "-9 223 372 036 854 775 808");
  // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4, and 2003 / 2 = 1001.5 becomes
  // 1002.
  EXPECT_EQ(ToPresentation(2.5f), "2");
  EXPECT_EQ(ToPresentation(3.5f), "4");
  EXPECT_EQ(ToPresentation(FixedPoint(2003) / FixedPoint(2)), "1 002");
}

TEST_F(Presentation, RemainingTimesAndNames) {
  // Leading units that are zero are left out, while hours go past 24 without turning into days.
  // Zero and negative times give an empty text.
  for (const auto& [seconds, text] : std::vector<std::pair<int, std::string>>{
           {3605, "01h 00m 05s"}, {303, "05m 03s"}, {45, "45s"}, {0, ""}, {-3700, ""}, {26 * 3600, "26h 00m 00s"}}) {
    EXPECT_EQ(ToPresentation(TimeSpan::FromSeconds(seconds)), text);
  }
  EXPECT_EQ(ToSnakeCase("AbcDEf"), "abc_d_ef");
}

TEST_F(Presentation, AnAuthoredDateThatDoesNotParseKeepsTheOldOne) {
  SystemOf<Assets>().AddBuiltIn({{"Dates.json", R"({"Good": "3/04/2021 05:06:07", "Bad": "13/45/2021"})"}});
  DateTimeWrapper date;
  SystemOf<Assets>().ReadDocument("Dates", [&](const Data& data) {
    // The month comes first, so this is the 4th of March. The second text has month 13, fails to
    // parse and leaves the date alone.
    Read(data["Good"], date);
    Read(data["Bad"], date);
  });

  EXPECT_EQ(DateTime(date), DateTime(2021, 3, 4, 5, 6, 7));
  EXPECT_EQ(DateTimeWrapper(DateTime(date)).ToString(), "03/04/2021 05:06:07");
}

TEST_F(Presentation, TimelineMarkersGiveAnAbilitysDurations) {
  SystemOf<Assets>().AddBuiltIn({
      {"Plain.json", R"({"Type": "TimelineAsset", "Tracks": [{"Clips": [{"Length": 3}]}]})"},
      {"Marked.json", R"({"Extends": "Plain", "Tracks+": [{"Type": "TimelineDurationTrack", "Clips": [
          {"Type": "TimelineDurationAsset", "Start": 0.5, "Length": 1.5},
          {"Type": "AutoCombatDurationAsset", "Start": 0.25, "Length": 1, "RangedAttack": true}]}]})"},
  });
  const auto plain = GetVantorraData(LoadAsset<TimelineAsset>("Plain").get());
  const auto marked = GetVantorraData(LoadAsset<TimelineAsset>("Marked").get());

  // Without markers the clip's length of 3 serves as both durations. With them, the first value is
  // the marker's end, 0.5 + 1.5 = 2, and the next three are the automatic combat clip's start,
  // length and ranged flag.
  EXPECT_THAT(plain, testing::FieldsAre(3, 0, 3, false, false));
  EXPECT_THAT(marked, testing::FieldsAre(2, 0.25f, 1, true, false));
}

TEST_F(Presentation, HealthSegments) {
  HealthSegmentGenerator generator;
  Texture strip(100, 1);
  // Returns the x positions where the chosen colour channel is not zero; red and green carry
  // different sets of marks.
  const auto marks = [&](std::vector<float> healths, float perSegment, std::uint8_t Pixel::* channel = &Pixel::R) {
    const auto& pixels = generator.GenerateTexture(healths, strip, perSegment).Pixels();
    std::vector<int> marked;
    for (int x = 0; x < pixels.Width; ++x) {
      if (pixels.At(x, 0).*channel) marked.push_back(x);
    }
    return marked;
  };

  EXPECT_THAT(marks({400}, 0), IsEmpty());
  EXPECT_THAT(marks({500, 1000}, 0), ElementsAre(50));
  EXPECT_THAT(marks({500, 1000}, 0, &Pixel::G), ElementsAre(25, 50, 75));
  EXPECT_THAT(marks({2e8f}, 0), IsEmpty());
  EXPECT_THROW(marks({1, 2, 3, 4, 5}, 0), ArgumentOutOfRangeException);

  generator.SetEqualSegments(false);
  // 2000 at 100 per segment makes 20 segments of 5 pixels each on the 100-pixel strip. The last
  // inner boundary is therefore 19 * 5 = 95, while the first red mark is at 10 and not at 5.
  const auto dense = marks({2000}, 100);
  EXPECT_EQ(dense.front(), 10);
  EXPECT_EQ(dense.back(), 95);
  EXPECT_THAT(marks({1000}, 0), IsEmpty());
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
