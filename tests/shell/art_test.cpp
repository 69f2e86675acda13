/*
 * Tests the visual scripts by building objects from JSON, advancing frames with Step() and reading
 * what comes out: shader values, component state or the pixels of an offscreen window. The last
 * two tests send mail through EmailConsole instead, one of them to a small server on the loopback
 * interface. Shader values are global, so a test that compares pictures has to clear them between
 * renderings.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>

#include "platform/animation/animation_controller.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/window.h"
#include "platform/particles/particle_emitter.h"
#include "shell/art/email_console.h"
#include "shell/art/lens_distortion.h"
#include "shell/art/lighting.h"
#include "shell/art/motion.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace Zendra::Vantorra::Game {
namespace {

using Art = GraphicsFixture;

TEST_F(Art, ObjectsFeedTheShadersAndBoundsWithoutSizeGiveNoInfinity) {
  const auto object = Make(R"({"Position": [4, 5, 6], "Rotation": [0, 0, 90], "SunShader": {}, "TextureController": {},
    "WindController": {"WindStrength": 3}, "MeshRenderer": {}, "BlendBounds": {},
    "MaterialOverrideTest": {"SetColor": true, "MinColor": "#800000", "MaxColor": "#ff0000", "ExponentialOffset": 2}})");
  Step();
  const auto& values = ShaderValues::Global();
  EXPECT_EQ(values.GetVector("_Sun"), Vec4(4, 5, 6, 0));
  // The MeshRenderer has no mesh, so its bounds have no extent. An infinite or undefined quotient
  // would not compare equal to zero.
  EXPECT_EQ(values.GetVector("_UV"), Vec4(0));
  EXPECT_TRUE(IsNear(values.GetVector("_VecDirection"), -AxisRight));
  // A turn of 90 degrees about z takes the right axis to the up axis. The w of 0 marks a
  // direction, which a translation in the matrix cannot shift.
  EXPECT_TRUE(
      IsNear(std::get<Mat4>(*values.Find("_WindDirection", ShaderValueKind::Matrix)) * Vec4(AxisRight, 0), AxisUp));
  const Color color = object->GetComponent<Renderer>()->Overrides().GetColor("_Color");
  // The colour lies between the two given ones: #80 is 128 / 255 = 0.502, so red is at least 0.5,
  // while green and blue are 0 at both ends.
  EXPECT_TRUE(color.R >= 0.5f && color.G == 0 && color.B == 0);
}

TEST_F(Art, TheShadersFollowSunCoverWindAndMatcap) {
  const Window window({.IsOffscreen = true});
  Make(R"({"Tag": "MainCamera", "Position": [0, 0, -10], "Camera": {"Backdrop": "Color"}})");
  // Renders one ball with the given material, and with the given script on a child object.
  // Clearing the global values first keeps those of an earlier script out of this picture, and
  // destroying the ball at once keeps it out of the next one.
  const auto ballWith = [&](const std::string& material, const std::string& script) {
    ShaderValues::Global().Clear();
    const auto ball =
        Make(fmt::format(R"({{"Children": {{"Script": {{"Position": [0, 0, -50], {}}}}}, "MeshRenderer": {{
      "Mesh": {{"Shape": "Ball", "HalfSize": 2, "Color": "#808080"}}, "Materials": [{{"Type": "Material", {}}}]}}}})",
                         script, material));
    Step();
    const auto pixels = SystemOf<Graphics>().Screenshot().Pixels;
    ball->DestroyNow();
    return pixels;
  };
  for (
      const auto& [material, script] :
      {std::pair(R"("Shader": "Landscape", "_Sunlight": "#ff0000")", R"("SunShader": {})"),
       {R"("Shader": "Landscape", "_Cover": "#ffffff")", R"("TextureController": {})"},
       {R"("Shader": "Landscape", "_Sway": 2, "_Offset": 1)", R"("WindController": {})"},
       {R"("Shader": "Landscape")",
        R"("SceneLighting": {"Lighting": {"Type": "SceneLightingObject", "EnvironmentLightmapStrength": 0}})"},
       {R"("Shader": "Vantorra/Character Matcap")",
        R"("SceneLighting": {"Lighting": {"Type": "SceneLightingObject", "CharacterMatcap": {"Gradient": ["#f00", "#00f"]}}})"}}) {
    // MoveAfterTimeline serves as the neutral script for comparison. With the real script the
    // pixels must differ, and with an inactive child they must be identical again, so the
    // rendering has to be repeatable to the pixel.
    const auto plain = ballWith(material, R"("MoveAfterTimeline": {})");
    EXPECT_TRUE(ballWith(material, script) != plain) << script;
    EXPECT_TRUE(ballWith(material, R"("Active": false)") == plain) << script;
  }
}

TEST_F(Art, ALightRepeatsItsCurveAndSurvivesARoundOfNoTime) {
  const auto lamp = [&](float seconds) {
    return Make(fmt::format(R"({{"PointLight": {{}}, "FlickeringLight": {{"Curve": {{"Linear": [[0, 0], [1, 1]]}},
      "SpeedMin": {0}, "SpeedMax": {0}, "MaxIntensity": 4}}}})",
                            seconds))
        ->GetComponent<PointLight>();
  };
  const auto steady = lamp(1);
  const auto instant = lamp(0);
  std::vector<float> intensities;
  for (int frame = 0; frame < 6; ++frame) {
    Step(1, 0.25);
    intensities.push_back(steady->Intensity());
  }
  // Each frame advances the one-second curve by a quarter, and its value is multiplied by the
  // maximum of 4: 0.25 gives 1, 0.5 gives 2, 0.75 gives 3 and 1 gives 4. The fifth frame is 0.25
  // into the next round and gives 1 again.
  EXPECT_THAT(intensities, testing::ElementsAre(1, 2, 3, 4, 1, 2));
  // A round of 0 seconds has no fraction to compute, so the light has to rest at the end of its
  // curve, 1 * 4.
  EXPECT_EQ(instant->Intensity(), 4);
}

TEST_F(Art, FollowersAndParticlesMoveTowardsTheirTarget) {
  const auto root = Make(R"({"Children": {
    "Target": {"Position": [10, 3, 0], "ParticleGravitate": {"System": "Pulled", "Power": 2}},
    "Follower": {"LaggingMovement": {"Target": "Target"}},
    "Pulled": {"Position": [10, 0, 0], "ParticleEmitter": {}},
    "Shot": {"Position": [10, 0, 0], "ParticleEmitter": {},
             "ShootParticles": {"ParticleSystem": ".", "Target": "Target", "StartAtLifePercent": 0.5, "Power": 1}}}})");
  auto& pulled = root->Find("Pulled")->GetComponent<ParticleEmitter>()->Particles();
  auto& shot = root->Find("Shot")->GetComponent<ParticleEmitter>()->Particles();
  // Particle positions are relative to their emitter: the target at (10, 3, 0) is at (0, 3, 0) for
  // an emitter at (10, 0, 0). The second particle is therefore already there and has no direction
  // to be pulled in; its velocity must be 0 and not undefined.
  pulled = {{}, {.Position = {0, 3, 0}}};
  shot = {{}, {.RemainingLifetime = 0.4f}};
  Step();
  EXPECT_TRUE(IsNear(pulled.at(0).Velocity, {0, 2, 0}));
  EXPECT_EQ(pulled.at(1).Velocity, Vec3(0));
  // With StartAtLifePercent at 0.5, the particle with its default lifetime stays put, while the
  // one with 0.4 left moves by the Power of 1 towards the target.
  EXPECT_EQ(shot.at(0).Position, Vec3(0));
  EXPECT_TRUE(IsNear(shot.at(1).Position, AxisUp));
  EXPECT_NEAR(root->Find("Follower")->Position().x, 2, 1.5f);
  Step(20);
  EXPECT_TRUE(IsNear(root->Find("Follower")->Position(), {10, 3, 0}));
}

TEST_F(Art, AnAnimationIsTriggeredOnceForEachPlay) {
  const auto object = Make(R"({"SetAnimation": {"Model": ".", "Anim": "Run", "Play": true}, "AnimationController": {
    "Graph": {"Type": "StateGraph", "Triggers": ["RunTrigger"]}}})");
  const auto animator = object->GetComponent<AnimationController>();
  Step();
  EXPECT_EQ(animator->GetFloat("RunTrigger"), 1);
  // Play remains true, so a script that set the trigger in every frame would raise it again in the
  // next Step().
  animator->ResetTrigger("RunTrigger");
  Step();
  EXPECT_EQ(animator->GetFloat("RunTrigger"), 0);
}

TEST_F(Art, LensesWidenTheViewAndDarkenItsCorners) {
  const Window window({.IsOffscreen = true});
  const auto object = Make(R"({"Tag": "MainCamera", "Camera": {"Backdrop": "Color", "Background": "#ffffff"},
    "VerticalAspect": {}, "ZendraIE_LensDistortion": {"VignetteColor": "#ff0000"}})");
  Step();
  EXPECT_NEAR(object->GetComponent<Camera>()->FieldOfView(), 32.98f, 0.01f);
  const auto picture = SystemOf<Graphics>().Screenshot();
  // Pixels are stored row by row: row 360 of 1280 pixels, plus 640, is the centre of the picture.
  // The vignette must leave it white and colour the corner, which is the first pixel.
  EXPECT_EQ(picture.Pixels.at(360 * 1280 + 640), (Pixel{255, 255, 255, 255}));
  EXPECT_EQ(picture.Pixels.front(), (Pixel{255, 0, 0, 255}));
}

TEST_F(Art, MailNeedsRealAddressesAndAOneLineSubject) {
  // A recipient that is not one single address with a dotted domain makes SendMail return quietly,
  // whereas a malformed subject or sender throws.
  for (const auto* nobody : {"nobody.com", "@", "a@b", "a@b.test\r\nBcc: c@d.test", "a@b.test,c@d.test"}) {
    EXPECT_NO_THROW(EmailConsole::SendMail("me@home.test", nobody, "Hello", "", "secret")) << nobody;
  }
  EXPECT_THROW(EmailConsole::SendMail("me@home.test", "a@b.test", "Hello\nBcc: c@d.test", "", ""), ArgumentException);
  EXPECT_THROW(EmailConsole::SendMail("me>\n", "a@b.test", "Hello", "", ""), ArgumentException);
  // With well-formed arguments the call gets as far as the connection and fails there, which shows
  // that the quiet returns above came from the check of the recipient.
  EXPECT_THROW(EmailConsole::SendMail("me@home.test", "a@b.test", "Hello", "", ""), IOException);
}

TEST_F(Art, MailDoesNotLogInToAServerWithoutTls) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at 0, so the system picks a free one, and getsockname writes it back into
  // `address` for the settings below.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  ASSERT_TRUE(bind(listener, generic, size) == 0 && listen(listener, 1) == 0 &&
              getsockname(listener, generic, &size) == 0);
  auto heard = std::async(std::launch::async, [&] {
    const int client = accept(listener, nullptr, nullptr);
    std::string text;
    // In SMTP the server speaks first, so each round sends before it receives. The second answer
    // offers AUTH but not STARTTLS, and whatever the client says next is recorded.
    for (const std::string_view answer : {"220 ready\r\n", "250-hello\r\n250 AUTH PLAIN\r\n"}) {
      char line[512];
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      // recv gives -1 on an error and 0 when the client has hung up; both append nothing.
      text.append(line, std::max<ssize_t>(recv(client, line, sizeof line, 0), 0));
    }
    close(client);
    return text;
  });

  const auto settings = LoadAsset<MailSettings>("Settings/MailSettings");
  settings->Server = "127.0.0.1";
  settings->Port = ntohs(address.sin_port);
  EXPECT_THROW(EmailConsole::SendMail("me@home.test", "a@b.test", "Hello", "Text", "secret"), IOException);
  // Wakes the thread if it is still waiting in accept because no client came, so that heard.get()
  // cannot block for ever. This has to precede it.
  shutdown(listener, SHUT_RDWR);
  EXPECT_THAT(heard.get(), testing::AllOf(testing::StartsWith("EHLO"), testing::Not(testing::HasSubstr("AUTH"))));
  close(listener);
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
