/*
 * Checks the rotation, following, colour and curve helpers against values worked out by hand,
 * against bounds, or by turning a value into another form and back. Vectors and colours are
 * compared by distance with a tolerance of a thousandth.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

#include "platform/core/color.h"
#include "platform/core/curve.h"

namespace Zendra::Vantorra::Platform {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndComeBack) {
  ExpectNear(FromEuler({0, 90, 0}) * AxisForward, AxisRight);
  // The turn about z comes first and takes right to up, then the one about x takes up to forward.
  // In the other order the x turn would leave right alone and the result would be up.
  ExpectNear(FromEuler({90, 0, 90}) * AxisRight, AxisForward);
  // Angles come back from 0 up to 360, so 350 must not return as -10. At 90 about x only a mix of
  // the other two is fixed, and it has to come back as y with z at 0.
  for (const Vec3 angles : {Vec3(10, 200, 30), Vec3(350, 5, 270), Vec3(90, 40, 0)}) {
    ExpectNear(ToEuler(FromEuler(angles)), angles);
  }
}

TEST(Math, LookRotationSurvivesDegenerateDirections) {
  for (const Vec3 direction : {Vec3(1, 2, -3), AxisUp, -AxisUp}) {
    ExpectNear(LookRotation(direction) * AxisForward, glm::normalize(direction));
  }
  EXPECT_EQ(LookRotation(Vec3(0)), NoRotation);
}

TEST(Math, SmoothFollowArrivesWithoutOvershootingOrSpeeding) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 300; ++frame) {
    // At most 5 units a second over 0.02 seconds allow 0.1 a frame, and 300 frames give 6 seconds
    // for a way of 10 units.
    const float next = SmoothFollow(value, 10, velocity, 0.3f, 0.02f, 5);
    EXPECT_LE(next, 10.0001f);
    EXPECT_LE(next - value, 5 * 0.02f * 1.01f);
    value = next;
  }
  EXPECT_NEAR(value, 10, 1e-3);
}

TEST(Color, ReadsHexAndRoundTripsThroughHsv) {
  EXPECT_EQ(Color::FromHex("#F00"), (Color{1, 0, 0, 1}));
  for (const char* bad : {"f00", "#ff", "#gg0000", "#-10000"}) EXPECT_FALSE(Color::FromHex(bad)) << bad;
  for (const char* hex : {"#f0524a", "#3d9bf5", "#4cc765", "#777777"}) {
    const Color color = *Color::FromHex(hex);
    ExpectNear(Color::FromHsv(color.ToHsv()).ToVec4(), color.ToVec4());
  }
}

TEST(Curve, InterpolatesByItsKind) {
  const std::vector<Curve::Key> keys{{0, 0}, {1, 10}, {4, 11}};
  EXPECT_FLOAT_EQ(Curve::Linear(keys).Evaluate(0.25f), 2.5f);
  EXPECT_FLOAT_EQ(Curve::Stepped(keys).Evaluate(3.9f), 10);
  EXPECT_FLOAT_EQ(Curve::Smooth(keys).Evaluate(9), 11);
  for (float time = 1; time < 4; time += 0.1f) EXPECT_LE(Curve::Smooth(keys).Evaluate(time), 11);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
