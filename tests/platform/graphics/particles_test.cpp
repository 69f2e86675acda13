/*
 * Runs emitters built from JSON and checks their particles by count, position and picture. An
 * emitter can be driven in two ways: AdvanceTo sets its time and seed directly, and stepping the
 * engine moves a playing one by its own clock. The last test draws the same particle twice, by its
 * look and as a whole quad, and compares the screenshots pixel by pixel.
 */
#include "platform/particles/particle_emitter.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/window.h"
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
  // One goes to 1.2 s in 288 small steps, the other overshoots to 2 s and comes back.
  for (int frame = 0; frame <= 288; ++frame) smooth->AdvanceTo(frame / 240.0f, 7);
  jerky->AdvanceTo(2, 7);
  jerky->AdvanceTo(1.2f, 7);
  // The burst at 1.25 s would come if these 0.3 s of the engine's clock moved emitters that
  // AdvanceTo drives.
  Step(3);

  // Nine a second give 10.8 by 1.2 s, and the eleventh has already begun. The burst at 0.25 s
  // comes again at 0.75 s with the loop, 5 particles each time. With a lifetime of 3 s none has
  // gone yet.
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
  // At speed 0 the emitter's time stands still, so 2 s of the engine's leave all 20 alive. At
  // speed 2 the five steps below count as 1 s.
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
    // One second at speed 4 goes 4 units forward. The turn of 90 degrees points forward along x
    // and the mirror makes it -x, while the roll of 70 leaves it alone. The fall is 2 / 2 = 1 down
    // in the world, not along the rolled object.
    EXPECT_TRUE(IsNear(mirror->GetComponentInChildren<ParticleEmitter>()->WorldBounds().Center(), {-4, -1, 0}))
        << space;
  }
}

TEST_F(Particles, ALargeOneDrawsOnlyTheRingOfItsLookThatCanShowWithThePixelsOfTheWholeQuad) {
  // At 10 units away the view is 2 * 10 * tan 30° = 11.5 units high, and 300 pixels over that give
  // the 26 a unit used below.
  const Window window({.Size = {400, 300}, .IsOffscreen = true});
  // Seen in perspective, over a backdrop of several colours that the particles blend with.
  Make(R"({"Tag": "MainCamera", "Position": [0, 0, -10], "Camera": {"FieldOfView": 60, "Backdrop": "Color",
           "Background": "#203050"}})");
  Make(R"({"Position": [0, 0, 3], "MeshRenderer": {"Materials": ["Materials/Effect"], "Mesh": {"Shape": "Quad",
           "HalfSize": [12, 12, 1], "Color": "#4080ff", "TopColor": "#ff6020"}}})");
  struct Case {
    ParticleLook Look;
    float Size;
    /// Other fields of the emitter.
    const char* Fields = "";
    bool IsRing = true;
  };
  // At 10 units a unit is 26 pixels: the quad spans 128 texels in 52 to 310 pixels, and in fewer than 48 it stays one.
  const Case cases[] = {{ParticleLook::Ring, 2},
                        {ParticleLook::Ring, 4, R"("Angle": 30, "Colors": "#ffcc00")"},
                        {ParticleLook::Ring, 12, R"("Glow": 1, "Colors": "#80ff80")"},
                        {ParticleLook::Ring, 6, R"("Facing": "Ground", "Stretch": 1.5, "FlipX": true)"},
                        {ParticleLook::Ring, 1.5f, "", false},
                        {ParticleLook::Glow, 5, R"("Colors": "#ff80ff@0.6")"},
                        {ParticleLook::Glow, 11, R"("Glow": 0.5)"},
                        {ParticleLook::Crescent, 7, R"("Angle": -70)"},
                        {ParticleLook::Sparkle, 8, R"("Facing": "Ground")"},
                        {ParticleLook::Star, 6, R"("Angle": 12, "Stretch": 2)"},
                        {ParticleLook::Dot, 3.5f}};
  for (const Case& shown : cases) {
    const std::string look = boost::describe::enum_to_string(shown.Look, "");
    SCOPED_TRACE(fmt::format("{} of {} {}", look, shown.Size, shown.Fields));
    // A case's own Colors follows the white as a second key of that name; both emitters get the
    // same text, so they stay alike.
    const std::string fields =
        fmt::format(R"("Bursts": [{{"Count": 1}}], "Lifetime": 100, "Size": {}, "Colors": "#ffffff")", shown.Size) +
        (*shown.Fields ? std::string(", ") + shown.Fields : "");
    const auto own =
        Make(R"({"Rotation": [-60, 0, 0], "ParticleEmitter": {"Look": ")" + look + R"(", )" + fields + "}}");
    // The same picture as the material's, which a particle draws as its whole quad.
    const auto whole = Make(R"({"Rotation": [-60, 0, 0], "ParticleEmitter": {"Look": "Material", )" + fields + "}}");
    whole->GetComponent<ParticleEmitter>()->Overrides().SetTexture("_MainTex", PictureOf(shown.Look));
    // One emitter is active per picture, so pixels and triangle counts belong to it alone.
    const auto drawn = [&](const Ref<SceneObject>& shownOne, const Ref<SceneObject>& hidden) {
      hidden->SetActive(false);
      shownOne->SetActive(true);
      Step();
      return SystemOf<Graphics>().Screenshot();
    };
    const Bitmap quad = drawn(whole, own);
    const std::size_t quadTriangles = SystemOf<Graphics>().Counts().Triangles;
    const Bitmap ring = drawn(own, whole);
    EXPECT_EQ(SystemOf<Graphics>().Counts().Triangles > quadTriangles, shown.IsRing);
    // The ring's triangles round their own planes, by a level of 255 where the picture's colours change fast.
    int most = 0, changed = 0;
    for (std::size_t i = 0; i < quad.Pixels.size(); ++i) {
      const Pixel a = quad.Pixels[i], b = ring.Pixels[i];
      most = std::max({most, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
    }
    own->SetActive(false);
    const Bitmap backdrop = SystemOf<Graphics>().Screenshot();
    // Two empty pictures would match as well, so the quad has to differ from the bare backdrop in
    // more than 100 pixels.
    for (std::size_t i = 0; i < quad.Pixels.size(); ++i) changed += quad.Pixels[i] != backdrop.Pixels[i];
    EXPECT_LE(most, 1);
    EXPECT_GT(changed, 100);
    own->DestroyNow();
    whole->DestroyNow();
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
