#include "platform/particles/particle_emitter.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace Zendra::Vantorra::Platform {
namespace {

class Particles : public GraphicsFixture {
 protected:
  Ref<ParticleEmitter> Emitter(const std::string& fields) {
    return Make(R"({"ParticleEmitter": {)" + fields + "}}")->GetComponent<ParticleEmitter>();
  }
};

TEST_F(Particles, ASeedGivesTheSameShowAtAnyFrameRateAndAfterRewinding) {
  const std::string fields = R"("Rate": 9, "Bursts": [{"Time": 0.25, "Count": 5}], "Loops": true, "Duration": 0.5,
                                "Extent": 1, "Speed": [1, 3], "Spread": 40, "Gravity": 5, "Lifetime": 3)";
  const auto smooth = Emitter(fields);
  const auto jerky = Emitter(fields);
  for (int frame = 0; frame <= 288; ++frame) smooth->AdvanceTo(frame / 240.0f, 7);
  jerky->AdvanceTo(2, 7);
  jerky->AdvanceTo(1.2f, 7);
  Step(3);

  ASSERT_EQ(smooth->Particles().size(), 11u + 10u);
  ASSERT_EQ(jerky->Particles().size(), smooth->Particles().size());
  for (std::size_t i = 0; i < smooth->Particles().size(); ++i) {
    EXPECT_TRUE(IsNear(smooth->Particles()[i].Position, jerky->Particles()[i].Position)) << i;
  }
  jerky->AdvanceTo(1.2f, 8);
  EXPECT_FALSE(IsNear(smooth->Particles()[0].Position, jerky->Particles()[0].Position));
}

TEST_F(Particles, APlayRunsByItsClockWithinItsMaximumAndEnds) {
  const auto emitter =
      Emitter(R"("Bursts": [{"Count": 50}], "MaxParticles": 20, "Duration": 0.1, "PlayOnEnable": false)");
  Step();
  EXPECT_FALSE(emitter->IsPlaying());

  emitter->Play();
  Step();
  emitter->SetSpeed(0);
  Step(20);
  EXPECT_EQ(emitter->Particles().size(), 20u);
  emitter->SetSpeed(2);
  Step(5);
  EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(Particles, FlyAlongTheirObjectAlsoInAMirrorAndFallDown) {
  for (const std::string space : {"true", "false"}) {
    const auto mirror = Make(R"({"Scale": [-1, 1, 1], "Children": {"Jet": {"Rotation": [0, 90, 70], "ParticleEmitter": {
      "Bursts": [{"Count": 1}], "Speed": 4, "Gravity": 2, "Lifetime": 5, "LeavesBehind": )" +
                             space + "}}}}");
    Step(10);
    EXPECT_TRUE(IsNear(mirror->GetComponentInChildren<ParticleEmitter>()->WorldBounds().Center(), {-4, -1, 0}))
        << space;
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
