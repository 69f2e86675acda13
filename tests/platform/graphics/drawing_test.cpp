/*
 * Draws small scenes through the whole graphics system and checks the pixels, mostly against exact
 * colours or against a second picture made in a plainer way. Taking a screenshot draws a frame,
 * and the counts of calls, waits and primes read afterwards belong to that frame, which is how the
 * tests see shortcuts that the pixels must not reveal. Closing and reopening the window gives a
 * new graphics context, so tests do this to check what is sent again. The later fixtures add
 * windows shown on a display and scenes whose still part is kept between frames.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/meshes/model.h"
#include "platform/graphics/renderers/line_renderer.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/surface.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/window.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr Pixel Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};
// With the camera's flat size of 5, a hundred pixels show 10 units, so a unit is 10 pixels. Tests
// that reopen the window with these options rely on that scale.
const WindowOptions SmallWindow{.Size = {100, 100}, .IsOffscreen = true};

/// Draws the renderers below it, as a canvas does.
class BareSurface final : public Surface {
 public:
  /// As a canvas group's.
  float Opacity = 1;
  /// In pixels, as a scroll view's.
  std::optional<Rect> Clip;

 private:
  Ref<Camera> DrawnBy() const override { return Camera::Main(); }
  int DrawOrder() const override { return 0; }
  // The clip is taken back after the draw, as the context goes on to the next surface and would
  // cut that one too.
  void Draw(DrawContext& context) override {
    std::vector<Renderer*> renderers;
    for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>()) renderers.push_back(renderer.Get());
    context.SetClip(Clip);
    context.DrawEmbedded(renderers, Opacity);
    context.SetClip(std::nullopt);
  }
};

/// Pastes a part into a texture right before it draws the renderers below it, as a canvas does that finds new
/// pictures, and after `BareSurface`.
class PastingSurface final : public Surface {
 public:
  std::shared_ptr<Texture> Into;
  Bitmap Part;
  // Noted in the middle of the frame, right after the paste, since by the end of the frame the
  // pixels could have been sent by the drawing itself.
  std::size_t WaitingAfterPaste = 0;

  Ref<Camera> DrawnBy() const override { return Camera::Main(); }
  // Behind the 0 of `BareSurface`, so that the paste falls between two draws of one frame.
  int DrawOrder() const override { return 1; }
  void Draw(DrawContext& context) override {
    if (!Part.Pixels.empty()) {
      // The exchange leaves the part empty, so it is pasted in one frame only and later
      // screenshots draw without pasting.
      Into->Paste(std::exchange(Part, {}), 0, 0);
      WaitingAfterPaste = Into->WaitingPixels();
    }
    std::vector<Renderer*> renderers;
    for (const auto& renderer : Owner().GetComponentsInChildren<Renderer>()) renderers.push_back(renderer.Get());
    context.DrawEmbedded(renderers);
  }
};

// Reports only the first pixel that differs, with both colours. Comparing the vectors directly
// would print whole pictures on a failure. The index counts along the rows from the top, so in a
// picture 160 wide pixel 330 is the eleventh of the third row.
void ExpectSamePixels(const Bitmap& drawn, const Bitmap& expected) {
  const auto [own, other] = std::ranges::mismatch(drawn.Pixels, expected.Pixels);
  if (own != drawn.Pixels.end()) {
    ADD_FAILURE() << fmt::format("first at pixel {}: {} {} {} against {} {} {}", own - drawn.Pixels.begin(), own->R,
                                 own->G, own->B, other->R, other->G, other->B);
  }
}

/// The camera sees x and y from -5 to 5.
class Drawing : public GraphicsFixture {
 protected:
  // Draws a whole frame at every call. The middle of the 100 x 100 picture is the world's origin
  // and rows count from the top, so (2, 3) is read at pixel (70, 20). The numbers hold only for
  // that window size and a flat size of 5 with the camera in its first place.
  Pixel At(float x, float y) { return SystemOf<Graphics>().Screenshot().At(50 + x * 10, 50 - y * 10); }

  // The quad reaches from -1 to 1 and glows fully, so that the light does not change its colour
  // and tests can compare exactly. The material goes into the JSON as it stands: a name needs its
  // own quotes, and an object with a shader and values works too.
  Ref<Renderer> Square(const std::string& color, Vec3 position,
                       const std::string& material = R"("Materials/Character")", Ref<SceneObject> parent = nullptr) {
    const auto square =
        Make(fmt::format(
                 R"({{"MeshRenderer": {{"Mesh": {{"Shape": "Quad", "Color": "{}", "Glow": 1}}, "Materials": [{}]}}}})",
                 color, material),
             parent);
    square->SetLocalPosition(position);
    return square->GetComponent<Renderer>();
  }

  /// The driver's program that draws with the shader.
  GLint ProgramOf(const std::string& shader) {
    // Relies on the square's draw being the last to bind a program, as the driver is asked after
    // the frame which program is current. The square goes at once, so that it does not show in
    // what the test draws next.
    const auto square = Square("#ffffff", Vec3(0), fmt::format(R"({{"Shader": "{}"}})", shader));
    At(0, 0);
    square->Owner().DestroyNow();
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return program;
  }

  // Optional, so that a test can close the window and open another, which loses all that the
  // driver held.
  std::optional<Window> window{SmallWindow};
  Ref<Camera> camera =
      Make(R"({"Tag": "MainCamera", "Position": [0, 0, -10], "Camera": {"FlatSize": 5}})")->GetComponent<Camera>();
};

TEST_F(Drawing, EveryShaderCompiles) {
  // Nothing is drawn here, so no frame would open the context that compiling needs.
  window->OpenContext();
  int count = 0;
  for (const std::string& path : BundleFiles::FromArchive(Engine::DefaultContentFolder() / "builtin.zip")->Paths()) {
    // Include files and the common ones are pieces for other shaders and are not compiled by
    // themselves. The asset's name is the path without its ending.
    if (!path.ends_with(".glsl") || path.starts_with("Shaders/Include/") || path.ends_with("/Common.glsl")) continue;
    LoadAsset<Shader>(path.substr(0, path.rfind('.')))->Compile();
    ++count;
  }
  // Guards against a filter or an archive path that lets nothing through, with which the loop
  // would pass without having compiled a shader.
  EXPECT_GT(count, 5);
}

TEST_F(Drawing, ABrokenShaderIsReportedAndTheRestIsDrawn) {
  SystemOf<Assets>().AddBuiltIn({{"Shaders/Broken.glsl", "void main() { nonsense; }"}});
  // Lies nearer than the red square, so anything drawn with the broken shader would hide the red.
  // The error is expected once, though both squares belong to the same frame.
  Square("#00ff00", {0, 0, 0}, R"({"Shader": "Broken"})");
  Square("#ff0000", {0, 0, 1});
  EXPECT_EQ(At(0, 0), Red);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Broken\" does not compile")));
}

TEST_F(Drawing, ShadersOfOneCodeShareAProgramYetKeepTheirOwnStateAndValues) {
  // The same code as "Paint", but for its comments and draw state, and another default.
  SystemOf<Assets>().AddBuiltIn({{"Shaders/Paint.glsl", R"(uniform mat4 ObjectToClip;
                                    uniform vec4 _Tint = vec4(1, 0, 0, 1);
                                    #ifdef VERTEX
                                    layout(location = 0) in vec3 position;
                                    void main() { gl_Position = ObjectToClip * vec4(position, 1); }
                                    #else
                                    out vec4 result;
                                    void main() { result = _Tint; }
                                    #endif)"},
                                 {"Shaders/Paint On Top.glsl", R"(// Over what is nearer.
                                    #pragma depth off
                                    #pragma queue 3000
                                    #include "Paint"
                                    uniform vec4 _Tint = vec4(0, 1, 0, 1);)"}});
  EXPECT_EQ(ProgramOf("Paint"), ProgramOf("Paint On Top"));
  EXPECT_NE(ProgramOf("Paint"), ProgramOf("Effect"));

  // The blue square covers -3 to 3 and is nearer than both others. The left one tests depth and
  // stays hidden, while the right one takes depth off and a later queue from its own shader and
  // shows green, although the two share a program.
  Square("#ffffff", {0, 0, 0}, R"({"Shader": "Paint", "_Tint": "#0000ff"})")->Owner().SetLocalScale(Vec3(3));
  Square("#ffffff", {-1.5f, 0, 1}, R"({"Shader": "Paint"})");
  Square("#ffffff", {1.5f, 0, 1}, R"({"Shader": "Paint On Top"})");
  // Again, once each has sent its values: what one sent last must not pass for what the other sent.
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_EQ(At(-1.5f, 0), Blue);
    EXPECT_EQ(At(1.5f, 0), Green);
    EXPECT_EQ(At(0, 2), Blue);
  }
}

TEST_F(Drawing, ShadersThatDifferOnlyInStateOrDefaultsShareAProgram) {
  // Each pair is loaded by name and drawn in turn; equal program names mean that the second shader
  // was not compiled again.
  for (const auto& [first, second] : {std::pair{"Effect", "Effect On Top"},
                                      {"Vantorra/Character Matcap", "Vantorra/Character Matcap HDR"},
                                      {"Hidden/CardFrame", "Hidden/CardStencilMask"},
                                      {"Hidden/CardFrame", "Hidden/CardContent"}}) {
    EXPECT_EQ(ProgramOf(first), ProgramOf(second)) << second;
  }
}

TEST_F(Drawing, AShaderMayGiveWhatItIncludesOtherDefaultsButNotOtherTypes) {
  SystemOf<Assets>().AddBuiltIn({{"Shaders/Base.glsl", "uniform float _Strength = 1;\n"}});
  const Shader stronger("Stronger", "#include \"Base\"\nuniform float _Strength = 2;\n");
  // The including shader's default wins for itself only. The included one must still give 1, so
  // the two may not share their default values, even where they share code.
  EXPECT_EQ(stronger.Defaults().GetFloat("_Strength"), 2);
  EXPECT_EQ(Shader::Find("Base")->Defaults().GetFloat("_Strength"), 1);
  EXPECT_THAT([] { Shader("Odd", "#include \"Base\"\nuniform vec4 _Strength;\n"); },
              testing::ThrowsMessage<FormatException>(testing::HasSubstr("_Strength")));
}

TEST_F(Drawing, ShadersThatPrimeHandTheDriverEachReadingOnceAContextAndNothingOfItShows) {
  SystemOf<Assets>().AddBuiltIn({{"Shaders/Primed.glsl", R"(#pragma blend alpha
                                    #pragma depth off
                                    #pragma queue 3000
                                    #pragma prime _MainTex reduced
                                    #pragma prime _Ramp smooth
                                    uniform mat4 ObjectToClip;
                                    uniform sampler2D _MainTex;
                                    uniform sampler2D _Ramp;
                                    uniform vec4 _Tint = vec4(1);
                                    #ifdef VERTEX
                                    layout(location = 0) in vec3 position;
                                    void main() { gl_Position = ObjectToClip * vec4(position, 1); }
                                    #else
                                    out vec4 result;
                                    void main() {
                                      result = texture(_MainTex, vec2(0.5)) * texture(_Ramp, vec2(0.5)) * _Tint;
                                    }
                                    #endif)"},
                                 // Only loaded: it takes the primes of what it includes.
                                 {"Shaders/Primed On Top.glsl", "#pragma queue 3100\n#include \"Primed\"\n"}});
  // Loaded but never drawn with: its primes must be made all the same, which the count of eight
  // below depends on.
  ASSERT_TRUE(Shader::Find("Primed On Top"));
  Square("#ff0000", {-2, 0, 0});
  // Half green over black: a white stand-in drawn beneath it would show.
  Square("#ffffff", {2, 0, 0}, R"({"Shader": "Primed", "_Tint": [0, 0.5, 0, 0.5]})");
  // The tint's green of 0.5 arrives undimmed, 0.5 * 255 rounded to 128, because blending takes
  // colours that are already multiplied by their alpha. Only what lies beneath is dimmed by it.
  const Pixel halfGreen{0, 128, 0, 255};

  for (int context = 0; context < 2; ++context) {
    const Bitmap primed = SystemOf<Graphics>().Screenshot();
    // Two textures, each read by the white stand-in's nearest texel or as named, for each of the two shaders.
    EXPECT_EQ(SystemOf<Graphics>().Counts().Primes, 8);
    EXPECT_EQ(primed.At(30, 50), Red);
    EXPECT_EQ(primed.At(70, 50), halfGreen);
    EXPECT_EQ(primed.At(50, 50), Black);
    // The next frame in the same context primes nothing and must match to the pixel, so the
    // priming draws leave no trace in the first.
    EXPECT_EQ(SystemOf<Graphics>().Screenshot().Pixels, primed.Pixels);
    EXPECT_EQ(SystemOf<Graphics>().Counts().Primes, 0);
    window.reset();
    window.emplace(SmallWindow);
  }
  // The three faults in a prime line are a name that is no texture, an unknown reading and a
  // missing name. Each is found when the shader is read, without a context.
  EXPECT_THAT([] { Shader("Odd", "#pragma prime _Tint smooth\nuniform vec4 _Tint;\n"); },
              testing::ThrowsMessage<FormatException>(testing::HasSubstr("\"_Tint\", which is not a texture")));
  EXPECT_THAT([] { Shader("Odd", "#pragma prime _MainTex blurry\nuniform sampler2D _MainTex;\n"); },
              testing::ThrowsMessage<FormatException>(testing::HasSubstr("blurry")));
  EXPECT_THAT([] { Shader("Odd", "#pragma prime\n"); },
              testing::ThrowsMessage<FormatException>(testing::HasSubstr("wants a texture property")));
}

TEST_F(Drawing, TheNearestLiveRendererOnTheCamerasLayersShows) {
  const auto near = Square("#ff0000", {2, 3, 0});
  const auto far = Square("#00ff00", {2, 3, 1});
  // Far outside the view of -5 to 5, so it must not cost a draw: the count stays at two, one for
  // each square in sight.
  Square("#0000ff", {50, 0, 0});
  EXPECT_EQ(At(2, 3), Red);
  EXPECT_EQ(SystemOf<Graphics>().Counts().Calls, 2);

  near->Owner().SetLayer(3);
  camera->SetLayers(LayerMask().Without(3));
  EXPECT_EQ(At(2, 3), Green);
  far->SetEnabled(false);
  EXPECT_EQ(At(2, 3), Black);
}

TEST_F(Drawing, ASolidHasTwoTonesAndAnOutlineAlsoInAMirror) {
  const auto ball = Make(R"({"MeshRenderer": {"Materials": ["Materials/Character"],
                             "Mesh": {"Shape": "Ball", "HalfSize": 3, "Color": "#c8c8c8", "Outline": 0.5}}})");
  for (const float scale : {1.0f, -1.0f}) {
    ball->SetLocalScale({scale, 1, 1});
    // The mesh colour #c8c8c8 is 200, shown unchanged on the lit side. Below and to the right lies
    // the darker, bluish tone, and 3.2 falls into the outline between 3 and 3.5. A scale of -1
    // turns the triangles' winding around, with which the outline would cover the ball if the
    // culling did not follow.
    EXPECT_EQ(At(0, 0), (Pixel{200, 200, 200, 255}));
    EXPECT_EQ(At(1, -2), (Pixel{124, 120, 160, 255}));
    EXPECT_NEAR(At(3.2f, 0).R, 45, 2);
  }
}

TEST_F(Drawing, OutlinesFollowTheirSolidsInEverySectionOnJointsAndIntoANewContext) {
  // A ball on a joint at the left, one in the second section at the right; each outline reaches 0.5 beyond it.
  const auto figure = Make(R"({"Children": {"Arm": {"Position": [-2.5, 0, 0]}, "Body": {"SkinnedMeshRenderer": {
    "Materials": ["Materials/Character", "Materials/Character"], "Mesh": {"Color": "#c8c8c8", "Outline": 0.5, "Parts": [
      {"Shape": "Ball", "HalfSize": 1.5, "Position": [-2.5, 0, 0], "Joint": "Arm"},
      {"Shape": "Ball", "HalfSize": 1.5, "Position": [2.5, 0, 0], "Material": 1}]}}}}})");
  // An outline is dark with a blue tinge. The test on blue tells it from a plain grey of the same
  // red.
  const auto isOutline = [](Pixel pixel) { return std::abs(pixel.R - 45) <= 2 && pixel.B > pixel.R; };
  for (int context = 0; context < 2; ++context) {
    // The end of the loop's body leaves the arm raised, so the second round, in the new context,
    // has to put it back first.
    figure->Find("Arm")->SetLocalPosition({-2.5f, 0, 0});
    for (const float x : {-2.5f, 2.5f}) {
      EXPECT_EQ(At(x, 0.5f), (Pixel{200, 200, 200, 255})) << x;
      EXPECT_TRUE(isOutline(At(x + 1.75f, 0))) << x;
      EXPECT_TRUE(isOutline(At(x - 1.75f, 0))) << x;
      // The ball ends at 1.5 and its outline at 2, so 2.25 lies outside both.
      EXPECT_EQ(At(x, 2.25f), Black) << x;
    }
    figure->Find("Arm")->SetLocalPosition({-2.5f, 2, 0});
    // With the joint raised by 2 the outline's top band lies from 3.5 to 4, and the old band at
    // -1.75 must be empty. The ball in the second section hangs on no moved joint and stays, so an
    // outline that ignored either joints or sections would show here.
    EXPECT_TRUE(isOutline(At(-2.5f, 3.75f)));
    EXPECT_EQ(At(-2.5f, -1.75f), Black);
    EXPECT_TRUE(isOutline(At(2.5f, -1.75f)));
    window.reset();
    window.emplace(SmallWindow);
  }
}

TEST_F(Drawing, OutlinesDrawnByTheirOwnProgramComeOutAsTheWholeShaderDrawsThem) {
  window.reset();
  window.emplace(WindowOptions{.Size = {160, 160}, .IsOffscreen = true});
  // A flat size of 0 gives a view with perspective, in which outlines and rims differ over the
  // picture more than in a flat one.
  camera->SetFlatSize(0);
  // Lit, shaded, highlit and rimmed solids, glowing ones, two tones and an element's shade, on joints.
  const auto figure = Make(R"({"Children": {"Arm": {"Position": [1.5, 0, 0]}, "Body": {"SkinnedMeshRenderer": {
    "Materials": [{"Extends": "Materials/Character", "_MatLight": {"Gradient": ["#6080a0", "#ffffff"]}}],
    "Mesh": {"Color": "element", "Outline": 0.08, "Parts": [
      {"Shape": "Ball", "HalfSize": 1.6},
      {"Shape": "Box", "HalfSize": [0.8, 0.5, 0.6], "Position": [-2, -1.2, -0.5], "Rotation": [20, 30, 0],
       "Color": "#e0a070", "TopColor": "#4060c0"},
      {"Shape": "Cone", "HalfSize": [0.6, 1.2, 0.6], "Position": [1.5, 0, 0], "Joint": "Arm", "Color": "#80ff80"},
      {"Shape": "Ball", "HalfSize": 0.4, "Position": [0.5, 0.8, -1.5], "Glow": 1, "Color": "#ffff00"},
      {"Shape": "Drum", "HalfSize": [0.5, 0.8, 0.5], "Position": [-1.5, 1.5, 0], "Glow": 0.5}]}}}}})");
  figure->Find("Arm")->SetLocalRotation(AngleAxis(30, Vec3(0, 0, 1)));
  figure->SetLocalRotation(AngleAxis(25, Vec3(0, 1, 0)));
  // The body's own material is changed from case to case, so the shared one that other renderers
  // might use stays as it is.
  Material& material = figure->Find("Body")->GetComponent<Renderer>()->OwnMaterial();

  struct Case {
    std::string Name;
    std::string Shader;
    /// What the shader declares of its draw state, which an including shader does not take over.
    std::string State;
    std::function<void()> Apply;
  };
  const Case cases[] = {
      {"Lit", "Vantorra/Character Matcap", "", [] {}},
      {"Element", "Vantorra/Character Matcap", "", [&] { material.SetInt("_Element", 2); }},
      {"Flash", "Vantorra/Character Matcap", "", [&] { material.SetColor("_Flash", {1, 0.9f, 0.2f, 0.4f}); }},
      {"Fog", "Vantorra/Character Matcap", "",
       [&] { Make(R"({"Atmosphere": {"Horizon": "#3050a0", "FogRange": [8, 14], "FogDensity": 0.8}})"); }},
      {"Lamp", "Vantorra/Character Matcap", "",
       [&] { Make(R"({"Position": [-2, 1, -2], "PointLight": {"Color": "#ff8000", "Intensity": 3, "Range": 5}})"); }},
      {"Studio", "Vantorra/Character Matcap HDR", "", [] {}},
      {"Stealth", "Vantorra/Character Stealth", "#pragma blend alpha\n#pragma depth nearest\n#pragma queue 2900\n",
       [] {}},
      {"OnACard", "Hidden/Character Card", "#pragma queue 3000\n", [&] { material.SetFloat("_Grayscale", 0.5f); }},
      {"Scenery", "Landscape", "#pragma clock _Sway\n", [] {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    // Changes add up: the element, the flash, the fog and the lamp stay on for the cases after
    // them. The order of the list is therefore part of what each case tests.
    each.Apply();
    const auto shader = Shader::Find(each.Shader);
    // Without an outline program both pictures would come from the same code, and the comparison
    // would prove nothing.
    ASSERT_TRUE(shader->HasOutlineProgram());
    material.SetShader(shader);
    const Bitmap drawn = SystemOf<Graphics>().Screenshot();
    // The same code with every outline drawn by the whole of it.
    material.SetShader(std::make_shared<Shader>(each.Shader + " Whole",
                                                each.State + "#undef OUTLINE\n#include \"" + each.Shader + "\"\n"));
    ExpectSamePixels(drawn, SystemOf<Graphics>().Screenshot());
  }
}

TEST_F(Drawing,
       FiguresNeitherFlashedNorUnderALightsPictureNorInTheFogComeOutOfTheirPlainProgramAsTheWholeShaderDrawsThem) {
  window.reset();
  window.emplace(WindowOptions{.Size = {160, 160}, .IsOffscreen = true});
  camera->SetFlatSize(0);
  // Lit, shaded, highlit and rimmed, half glowing and wholly, on a joint, with outlines.
  const auto figure = Make(R"({"Children": {"Arm": {"Position": [1.5, 0, 0]}, "Body": {"SkinnedMeshRenderer": {
    "Materials": ["Materials/Character"], "Mesh": {"Color": "element", "Outline": 0.08, "Parts": [
      {"Shape": "Ball", "HalfSize": 1.6},
      {"Shape": "Cone", "HalfSize": [0.6, 1.2, 0.6], "Position": [1.5, 0, 0], "Joint": "Arm", "Color": "#80ff80"},
      {"Shape": "Ball", "HalfSize": 0.4, "Position": [0.5, 0.8, -1.5], "Glow": 1, "Color": "#ffff00"},
      {"Shape": "Drum", "HalfSize": [0.5, 0.8, 0.5], "Position": [-1.5, 1.5, 0], "Glow": 0.5}]}}}}})");
  figure->Find("Arm")->SetLocalRotation(AngleAxis(30, Vec3(0, 0, 1)));
  figure->SetLocalRotation(AngleAxis(25, Vec3(0, 1, 0)));
  const auto body = figure->Find("Body")->GetComponent<Renderer>();
  Material& material = body->OwnMaterial();
  Ref<SceneObject> air;
  // Reads which program the last draw left bound. The figure is the only thing that is drawn with
  // a material here, so this tells which of its shader's programs was taken.
  const auto program = [] {
    GLint name = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &name);
    return name;
  };

  struct Case {
    std::string Name;
    std::string Shader;
    /// What the shader declares of its draw state, which an including shader does not take over.
    std::string State;
    std::function<void()> Apply;
    // Whether the frame should come from the smaller program. The three cases with false need what
    // that program leaves out and have to fall back to the whole one.
    bool IsPlain = true;
  };
  const Case cases[] = {
      {"Lit", "Vantorra/Character Matcap", "", [] {}},
      // As a figure stands between its flashes.
      {"FlashFaded", "Vantorra/Character Matcap", "", [&] { material.SetColor("_Flash", {1, 1, 1, 0}); }},
      {"Element", "Vantorra/Character Matcap", "", [&] { material.SetInt("_Element", 3); }},
      // The figure reaches from about 7.5 to 12.5 before the camera, the fog from 13 on.
      {"BeforeTheFog", "Vantorra/Character Matcap", "",
       [&] { air = Make(R"({"Atmosphere": {"Horizon": "#3050a0", "FogRange": [13, 20], "FogDensity": 0.8}})"); }},
      {"Lamp", "Vantorra/Character Matcap", "",
       [&] { Make(R"({"Position": [-2, 1, -2], "PointLight": {"Color": "#ff8000", "Intensity": 3, "Range": 5}})"); }},
      {"PosedAndMirrored", "Vantorra/Character Matcap", "",
       [&] {
         // Bends the arm about another axis and mirrors the figure with uneven scales, so that
         // normals and winding are tried as well. The pose stays for the cases that follow.
         figure->Find("Arm")->SetLocalRotation(AngleAxis(-50, Vec3(1, 0, 0)));
         figure->SetLocalScale({-1.2f, 0.9f, 1.1f});
       }},
      {"Studio", "Vantorra/Character Matcap HDR", "", [] {}},
      {"Stealth", "Vantorra/Character Stealth", "#pragma blend alpha\n#pragma depth nearest\n#pragma queue 2900\n",
       [] {}},
      {"Flashed", "Vantorra/Character Matcap", "", [&] { material.SetColor("_Flash", {1, 0.9f, 0.2f, 0.4f}); }, false},
      {"PartlyInTheFog", "Vantorra/Character Matcap", "",
       [&] {
         // The case before left its flash on. Unless it is taken back, the whole program would be
         // chosen for the flash and the fog would not be tested.
         material.SetColor("_Flash", {1, 1, 1, 0});
         air->DestroyNow();
         air = Make(R"({"Atmosphere": {"Horizon": "#3050a0", "FogRange": [11, 16], "FogDensity": 0.8}})");
       },
       false},
      {"UnderALightsPicture", "Vantorra/Character Matcap", "",
       [&] {
         air->DestroyNow();
         Bitmap picture(2, 1, {96, 128, 160, 255});
         picture.At(1, 0) = {255, 255, 255, 255};
         // A light's picture replaces the default one in the material. This is the last case,
         // since the texture stays in place from here on.
         material.SetTexture("_MatLight", std::make_shared<Texture>(picture));
       },
       false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    each.Apply();
    material.SetShader(Shader::Find(each.Shader));
    const Bitmap drawn = SystemOf<Graphics>().Screenshot();
    const GLint drawnBy = program();
    // A flash on the renderer always takes the whole program.
    body->Overrides().SetColor("_Flash", {0, 0, 0, 0.5f});
    SystemOf<Graphics>().Screenshot();
    // The frame with the flash override shows what the whole program is called. If the first frame
    // came from a different one, it was the plain program.
    EXPECT_EQ(drawnBy != program(), each.IsPlain);
    // Has to go before the next picture, which would otherwise show the dark flash and differ from
    // the first.
    body->Overrides().Clear();
    // The same code with PLAIN never defined.
    material.SetShader(std::make_shared<Shader>(each.Shader + " Whole",
                                                each.State + "#undef PLAIN\n#include \"" + each.Shader + "\"\n"));
    ExpectSamePixels(drawn, SystemOf<Graphics>().Screenshot());
  }
}

TEST_F(Drawing, TrianglesBuriedInAnOpaqueConvexSolidOnTheirJointAreLeftOutAndNoViewShowsThem) {
  window.reset();
  window.emplace(WindowOptions{.Size = {160, 160}, .IsOffscreen = true});
  camera->SetFlatSize(0);
  struct Case {
    std::string Name;
    std::string Parts;
    // Whether triangles are expected to go. In the cases with false the inner solid may come into
    // sight, so the mesh must keep its full count.
    bool Falls;
  };
  const Case cases[] = {
      {"BallInABox",
       R"({"Shape": "Box", "HalfSize": 1}, {"Shape": "Ball", "HalfSize": 0.7, "Position": [0.9, 0.5, 0.2]})", true},
      {"LimbsInATorso", R"({"Shape": "Drum", "HalfSize": [0.8, 1.2, 0.5]},
        {"Mirror": true, "Shape": "Drum", "HalfSize": [0.2, 0.8, 0.2], "Position": [0.8, 0.3, 0], "Rotation": [0, 0, 50]})",
       true},
      // Its body lies wholly inside, its outline reaches out.
      {"OutlineShowing",
       R"({"Shape": "Ball"}, {"Shape": "Ball", "HalfSize": 0.3, "Position": [0.75, 0, -0.2], "Outline": 0.2})", true},
      // What lies within a see-through solid shows through it.
      {"SeeThrough",
       R"({"Shape": "Box", "HalfSize": 1, "Color": "#c0c0c0@0.5"}, {"Shape": "Ball", "HalfSize": 0.7, "Position": [0.9, 0.5, 0.2]})",
       false},
      // The arm moves apart from the body below.
      {"OnAnotherJoint", R"({"Shape": "Box", "HalfSize": 1},
        {"Shape": "Ball", "HalfSize": 0.7, "Position": [0.9, 0.5, 0.2], "Joint": "Arm"})",
       false},
      // A ball in a cup's hollow, which a cup's faces bound as a convex solid's would if it were one.
      {"InANonConvexLathe",
       R"({"Shape": "Lathe", "Profile": [[0, -0.5], [1.3, -0.5], [1.3, 0.5], [0.7, 0.5], [0.7, -0.2], [0, -0.2]]},
        {"Shape": "Ball", "HalfSize": 0.3, "Position": [0, 0.15, 0]})",
       false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    // Only a figure's solids, on joints, are pruned: scenery sways.
    const std::string json = R"({"Children": {"Chest": {}, "Arm": {}, "Body": {"SkinnedMeshRenderer": {
      "Materials": ["Materials/Character", "Materials/Translucent"],
      "Mesh": {"Color": "#d0a080", "TopColor": "#6080c0", "Outline": 0.06, "Joint": "Chest", "Parts": [)" +
                             each.Parts + "]}}}}}";
    const auto figure = Make(json);
    const auto body = figure->Find("Body")->GetComponent<SkinnedMeshRenderer>();
    const Model& model = *body->SharedMesh()->Source();
    // The second argument turns the pruning off, which gives a full mesh to compare with. Both
    // come from the same model at the same detail, so they differ in nothing but the triangles
    // left out.
    const auto pruned = std::make_shared<Mesh>(model.Build(1)), kept = std::make_shared<Mesh>(model.Build(1, true));
    EXPECT_EQ(pruned->Contents().Indices.size() < kept->Contents().Indices.size(), each.Falls);
    // Together with the line before, this demands an equal count where nothing may fall.
    EXPECT_LE(pruned->Contents().Indices.size(), kept->Contents().Indices.size());
    // What lies buried is found once for each detail and kept: built at one detail and then at another, the model
    // gives there what a model first built there gives.
    const auto twin = Make(json);
    // The twin's model is built at detail 2 first, while the figure's was built at 1 before. If
    // what is buried were kept for one detail and used for another, the two would differ in their
    // indices.
    const MeshData finer = twin->Find("Body")->GetComponent<SkinnedMeshRenderer>()->SharedMesh()->Source()->Build(2);
    EXPECT_EQ(finer.Indices.size() < model.Build(2, true).Indices.size(), each.Falls);
    // The second round asks for both details once more, when each has been found already, so a
    // stored result that was spoilt by the other detail would show.
    for (int build = 0; build < 2; ++build) {
      EXPECT_EQ(model.Build(2).Indices, finer.Indices);
      EXPECT_EQ(model.Build(1).Indices, pruned->Contents().Indices);
    }
    // Stands in the same place as the figure and would cover the very differences that the
    // pictures are to show.
    twin->DestroyNow();

    Material& material = body->OwnMaterial();
    const auto surface = SceneObject::Create("Surface");
    surface->AddComponent<BareSurface>()->Opacity = 0.6f;
    // The views run in order and build on each other: the pose stays for the flash, the flash for
    // the fading, and the last one takes the figure off the fading surface before it changes the
    // shader.
    const std::pair<std::string, std::function<void()>> views[] = {
        {"front", [&] { camera->Owner().SetPosition({1, 1, 6}); }},
        {"behind", [&] { camera->Owner().SetPosition({-1, 0.5f, -6}); }},
        {"above", [&] { camera->Owner().SetPosition({0.3f, 6, 0.5f}); }},
        {"close", [&] { camera->Owner().SetPosition({1.6f, 0.9f, 1.9f}); }},
        {"posed",
         [&] {
           camera->Owner().SetPosition({2, 2, 5});
           figure->Find("Arm")->SetLocalPosition({0.6f, 0.4f, 0.3f});
           figure->SetLocalScale({-1.2f, 0.9f, 1.1f});
         }},
        {"flashed", [&] { material.SetColor("_Flash", {1, 0.9f, 0.2f, 0.4f}); }},
        // As a card's hero fades with its canvas group: depth first, then the nearest surface's colour.
        {"faded", [&] { figure->SetParent(surface); }},
        {"stealthy",
         [&] {
           figure->SetParent(nullptr);
           material.SetShader(Shader::Find("Vantorra/Character Stealth"));
         }},
    };
    for (const auto& [view, apply] : views) {
      SCOPED_TRACE(view);
      apply();
      camera->Owner().LookAt(Vec3(0));
      body->SetSharedMesh(pruned);
      const Bitmap drawn = SystemOf<Graphics>().Screenshot();
      // More than 500 of the 25600 pixels must differ from the corner's, or two empty pictures
      // would pass as equal.
      EXPECT_GT(std::ranges::count_if(drawn.Pixels, [&](Pixel pixel) { return pixel != drawn.Pixels[0]; }), 500);
      body->SetSharedMesh(kept);
      ExpectSamePixels(drawn, SystemOf<Graphics>().Screenshot());
    }
    figure->DestroyNow();
    surface->DestroyNow();
    // Back to where the fixture placed it, so that the next case starts alike. The figure and the
    // surface go for the same reason.
    camera->Owner().SetPosition({0, 0, -10});
  }
}

TEST_F(Drawing, FogThickensWithTheDistanceFromTheViewerInAFlatAndInADeepView) {
  Make(R"({"Atmosphere": {"Horizon": "#0000ff", "FogRange": [20, 40], "FogDensity": 1}})");
  const auto square = Square("#ff0000", Vec3(0));
  for (const float flatSize : {5.0f, 0.0f}) {
    camera->SetFlatSize(flatSize);
    // The camera stands 10 before the origin.
    for (const auto& [distance, red] : {std::pair(15.0f, 255), std::pair(30.0f, 128), std::pair(60.0f, 0)}) {
      // A distance of 30 is z = 20 and lies halfway through the fog from 20 to 40, which leaves
      // half the red: 128. At 15 the fog has not begun, and at 60 it is complete.
      square->Owner().SetLocalPosition({0, 0, distance - 10});
      // In the deep view the square grows with its distance, so that it always covers the middle
      // by the same angle. In the flat view a scale of 5 fills the picture at any distance.
      square->Owner().SetLocalScale(Vec3(flatSize > 0 ? 5 : distance));
      const Pixel seen = At(0, 0);
      EXPECT_NEAR(seen.R, red, 2) << flatSize << " " << distance;
      EXPECT_NEAR(seen.B, 255 - red, 2) << flatSize << " " << distance;
    }
  }
}

TEST_F(Drawing, OverridesWinOverTheMaterialAndThatOverGlobals) {
  const auto square = Square("#ffffff", Vec3(0));
  ShaderValues::Global().SetColor("_Color", {1, 0, 0});
  EXPECT_EQ(At(0, 0), Red);
  square->OwnMaterial().SetColor("_Color", {0, 1, 0});
  // A value that the shader does not declare must neither fail nor disturb the ones that it does.
  square->OwnMaterial().SetFloat("_Unknown", 1);
  EXPECT_EQ(At(0, 0), Green);
  square->Overrides().SetColor("_Color", {0, 0, 1});
  EXPECT_EQ(At(0, 0), Blue);
}

TEST_F(Drawing, EachShaderReadsTheKindOfValueThatItDeclaresUnderAName) {
  const auto shader = [](const char* declared, const char* shown) {
    return fmt::format(
        "uniform {} _Steps;\n#include \"Include/Flat\"\n#ifndef VERTEX\nvoid main() {{ result = {}; }}\n#endif\n",
        declared, shown);
  };
  SystemOf<Assets>().AddBuiltIn({{"Shaders/ByInteger.glsl", shader("int", "vec4(float(_Steps) / 4.0, 0, 0, 1)")},
                                 {"Shaders/ByVector.glsl", shader("vec4", "vec4(0, _Steps.x / 4.0, _Steps.y, 1)")}});
  ShaderValues::Global().SetInt("_Steps", 2);
  // The same name now holds an integer and a vector, and the second must not push out the first.
  // Each shader then picks the kind it declares: 2 / 4 gives a red of 128, and 3 / 4 a green of
  // 191 with a full blue from the 1.
  ShaderValues::Global().SetVector("_Steps", {3, 1, 0, 0});
  EXPECT_EQ(ShaderValues::Global().GetInt("_Steps"), 2);
  EXPECT_EQ(ShaderValues::Global().GetVector("_Steps"), Vec4(3, 1, 0, 0));

  const auto square = Square("#ffffff", Vec3(0), R"({"Shader": "ByInteger"})");
  EXPECT_NEAR(At(0, 0).R, 128, 2);
  square->OwnMaterial().SetShader(Shader::Find("ByVector"));
  EXPECT_NEAR(At(0, 0).G, 191, 2);
  EXPECT_EQ(At(0, 0).B, 255);
  // A material's float serves a shader that declares an integer.
  square->OwnMaterial().SetShader(Shader::Find("ByInteger"));
  square->OwnMaterial().SetFloat("_Steps", 4);
  EXPECT_EQ(At(0, 0).R, 255);
  // Global values outlive the test and its engine, so they are cleared for the tests that come
  // after.
  ShaderValues::Global().Clear();
}

TEST_F(Drawing, ALampTintsWhatIsNearAndStealthShowsOnlyTheNearestSurface) {
  // Both quads belong to one mesh, the green one behind the black one. That makes it possible to
  // tell later whether a see-through shader shows the mesh's own back parts.
  const auto pair = Make(R"({"MeshRenderer": {"Materials": ["Materials/Character"], "Mesh": {"Glow": 1, "Parts": [
    {"Shape": "Quad", "Position": [0, 0, 1], "Color": "#00ff00"}, {"Shape": "Quad", "Color": "#000000"}]}}})");
  const auto lamp = Make(R"({"Position": [0, 0, -1], "PointLight": {"Color": "#ff0000", "Intensity": 4}})");
  EXPECT_GT(At(0, 0).R, 100);
  // Nine units up is out of the lamp's reach, so the black quad is black again.
  lamp->SetPosition({0, 9, 0});
  EXPECT_EQ(At(0, 0), Black);

  Square("#ff0000", {0, 0, 2});
  pair->GetComponent<Renderer>()->OwnMaterial().SetShader(Shader::Find("Vantorra/Character Stealth"));
  // The stealth figure lets the red square behind it through. The low green shows that its own
  // hidden quad was left out, although it lies between the two.
  EXPECT_NEAR(At(0, 0).R, 139, 3);
  EXPECT_LT(At(0, 0).G, 20);
}

TEST_F(Drawing, TexturesAreUprightAndFollowTheirChanges) {
  Bitmap pixels(2, 2, Red);
  pixels.At(0, 0) = Green;
  // Goes through a PNG and back, so a flip in writing, reading or sending would move the green
  // texel from the upper left.
  const auto texture = std::make_shared<Texture>(Bitmap::FromPng(pixels.ToPng()));
  texture->SetFilter(TextureFilter::Nearest);
  const auto square = Make(R"({"MeshRenderer": {"Mesh": {"Shape": "Quad"}, "Materials": ["Materials/Effect"]}})");
  square->GetComponent<Renderer>()->OwnMaterial().SetMainTexture(texture);
  EXPECT_EQ(At(-0.5f, 0.5f), Green);

  // Pasted at column 1, row 1, counted from the top, which is the lower right quarter of the
  // square. The upper right one must stay red, so only the part changes.
  texture->Paste(Bitmap(1, 1, Blue), 1, 1);
  EXPECT_EQ(At(0.5f, -0.5f), Blue);
  EXPECT_EQ(At(0.5f, 0.5f), Red);
  EXPECT_THROW(Bitmap::FromPng("no picture"), FormatException);
}

TEST_F(Drawing, ADrawnTextureLeavesItsPixelsToTheDriverUnlessToldToKeepThem) {
  const auto dropped = std::make_shared<Texture>(Bitmap(2, 2, Red));
  const auto kept = std::make_shared<Texture>(Bitmap(2, 2, Green));
  // Made by its size alone, it holds no pixels of its own, only the parts that wait to be sent.
  const auto pasted = std::make_shared<Texture>(2, 2);
  kept->KeepPixels();
  pasted->Paste(Bitmap(1, 1, Blue), 0, 0);
  for (const float x : {-3, 0, 3}) {
    // From left to right the squares show the dropped, the kept and the pasted texture, which the
    // pixel checks below rely on.
    const auto& texture = x < 0 ? dropped : x > 0 ? pasted : kept;
    texture->SetFilter(TextureFilter::Nearest);
    const auto square = Make(R"({"MeshRenderer": {"Mesh": {"Shape": "Quad"}, "Materials": ["Materials/Effect"]}})");
    square->SetLocalPosition({x, 0, 0});
    square->GetComponent<Renderer>()->OwnMaterial().SetMainTexture(texture);
  }
  EXPECT_EQ(dropped->Pixels().Pixels.size(), 4u);
  EXPECT_TRUE(pasted->Pixels().Pixels.empty());
  EXPECT_EQ(At(-3, 0), Red);
  EXPECT_EQ(At(0, 0), Green);
  EXPECT_EQ(At(2.5f, 0.5f), Blue);
  // Outside the pasted texel the texture made by its size alone is empty, and shows as black.
  EXPECT_EQ(At(3.5f, -0.5f), Black);
  EXPECT_TRUE(dropped->Pixels().Pixels.empty());
  EXPECT_EQ(kept->Pixels().Pixels, std::vector(4, Green));

  // The texture's own pixels are gone, so the part has to go into the driver's copy. The texel at
  // the upper left must survive it.
  dropped->Paste(Bitmap(1, 1, Blue), 1, 1);
  EXPECT_EQ(At(-2.5f, -0.5f), Blue);
  EXPECT_EQ(At(-3.5f, 0.5f), Red);
  // Two pixels from column 1 on would end at column 3 of a texture 2 wide.
  EXPECT_THROW(dropped->Paste(Bitmap(2, 1), 1, 0), ArgumentException);
  EXPECT_FALSE(dropped->IsLost());

  // A window that closes takes the driver's copies along.
  window.reset();
  window.emplace(SmallWindow);
  // With neither its own pixels nor the driver's copy, the picture cannot be made again. The kept
  // texture is sent anew from its pixels, and the others stay lost until new ones are set.
  EXPECT_TRUE(dropped->IsLost());
  EXPECT_TRUE(pasted->IsLost());
  EXPECT_FALSE(kept->IsLost());
  EXPECT_EQ(At(0, 0), Green);
  EXPECT_TRUE(dropped->IsLost());
  dropped->SetPixels(Bitmap(2, 2, Green));
  EXPECT_EQ(At(-3, 0), Green);
  EXPECT_FALSE(dropped->IsLost());
}

TEST_F(Drawing, AReducedTextureShownSmallLooksAsIfTheDriverHadMadeItsSmallerCopies) {
  // Pasted, its smaller copies are the driver's; set whole, they are ours. Odd sizes and a strip one pixel wide reach
  // every smaller copy down to a single pixel, and sampling an incomplete set of them gives black.
  for (const glm::ivec2 size : {glm::ivec2(64, 64), glm::ivec2(45, 67), glm::ivec2(1, 40)}) {
    Bitmap picture(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // Stripes one texel wide, slanting by one column every three rows, change the most from
        // texel to texel. Errors in the averaging show best on them.
        const bool isStripe = (x + y / 3) % 2 == 0;
        picture.At(x, y) = {static_cast<std::uint8_t>(isStripe ? 255 : 4 * y), 40,
                            static_cast<std::uint8_t>(isStripe ? 0 : 255 - 5 * x), 255};
      }
    }
    const auto ours = std::make_shared<Texture>(picture);
    const auto drivers = std::make_shared<Texture>(size.x, size.y);
    drivers->Paste(picture, 0, 0);
    for (const auto& texture : {ours, drivers}) texture->SetFilter(TextureFilter::Reduced);
    std::array<Ref<SceneObject>, 2> squares;
    for (int i = 0; i < 2; ++i) {
      squares[i] = Make(R"({"MeshRenderer": {"Mesh": {"Shape": "Quad"}, "Materials": ["Materials/Effect"]}})");
      squares[i]->SetLocalPosition({i == 0 ? -2.5f : 2.5f, 0, 0});
      squares[i]->GetComponent<Renderer>()->OwnMaterial().SetMainTexture(i == 0 ? ours : drivers);
    }
    // The squares shrink from 20 pixels to 3, so that ever smaller copies are read.
    for (const float scale : {1.0f, 0.45f, 0.25f, 0.15f}) {
      for (const auto& square : squares) square->SetLocalScale(Vec3(scale));
      const Bitmap shot = SystemOf<Graphics>().Screenshot();
      // Inside the square's edges, which blend with the background.
      const int reach = std::max(0, static_cast<int>(scale * 10) - 1);
      // At scale 1 the reach is 9 pixels each way, at 0.15 it is 0 and only the middle is
      // compared.
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const Pixel own = shot.At(25 + dx, 50 + dy), driver = shot.At(75 + dx, 50 + dy);
          // Green is the same everywhere in the picture.
          EXPECT_NEAR(own.G, 40, 2) << size.x << "x" << size.y << " at " << scale;
          // Visits the three channels through pointers to members. The tolerance of 3 leaves room
          // for the rounding that adds up over several halvings.
          for (const auto channel : {&Pixel::R, &Pixel::G, &Pixel::B}) {
            EXPECT_NEAR(own.*channel, driver.*channel, 3)
                << size.x << "x" << size.y << " at " << scale << ", " << dx << ", " << dy;
          }
        }
      }
    }
    // The next size puts its two squares in the same places.
    for (const auto& square : squares) square->DestroyNow();
  }
}

TEST_F(Drawing, APartPastedIntoATextureThatTheDriverHoldsGoesThereAtOnceYetEarlierDrawsKeepWhatTheyRead) {
  const auto texture = std::make_shared<Texture>(2, 2);
  texture->SetFilter(TextureFilter::Nearest);
  texture->Paste(Bitmap(2, 2, Red), 0, 0);
  // The driver does not hold it yet.
  EXPECT_EQ(texture->WaitingPixels(), 4u);
  const auto before = Make("{}"), after = Make("{}");
  before->AddComponent<BareSurface>();
  const auto pasting = after->AddComponent<PastingSurface>();
  // Both squares show the same texture, one below the surface that draws first and one below the
  // surface that pastes.
  for (const auto& [parent, x] : {std::pair{before, -3.0f}, std::pair{after, 3.0f}}) {
    const auto square =
        Make(R"({"MeshRenderer": {"Mesh": {"Shape": "Quad"}, "Materials": ["Materials/Effect"]}})", parent);
    square->SetLocalPosition({x, 0, 0});
    square->GetComponent<Renderer>()->OwnMaterial().SetMainTexture(texture);
  }
  EXPECT_EQ(At(-3, 0), Red);
  EXPECT_EQ(texture->WaitingPixels(), 0u);

  pasting->Into = texture;
  pasting->Part = Bitmap(2, 2, Blue);
  const Bitmap shot = SystemOf<Graphics>().Screenshot();
  // The driver already holds the texture, so the part does not wait for the next frame.
  EXPECT_EQ(pasting->WaitingAfterPaste, 0u);
  // The left square was given to the driver before the paste and must show what the texture held
  // then, although both draws belong to one frame. A frame later it is blue too.
  EXPECT_EQ(shot.At(20, 50), Red);
  EXPECT_EQ(shot.At(80, 50), Blue);
  EXPECT_EQ(At(-3, 0), Blue);
}

TEST_F(Drawing, DrawingWaitsForTheDriverToDrawTheHandBeforeWheneverItHandsOverAnother) {
  // Six squares side by side from -4 to 4 in steps of 1.6. Each has two triangles, which makes 12
  // in a frame.
  for (int i = 0; i < 6; ++i) Square("#ff0000", {-4.0f + 1.6f * static_cast<float>(i), 0, 0});
  // The software renderer these tests draw with holds far more than six squares before it must draw them.
  EXPECT_EQ(At(-4, 0), Red);
  EXPECT_EQ(SystemOf<Graphics>().Counts().Waits, 0);

  // Two triangles a square: a hand goes after the second, the fourth and the sixth, and each but the first waits for
  // the one before it. So nothing is left over from one frame to the next.
  SystemOf<Graphics>().SetMostQueuedTriangles(3);
  EXPECT_EQ(At(4, 0), Red);
  EXPECT_EQ(SystemOf<Graphics>().Counts().Waits, 2);
  EXPECT_EQ(At(-4, 0), Red);
  EXPECT_EQ(SystemOf<Graphics>().Counts().Waits, 2);

  // With 0 there is no limit again, and the same frame passes without a wait.
  SystemOf<Graphics>().SetMostQueuedTriangles(0);
  EXPECT_EQ(At(1, 0), Red);
  EXPECT_EQ(SystemOf<Graphics>().Counts().Waits, 0);
}

TEST_F(Drawing, ADrawnMeshLeavesItsTrianglesToTheDriverAndSendsThemAgainToANewContext) {
  const auto model = Square("#ff0000", {-2, 0, 0})->Owner().GetComponent<MeshRenderer>();
  const auto edited = Square("#00ff00", {2, 0, 0})->Owner().GetComponent<MeshRenderer>();
  // Pulls one corner down to -3, so the green square reaches a place, at (1.2, -2.5), where the
  // plain quad has nothing. It shows whether the edited triangles are the ones drawn.
  edited->OwnMesh().Edit().Vertices[0].Position.y = -3;
  // This small window shows it with the fewest corners.
  const Mesh& mesh = model->SharedMesh()->AtSize(10);
  EXPECT_TRUE(IsNear(mesh.LocalBounds().Min, {-1, -1, 0}));
  // The bounds are known although the triangles have not been built, so asking for them must not
  // build the mesh.
  EXPECT_FALSE(mesh.HasContents());

  for (int context = 0; context < 2; ++context) {
    EXPECT_EQ(At(-2, 0), Red);
    EXPECT_EQ(At(2, 0), Green);
    EXPECT_EQ(At(1.2f, -2.5f), Green);
    // Drawing builds the triangles, hands them over and lets them go. The mesh can make them again
    // from its description when a new context needs them.
    EXPECT_FALSE(mesh.HasContents());
    EXPECT_FALSE(mesh.Buffer().HasCopy());
    // An edited mesh has no description that would give its changes back, so it must keep its
    // contents, through the closing of the window as well.
    EXPECT_TRUE(edited->SharedMesh()->HasContents());
    EXPECT_FALSE(edited->SharedMesh()->Buffer().HasCopy());
    // A window that closes takes the driver's copies along.
    window.reset();
    window.emplace(SmallWindow);
  }
  EXPECT_TRUE(IsNear(mesh.LocalBounds().Max, {1, 1, 0}));
  // Asking for the contents builds them again. They must fit the section that was drawn, so that
  // its range of indices stays valid.
  EXPECT_EQ(mesh.Section(0).Count, mesh.Contents().Indices.size());
  EXPECT_THAT(mesh.Contents().Vertices, testing::Each(testing::Field(&MeshVertex::Color, Red)));
}

TEST_F(Drawing, AMeshDrawsItsSectionsAlikeWithFewVerticesOrMoreThanTwoBytesCount) {
  // Two quads after a run of unused vertices: the driver gets two-byte indices for the few, four for the many.
  for (const std::uint32_t unused : {0u, 70000u}) {
    const auto object = Make(R"({"MeshRenderer": {"Materials": ["Materials/Character", "Materials/Character"]}})");
    MeshData& data = object->GetComponent<MeshRenderer>()->OwnMesh().Edit();
    // The run before the quads lies behind the camera and no index refers to it. It serves only to
    // push the indices of the quads up.
    data.Vertices.resize(unused, MeshVertex{.Position = {0, 0, -50}});
    for (const auto& [x, color] : {std::pair(-2.0f, Red), std::pair(2.0f, Green)}) {
      const auto first = static_cast<std::uint32_t>(data.Vertices.size());
      for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        data.Vertices.push_back(
            {.Position = {x + corner.x, corner.y, 0}, .Normal = {0, 0, -1}, .Color = color, .Glow = 255});
      }
      // The section is noted before its quad is added, because its start is the number of indices
      // so far. Six indices make the two triangles.
      data.Sections.push_back({data.Indices.size(), 6});
      data.AddQuad(first, first + 1, first + 2, first + 3);
    }
    EXPECT_EQ(At(-2, 0), Red) << unused;
    EXPECT_EQ(At(2, 0), Green) << unused;
    EXPECT_EQ(At(0, 0), Black) << unused;
    object->Destroy();
    // Destroy takes effect with the step, so the object of this round is gone before the next one
    // draws.
    Step();
  }
}

TEST_F(Drawing, ATextureSentAheadLeavesItsPixelsWhenThereIsAContext) {
  const auto texture = std::make_shared<Texture>(Bitmap(2, 2, Blue));
  texture->SetFilter(TextureFilter::Nearest);
  texture->SendToDriver();
  // Without a context the call has nowhere to send the pixels and must leave them alone, or the
  // picture would be lost.
  EXPECT_EQ(texture->Pixels().Pixels.size(), 4u);
  window->OpenContext();
  texture->SendToDriver();
  // With a context the pixels are sent and dropped before anything is drawn, and the square below
  // must still show them.
  EXPECT_TRUE(texture->Pixels().Pixels.empty());
  const auto square = Make(R"({"MeshRenderer": {"Mesh": {"Shape": "Quad"}, "Materials": ["Materials/Effect"]}})");
  square->GetComponent<Renderer>()->OwnMaterial().SetMainTexture(texture);
  EXPECT_EQ(At(0, 0), Blue);
}

TEST_F(Drawing, AStudioFarAwayDrawsIntoItsTargetOnTransparent) {
  const auto studio =
      Make(R"({"Position": [250, 0, -10000], "Camera": {"Backdrop": "Color", "Background": "#00000000"}})");
  Square("#ff0000", {0, 0, 5}, R"("Materials/Character")", studio);
  // Opened by hand, since which formats are supported is asked before any frame is drawn.
  window->OpenContext();
  for (const auto format : {TargetFormat::Default, TargetFormat::HighRange}) {
    // A driver need not be able to draw into the high-range format, so that round is left out
    // where it is not supported.
    if (!RenderTarget::Supports(format)) continue;
    const auto target = std::make_shared<RenderTarget>(32, 32, format);
    studio->GetComponent<Camera>()->SetTarget(target);
    // The main camera must not see the studio's square, only black. Drawing this frame also fills
    // the target that is read next.
    EXPECT_EQ(At(0, 0), Black);
    EXPECT_EQ(target->Read().At(16, 16), Red);
    // Near the corner the square does not reach, and the pixel must equal the default one, so the
    // transparent background is kept.
    EXPECT_EQ(target->Read().At(1, 1), Pixel());
  }
}

TEST_F(Drawing, TargetsOfAnySizeEachTestDepthOverTheirWholeArea) {
  // Opaque things are drawn nearest first, so the far square shows wherever depth is not tested.
  const auto studio =
      Make(R"({"Position": [250, 0, -10000], "Camera": {"Backdrop": "Color", "Background": "#00000000"}})");
  // So large that it fills every target, whatever its shape. The green one behind it is larger
  // still, so any pixel without a depth test turns green.
  Square("#ff0000", {0, 0, 5}, R"("Materials/Character")", studio)->Owner().SetLocalScale(Vec3(100));
  Square("#00ff00", {0, 0, 6}, R"("Materials/Character")", studio)->Owner().SetLocalScale(Vec3(120));
  Square("#ff0000", {2, 3, 0});
  Square("#00ff00", {2, 3, 1});
  window->OpenContext();
  // The first drawn makes the depth that the others share where they fit; the tall ones have depth of their own.
  auto wide = std::make_shared<RenderTarget>(160, 40);
  auto tall = std::make_shared<RenderTarget>(40, 160);
  const auto small = std::make_shared<RenderTarget>(16, 16);
  const auto coarseTall = std::make_shared<RenderTarget>(40, 170, TargetFormat::Default, TargetDepth::Coarse);
  const auto coarseSmall = std::make_shared<RenderTarget>(16, 16, TargetFormat::Default, TargetDepth::Coarse);
  // The wide target comes first and again at the end, after targets of other sizes and depths have
  // been drawn in between. If one of them had disturbed the shared depth, the last round would
  // show it.
  for (const auto& target : {wide, tall, small, coarseTall, coarseSmall, wide}) {
    studio->GetComponent<Camera>()->SetTarget(target);
    EXPECT_EQ(At(2, 3), Red);
    const Bitmap picture = target->Read();
    // One pixel from the first corner and one from the opposite corner: depth that is too small
    // for the target would fail at one of them.
    for (const glm::ivec2 pixel : {glm::ivec2(1), glm::ivec2(picture.Width, picture.Height) - 2}) {
      EXPECT_EQ(picture.At(pixel.x, pixel.y), Red) << target->Width() << " x " << target->Height() << " at " << pixel.x;
    }
  }
  // Those that are gone leave the rest as they were.
  studio->GetComponent<Camera>()->SetTarget(small);
  wide.reset();
  tall.reset();
  EXPECT_EQ(At(2, 3), Red);
  EXPECT_EQ(small->Read().At(8, 8), Red);
}

TEST_F(Drawing, ATargetThatHoldsAPartOfThePictureHasTheWholesPixelsThere) {
  const auto studio = Make(R"({"Position": [250, 0, -10000], "Rotation": [10, 20, 0],
                               "Camera": {"FieldOfView": 40, "Backdrop": "Color", "Background": "#00000000"}})");
  for (const Vec3 place : {Vec3(-1.3f, 0.7f, 9), Vec3(0.4f, -0.2f, 7), Vec3(1.1f, 1.6f, 12)}) {
    auto& square = Square("#ff0000", place, R"("Materials/Character")", studio)->Owner();
    square.SetLocalRotation(FromEuler({0, 30, 15}));
    square.SetLocalScale(Vec3(1.2f));
  }
  window->OpenContext();
  const auto camera = studio->GetComponent<Camera>();
  camera->SetTarget(std::make_shared<RenderTarget>(64, 48));
  SystemOf<Graphics>().Screenshot();
  const Bitmap whole = camera->Target()->Read();
  // The part's corner counts from the lower left of the whole picture of 64 x 48.
  const glm::ivec2 corner(20, 9), size(37, 30);
  camera->SetTarget(std::make_shared<RenderTarget>(size.x, size.y));
  // The part is given as fractions of the whole, 20 / 64 and 9 / 48 for its corner. Its target has
  // just as many pixels as the part covers, so each pixel must match one of the whole.
  camera->SetPart({Vec2(corner) / Vec2(64, 48), Vec2(size) / Vec2(64, 48)});
  SystemOf<Graphics>().Screenshot();
  const Bitmap part = camera->Target()->Read();

  int colored = 0;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // Both are read top row first.
      ASSERT_EQ(part.At(x, y), whole.At(corner.x + x, 48 - size.y - corner.y + y)) << x << ", " << y;
      colored += part.At(x, y).A > 0;
    }
  }
  // More than a quarter of the part is covered, but not all of it, so the comparison has met
  // squares, background and the edges between them.
  EXPECT_GT(colored, size.x * size.y / 4);
  EXPECT_LT(colored, size.x * size.y);
}

TEST_F(Drawing, ATargetWithoutStencilRefusesWhatTestsItAndDrawsTheRest) {
  const auto studio =
      Make(R"({"Position": [250, 0, -10000], "Camera": {"Backdrop": "Color", "Background": "#00000000"}})");
  Square("#ff0000", {0, 0, 5}, R"("Materials/Character")", studio);
  // Nearer than the red square, so it would hide it if it were drawn without its stencil test.
  Square("#00ff00", {0, 0, 4}, R"({"Shader": "Hidden/Character Card", "_StencilComp": 3})", studio);
  window->OpenContext();
  const auto target = std::make_shared<RenderTarget>(16, 16, TargetFormat::Default, TargetDepth::Coarse);
  studio->GetComponent<Camera>()->SetTarget(target);
  SystemOf<Graphics>().Screenshot();
  // The target is made with the coarse depth, which has no stencil. The renderer is left out with
  // a single error, and the frame goes on.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("uses the stencil")));
  EXPECT_EQ(target->Read().At(8, 8), Red);
}

TEST_F(Drawing, CardsAreMaskedEachByItselfAndARaisedOneLiesOnTop) {
  // Stands before the cards, at z = -5. They must show over it regardless of depth, as a surface
  // draws its renderers on top of the world.
  Square("#0000ff", {0, 0, -5})->Owner().SetLocalScale(Vec3(5));
  const auto surface = SceneObject::Create("Surface");
  surface->AddComponent<BareSurface>();
  // The mask is 2 units wide and the hero 8, so the hero shows only in the card's window. The
  // group keeps each card's mask to itself.
  const auto makeCard = [&](const std::string& color, Vec3 position) {
    const auto card = Make(R"({"RenderGroup": {}})", surface);
    card->SetLocalPosition(position);
    const auto hero = Square(color, Vec3(0), R"({"Shader": "Hidden/Character Card", "_StencilComp": 3})", card);
    hero->Owner().SetLocalScale(Vec3(4));
    Square("#ffffff", Vec3(0), R"({"Shader": "Hidden/CardStencilMask"})", card);
    return card;
  };
  const auto first = makeCard("#ff0000", {0, 0, 0});
  makeCard("#00ff00", {1, 0, 1});
  // The hero of the first card reaches this place, but its window ends at -1, so the backdrop
  // shows.
  EXPECT_EQ(At(-1.5f, 0), Blue);
  EXPECT_EQ(At(-0.5f, 0), Red);
  // Both windows cover 0.5, and the card made later wins. Its mask must not be mixed with the one
  // of the card beneath.
  EXPECT_EQ(At(0.5f, 0), Green);

  // A higher order on all its renderers lifts the whole card. The other card still shows where the
  // raised one ends, at 1.
  for (const auto& renderer : first->GetComponentsInChildren<Renderer>()) renderer->SetSortingOrder(100);
  EXPECT_EQ(At(0.5f, 0), Red);
  EXPECT_EQ(At(1.5f, 0), Green);
}

TEST_F(Drawing, ACardThatLooksAsBeforeIsCopiedFromItsPictureAndEveryChangeDrawsItAfresh) {
  // As a software renderer draws: with samples, the smooth edges of the card are not to be lost to a picture. The
  // draw calls tell of the card alone where the backdrop is drawn every frame.
  SystemOf<Graphics>().SetSamples(1);
  SystemOf<Graphics>().SetKeepsStill(false);
  const auto backdrop = Square("#0000ff", {0, 0, 5});
  backdrop->Owner().SetLocalScale(Vec3(5));
  const auto surfaceObject = SceneObject::Create("Surface");
  const auto surface = surfaceObject->AddComponent<BareSurface>();
  // A hero seen through the card's window, and over both a frame that fades out to its right, over the backdrop too.
  // The hero reaches beyond the frame, but only its window shows.
  const auto card = Make(R"({"RenderGroup": {}})", surfaceObject);
  const auto hero = Square("#ff0000", Vec3(0), R"({"Shader": "Hidden/Character Card", "_StencilComp": 3})", card);
  hero->Owner().SetLocalScale(Vec3(3));
  Square("#ffffff", Vec3(0), R"({"Shader": "Hidden/CardStencilMask"})", card)->Owner().SetLocalScale(Vec3(1.5f));
  const auto frame =
      Square("#ffffff", Vec3(0),
             R"({"Shader": "Hidden/CardFrame", "_MainTex": {"Gradient": ["#ffff00", "#ffff0000"]}})", card);
  frame->Owner().SetLocalScale(Vec3(2.5f));
  const auto lock = Square("#00ff00", {1, 1, 0}, R"({"Shader": "Hidden/CardFrame", "Queue": 3120})", card);
  lock->Owner().SetLocalScale(Vec3(0.5f));
  // Hidden from the start, so that showing it later is one of the changes.
  lock->Owner().SetActive(false);

  struct Frame {
    Bitmap Picture;
    int Calls;
  };
  const auto draw = [] {
    // The picture is taken before the count is read, as the count belongs to the last frame drawn.
    // Both in one expression could be read in the wrong order.
    Bitmap picture = SystemOf<Graphics>().Screenshot();
    return Frame{std::move(picture), SystemOf<Graphics>().Counts().Calls};
  };
  const auto expectSame = [](const Bitmap& a, const Bitmap& b) {
    const auto differing = std::ranges::mismatch(a.Pixels, b.Pixels).in1;
    EXPECT_EQ(differing, a.Pixels.end()) << "first at pixel " << differing - a.Pixels.begin();
  };
  // The first frame draws the card afresh, the second paints its picture too, and the third only copies that.
  const Frame afresh = draw();
  draw();
  const Frame copied = draw();
  EXPECT_LT(copied.Calls, afresh.Calls);
  expectSame(copied.Picture, afresh.Picture);
  const Pixel middle = afresh.Picture.At(50, 50);
  // The frame's gradient runs from opaque to clear, so in the middle it is half yellow over the
  // red hero: full red, about 128 of green and no blue. The two checks after this one read its
  // ends.
  ASSERT_TRUE(middle.R == 255 && middle.G > 100 && middle.G < 150 && middle.B == 0) << "the hero, below the frame";
  ASSERT_LT(afresh.Picture.At(28, 50).B, 40) << "the frame covers the backdrop";
  ASSERT_GT(afresh.Picture.At(72, 50).B, 150) << "the backdrop shows through the frame";

  // Each change stays in place for those that follow, so the card differs more and more from its
  // start. The list tries what can alter a card's picture: its place, its meshes, materials and
  // textures, what is shown, the order, and the surface's opacity and clip.
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"moved by part of a pixel", [&] { card->SetLocalPosition({0.07f, 0, 0}); }},
      {"moved by whole pixels", [&] { card->SetLocalPosition({0.37f, -0.2f, 0}); }},
      {"turned", [&] { card->SetLocalRotation(FromEuler({0, 0, 10})); }},
      {"grown", [&] { card->SetLocalScale(Vec3(1.1f)); }},
      {"hero recoloured in its mesh",
       [&] {
         auto& mesh = hero->Owner().GetComponent<MeshRenderer>()->OwnMesh();
         for (MeshVertex& vertex : mesh.Edit().Vertices) vertex.Color = {255, 128, 0, 255};
       }},
      {"hero's material", [&] { hero->OwnMaterial().SetColor("_Color", {0.5f, 1, 0.5f, 1}); }},
      {"dimmed, as a locked card", [&] { frame->Overrides().SetFloat("_Brightness", 0.5f); }},
      {"frame's picture repainted",
       [&] { frame->OwnMaterial().MainTexture()->SetPixels(Bitmap(2, 1, {0, 0, 128, 128})); }},
      {"lock shown", [&] { lock->Owner().SetActive(true); }},
      {"raised, with a stencil of its own",
       [&] {
         for (const auto& renderer : card->GetComponentsInChildren<Renderer>()) {
           renderer->SetSortingOrder(100);
           renderer->OwnMaterial().SetInt("_StencilRef", 3);
         }
       }},
      {"faded", [&] { surface->Opacity = 0.5f; }},
      {"clipped", [&] { surface->Clip = Rect{{40.3f, 20}, {30, 45.6f}}; }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const Frame before = draw();
    change();
    const Frame changed = draw();
    // A changed card needs the calls of its own renderers again. As few calls as in a copied frame
    // would mean that the old picture was used.
    EXPECT_GT(changed.Calls, copied.Calls) << "drawn from the old picture";
    draw();
    const Frame again = draw();
    EXPECT_EQ(again.Calls, copied.Calls) << "not copied from a new picture";
    expectSame(again.Picture, changed.Picture);
    // A single card looks the same with another order and stencil value, so here only the calls
    // can tell that it was drawn afresh.
    if (name != "raised, with a stencil of its own") {
      EXPECT_NE(changed.Picture.Pixels, before.Picture.Pixels);
    }
  }

  // What lies beneath the card is no part of its picture.
  backdrop->OwnMaterial().SetColor("_Color", {0, 1, 1, 1});
  const Frame overNewBackdrop = draw();
  // The card must still be copied over the new backdrop, with the backdrop showing through the
  // faded frame.
  EXPECT_EQ(overNewBackdrop.Calls, copied.Calls);
  // Switched off and on, the card has to begin again, and it must look just as the copy did.
  card->SetActive(false);
  card->SetActive(true);
  expectSame(draw().Picture, overNewBackdrop.Picture);
}

TEST_F(Drawing, CardsOverWhatWroteDepthAndStencilComeOutAsOverWhatWroteNeither) {
  SystemOf<Graphics>().SetSamples(1);
  // A wall nearer than the cards that marks the stencil as a card's window does, and one of its colour that writes
  // neither: what a card finds of them within its reach would hide its hero or let its background out of its window.
  SystemOf<Assets>().AddBuiltIn({{"Shaders/Test/Marking.glsl", R"(#include "Include/Flat"
                                  uniform int _StencilRef = 2;
                                  uniform int _StencilComp = 8;
                                  uniform int _StencilOp = 2;
                                  #ifndef VERTEX
                                  void main() { result = tint; }
                                  #endif)"},
                                 {"Shaders/Test/Unmarking.glsl", R"(#pragma depth off
                                  #include "Include/Flat"
                                  #ifndef VERTEX
                                  void main() { result = tint; }
                                  #endif)"}});
  struct Case {
    std::string Name;
    glm::ivec2 Window;
    std::vector<Vec3> Cards;
    /// Of the card that lies on top of the others.
    int Raised = -1;
    std::optional<Rect> Clip;
  };
  const Case cases[] = {
      {"one", {100, 100}, {{0, 0, 0}}},
      {"two overlapping", {100, 100}, {{-1, 0, 0}, {0.5f, 0.3f, 1}}},
      {"partly beyond a corner", {100, 100}, {{-4.5f, -4.6f, 0}}},
      {"clipped", {100, 100}, {{0, 0, 0}, {2, 1, 0}}, -1, Rect{{30.5f, 20}, {35, 50.5f}}},
      {"a hand with one raised", {1280, 720}, {{-6, -3, 0}, {-3, -3, 0}, {0, -3, 0}, {3, -3.5f, 0}, {6, -3, 0}}, 2},
      {"far apart", {1920, 1080}, {{-7, 3, 0}, {7, -3, 0}}},
  };
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.Name);
    window.reset();
    window.emplace(WindowOptions{.Size = shown.Window, .IsOffscreen = true});
    // At z = -5 the wall is nearer than the cards and fills the view. Whatever it leaves in depth
    // or stencil lies under all of them.
    const auto wall = Square("#3080c0", {0, 0, -5}, R"({"Shader": "Test/Marking"})");
    wall->Owner().SetLocalScale(Vec3(20));
    const auto surfaceObject = SceneObject::Create("Surface");
    surfaceObject->AddComponent<BareSurface>()->Clip = shown.Clip;
    std::vector<Ref<SceneObject>> cards;
    for (const Vec3 position : shown.Cards) {
      const auto card = Make(R"({"RenderGroup": {}})", surfaceObject);
      card->SetLocalPosition(position);
      // The window is 2 wide and 3 high. The background and the hero reach beyond it and may only
      // show inside, while the small frame below is not masked.
      Square("#ffffff", Vec3(0), R"({"Shader": "Hidden/CardStencilMask"})", card)->Owner().SetLocalScale({1, 1.5f, 1});
      Square(
          "#ffffff", Vec3(0),
          R"({"Shader": "Hidden/CardBackground", "_StencilComp": 3, "_Gradient": {"Gradient": ["#ffff00", "#ff00ff"]}})",
          card)
          ->Owner()
          .SetLocalScale(Vec3(3));
      Square("#ff0000", {0, 0.5f, 0}, R"({"Shader": "Hidden/Character Card", "_StencilComp": 3})", card)
          ->Owner()
          .SetLocalScale(Vec3(2));
      Square("#00ff00", {0, -1.2f, 0}, R"({"Shader": "Hidden/CardFrame"})", card)->Owner().SetLocalScale(Vec3(0.4f));
      cards.push_back(card);
    }
    if (shown.Raised >= 0) {
      for (const auto& renderer : cards[shown.Raised]->GetComponentsInChildren<Renderer>()) {
        renderer->SetSortingOrder(100);
        renderer->OwnMaterial().SetInt("_StencilRef", 3);
      }
    }
    // Drawn afresh, then painted into their pictures, then laid back from them.
    const auto frames = [&] {
      for (const auto& card : cards) {
        card->GetComponent<RenderGroup>()->SetEnabled(false);
        card->GetComponent<RenderGroup>()->SetEnabled(true);
      }
      std::vector<Bitmap> drawn;
      for (int i = 0; i < 3; ++i) drawn.push_back(SystemOf<Graphics>().Screenshot());
      return drawn;
    };
    const std::vector<Bitmap> overMarks = frames();
    // The same wall in the same colour, now with a shader that leaves depth and stencil alone. Any
    // difference between the two sets of pictures comes from what the first shader wrote.
    wall->SetSharedMaterials({std::make_shared<Material>(Shader::Find("Test/Unmarking"))});
    const std::vector<Bitmap> overColour = frames();
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      ExpectSamePixels(overMarks[i], overColour[i]);
    }
    // The camera sees 10 units from the bottom to the top.
    const Vec2 middle = Vec2(shown.Window) / 2.0f + Vec2(cards[0]->LocalPosition()) * (shown.Window.y / 10.0f);
    if (!shown.Clip) EXPECT_LT(overMarks[0].At(middle.x, shown.Window.y - middle.y).B, 50) << "the hero shows";
    // Walls and cards of this case would stand in the next one, whose window differs but whose
    // scene is the same.
    wall->Owner().DestroyNow();
    surfaceObject->DestroyNow();
  }
}

/// Lays a picture over the screen as a card's is laid back.
class PictureSurface final : public Surface {
 public:
  std::shared_ptr<Material> Layer;
  ShaderValues Values;

 private:
  Ref<Camera> DrawnBy() const override { return Camera::Main(); }
  int DrawOrder() const override { return 0; }
  // Hands over the values next to the material, so the test can exchange the material and keep the
  // picture and its place.
  void Draw(DrawContext& context) override { context.DrawFullScreen(*Layer, &Values); }
};

TEST_F(Drawing, ACardsPictureIsLaidBackTexelForPixelWhereverItLiesInTargetsOfEverySize) {
  // The plain way: each pixel fetches its texel by its place.
  const auto fetching = std::make_shared<Shader>("Fetching", R"(#pragma blend alpha
    #pragma depth off
    #pragma cull off
    uniform vec4 TargetSize;
    uniform vec4 _Area;
    uniform sampler2D _MainTex;
    #ifdef VERTEX
    layout(location = 0) in vec2 corner;
    void main() { gl_Position = vec4((_Area.xy + (corner * 0.5 + 0.5) * _Area.zw) / TargetSize.xy * 2.0 - 1.0, 0, 1); }
    #else
    out vec4 result;
    void main() { result = texelFetch(_MainTex, ivec2(gl_FragCoord.xy - _Area.xy), 0); }
    #endif)");
  struct Case {
    glm::ivec2 Window, Picture, Corner;
  };
  // From a single pixel to the whole screen, with odd sizes and corners far from the origin.
  // There, rounding in the texture coordinates is most likely to reach for a neighbour's texel.
  const Case cases[] = {{{100, 100}, {1, 1}, {0, 0}},
                        {{100, 100}, {37, 61}, {63, 39}},
                        {{1280, 720}, {143, 203}, {1137, 3}},
                        {{1280, 720}, {1280, 720}, {0, 0}},
                        {{1920, 1080}, {211, 303}, {1024, 777}},
                        {{2560, 1440}, {401, 377}, {2159, 1063}}};
  for (const Case& shown : cases) {
    SCOPED_TRACE(fmt::format("{}x{} at {},{} in {}x{}", shown.Picture.x, shown.Picture.y, shown.Corner.x,
                             shown.Corner.y, shown.Window.x, shown.Window.y));
    window.reset();
    window.emplace(WindowOptions{.Size = shown.Window, .IsOffscreen = true});
    const auto beneath = Square("#3080c0", Vec3(0));
    beneath->Owner().SetLocalScale(Vec3(20));
    // Kept for the last check of the loop: two layers that both drew nothing would be equal to
    // each other, but also to this one.
    const Bitmap bare = SystemOf<Graphics>().Screenshot();
    // Every texel unlike its neighbours, some of them seen through.
    Bitmap pixels(shown.Picture.x, shown.Picture.y);
    for (int y = 0; y < pixels.Height; ++y) {
      for (int x = 0; x < pixels.Width; ++x) {
        const int alpha = (x + y) % 3 == 0 ? 128 : 255;
        // The remainder by alpha + 1 keeps every channel at or below alpha, as colours multiplied
        // by their alpha have to be. With an alpha of 128 the values run from 0 to 128.
        pixels.At(x, y) = {static_cast<std::uint8_t>(x * 5 % (alpha + 1)),
                           static_cast<std::uint8_t>(y * 3 % (alpha + 1)),
                           static_cast<std::uint8_t>((x * 7 + y * 13) % (alpha + 1)), static_cast<std::uint8_t>(alpha)};
      }
    }
    const auto picture = std::make_shared<Texture>(shown.Picture.x, shown.Picture.y);
    picture->SetPixels(pixels);
    picture->SetFilter(TextureFilter::Nearest);
    const auto surfaceObject = SceneObject::Create("Surface");
    const auto surface = surfaceObject->AddComponent<PictureSurface>();
    surface->Values.SetTexture("_MainTex", picture);
    // The corner and the size, both in pixels. The plain shader subtracts the corner from the
    // pixel's place to find its texel.
    surface->Values.SetVector("_Area", {Vec2(shown.Corner), Vec2(shown.Picture)});
    surface->Layer = std::make_shared<Material>(Shader::Find("Hidden/GroupPicture"));
    const Bitmap laid = SystemOf<Graphics>().Screenshot();
    // Only the material changes, so the second picture shows the same texels at the same place,
    // fetched without any coordinates that could be rounded.
    surface->Layer = std::make_shared<Material>(fetching);
    ExpectSamePixels(laid, SystemOf<Graphics>().Screenshot());
    EXPECT_NE(laid.Pixels, bare.Pixels);
    surfaceObject->DestroyNow();
    beneath->Owner().DestroyNow();
  }
}

TEST_F(Drawing, LinesTrailsAndParticlesShowWhereTheyAre) {
  const std::string ribbon = R"({"Width": 1, "Colors": "#ff0000", "Materials": ["Materials/Effect"]})";
  Make(R"({"LineRenderer": )" + ribbon + "}")->GetComponent<LineRenderer>()->SetEnds({-4, 3, 0}, {4, 3, 0});
  Make(
      R"({"Position": [0, -3, 0], "ParticleEmitter": {"Bursts": [{"Count": 1}], "Size": 2, "Look": "Dot", "Colors": "#00ff00"}})");
  const auto comet = Make(R"({"TrailRenderer": )" + ribbon + "}");
  // Gives the trail its first point at the origin. Without this step the jump to x = 4 would leave
  // no ribbon through 2.
  Step();
  comet->SetPosition({4, 0, 0});
  Step();
  EXPECT_EQ(At(-3, 3), Red);
  EXPECT_EQ(At(0, -3), Green);
  EXPECT_EQ(At(2, 0), Red);
  // The trail fades out once its object stands still, while the object remains.
  Step(4);
  EXPECT_EQ(At(2, 0), Black);
}

/// Swaps red and green.
struct SwapChannels final : CameraEffect {
  // Covers the whole picture with the corners it is given and fetches each pixel at its own place,
  // so no filtering changes the colours. The order `grba` does the swap. Depth is off, or what the
  // scene wrote could hide parts of the pass.
  std::shared_ptr<Material> PreparePass() override {
    return std::make_shared<Material>(std::make_shared<Shader>("Swap", R"(#pragma depth off
      uniform sampler2D _MainTex;
      #ifdef VERTEX
      in vec2 corner;
      void main() { gl_Position = vec4(corner, 0, 1); }
      #else
      out vec4 result;
      void main() { result = texelFetch(_MainTex, ivec2(gl_FragCoord), 0).grba; }
      #endif)"));
  }
};

TEST_F(Drawing, AnEffectReworksTheWholePicture) {
  Square("#ff0000", {2, 3, 0});
  const auto effect = camera->Owner().AddComponent<SwapChannels>();
  EXPECT_EQ(At(2, 3), Green);
  // Without the effect the picture must come out as the scene drew it.
  effect->SetEnabled(false);
  EXPECT_EQ(At(2, 3), Red);
}

// The C library's variable, in spite of the namespace around it, as names with C linkage are the
// same in each. It passes this process's environment on to the server.
extern "C" char** environ;

/// A display of its own for a shown window, where none is set, as in the checks: a virtual X server, stopped again
/// at the end.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (std::getenv("DISPLAY")) return;
    // The server inherits the writing end when it is started and gets its number as text in the
    // arguments.
    int ready[2];
    if (pipe(ready) != 0) return;
    // The server writes the number it chose to the pipe once it takes clients.
    const std::string pipeEnd = std::to_string(ready[1]);
    // Without -noreset it starts over whenever its last client leaves, and a window opened right then finds no server.
    const char* arguments[] = {"Xvfb",        "-displayfd", pipeEnd.c_str(), "-screen",  "0",
                               "1280x720x24", "-nolisten",  "tcp",           "-noreset", nullptr};
    // What it says of fonts and keyboards is no concern of the tests.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // The arguments are not changed by the call, but its parameter is declared without const,
    // hence the cast. The name is looked up in PATH, and a missing program makes this false.
    const bool isStarted = posix_spawnp(&_server, "Xvfb", &quiet, nullptr, const_cast<char**>(arguments), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    // This process must close its own writing end before it reads. Otherwise a server that ends
    // without a number would leave the read waiting for ever, as the pipe would still have a
    // writer.
    close(ready[1]);
    std::string number;
    char letter = 0;
    while (isStarted && read(ready[0], &letter, 1) == 1 && letter != '\n') number += letter;
    close(ready[0]);
    // Nothing came, so DISPLAY stays unset, and the fixture's check fails with a hint instead of
    // an error deep in the windowing.
    if (number.empty()) return;
    // A server that answers with 5 is the display ":5". The variable is set only now, when clients
    // are already accepted.
    setenv("DISPLAY", (":" + number).c_str(), 1);
    _isOwn = true;
  }
  ~VirtualDisplay() {
    if (_server <= 0) return;
    kill(_server, SIGTERM);
    // Waits until the server has ended, so no dead process is left behind. Then the variable goes
    // too, which lets a later suite start a server of its own.
    waitpid(_server, nullptr, 0);
    if (_isOwn) unsetenv("DISPLAY");
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  pid_t _server = 0;
  bool _isOwn = false;
};

/// Windows of the fixture may be shown, on a display of the suite's own where none is set.
template <class Fixture>
class OnDisplay : public Fixture {
 protected:
  // Runs once for all tests of a suite, so the server is started once and not for each window.
  static void SetUpTestSuite() { display = std::make_unique<VirtualDisplay>(); }
  static void TearDownTestSuite() { display.reset(); }

  void SetUp() override {
    // A failed assertion leaves this function before the fixture's own set-up, and GoogleTest then
    // skips the test's body.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "No display to show a window on: is Xvfb installed?";
    Fixture::SetUp();
  }

  // Each fixture the template is used with has a pointer of its own, so two suites do not share a
  // server.
  static inline std::unique_ptr<VirtualDisplay> display;
};

class ShownWindow : public OnDisplay<Drawing> {
 protected:
  /// Its size is the least that a shown window may have.
  Bitmap DrawnIn(bool isOffscreen, int samples) {
    // Closes the old window before the new one opens, as only then does everything that the driver
    // held go with it. The samples are set anew for each picture, and the scene stays the same.
    window.reset();
    window.emplace(WindowOptions{.Size = {640, 360}, .IsOffscreen = isOffscreen});
    SystemOf<Graphics>().SetSamples(samples);
    return SystemOf<Graphics>().Screenshot();
  }
};

TEST_F(ShownWindow, GetsAFrameOfOneSampleStraightWithThePixelsOfOneDrawnThroughATarget) {
  // Depth, the stencil of a card, blending and an effect, which is drawn through a target of its own. It swaps red
  // and green below the card.
  camera->Owner().AddComponent<SwapChannels>();
  Square("#0000ff", {0, 0, 5})->Owner().SetLocalScale(Vec3(8));
  Square("#ff0000", {2, 1, 0});
  Square("#00ff00", {2, 1, 1})->Owner().SetLocalScale(Vec3(2));
  Make(R"({"LineRenderer": {"Width": 1, "Colors": "#ffffff80", "Materials": ["Materials/Effect"]}})")
      ->GetComponent<LineRenderer>()
      ->SetEnds({-4, -1.5f, 0}, {4, -1.5f, 0});
  const auto surface = SceneObject::Create("Surface");
  surface->AddComponent<BareSurface>();
  const auto card = Make(R"({"RenderGroup": {}, "Position": [-2, 1, 0]})", surface);
  Square("#ffff00", Vec3(0), R"({"Shader": "Hidden/Character Card", "_StencilComp": 3})", card)
      ->Owner()
      .SetLocalScale(Vec3(4));
  Square("#ffffff", Vec3(0), R"({"Shader": "Hidden/CardStencilMask"})", card);

  // An offscreen window has no depth or stencil of its own, so its frames go through a target. The
  // shown one below has both, which is what lets a frame be drawn straight into it.
  EXPECT_FALSE(window->HasDepthAndStencil());
  const Bitmap throughTarget = DrawnIn(true, 1);
  const Bitmap straight = DrawnIn(false, 1);
  EXPECT_TRUE(window->HasDepthAndStencil());
  ASSERT_EQ(straight.Width, throughTarget.Width);
  ASSERT_EQ(straight.Height, throughTarget.Height);
  const auto differing = std::ranges::mismatch(straight.Pixels, throughTarget.Pixels).in1;
  EXPECT_EQ(differing, straight.Pixels.end()) << "first at pixel " << differing - straight.Pixels.begin();
  // The camera sees 36 pixels a unit.
  EXPECT_EQ(straight.At(320 + 2 * 36, 180 - 36), Green);
  // At (392, 144) lies the red square, shown green by the effect. 50 pixels further is 1.4 units,
  // beyond that square's 1 but within the larger one's 2, whose green shows as red.
  EXPECT_EQ(straight.At(320 + 2 * 36 + 50, 180 - 36), Red);
  EXPECT_EQ(straight.At(320 - 2 * 36, 180 - 36), (Pixel{255, 255, 0, 255}));
}

TEST_F(ShownWindow, DrawsAFrameWithSamplesThroughATargetThatSmoothsTheEdges) {
  SystemOf<Assets>().AddBuiltIn({{"Shaders/Flat.glsl", R"(uniform mat4 ObjectToClip;
                                    #ifdef VERTEX
                                    layout(location = 0) in vec3 position;
                                    void main() { gl_Position = ObjectToClip * vec4(position, 1); }
                                    #else
                                    out vec4 result;
                                    void main() { result = vec4(1, 0, 0, 1); }
                                    #endif)"}});
  auto& square = Square("#ffffff", Vec3(0), R"({"Shader": "Flat"})")->Owner();
  // Turned by 30 degrees, so that its edges cut through pixels and several samples have something
  // to smooth.
  square.SetLocalRotation(FromEuler({0, 0, 30}));
  square.SetLocalScale(Vec3(6));
  // Counts the pixels that are neither black nor full red. The shader gives only pure red, so such
  // values can come from nothing but smoothed edges.
  const auto blended = [](const Bitmap& picture) {
    return std::ranges::count_if(picture.Pixels, [](Pixel pixel) { return pixel.R > 30 && pixel.R < 225; });
  };
  // Four samples give mixed pixels all along the edges, one sample gives none at all.
  EXPECT_GT(blended(DrawnIn(false, 4)), 100);
  EXPECT_EQ(blended(DrawnIn(false, 1)), 0);
}

TEST_F(ShownWindow, LeavesTheDriverHoldingNothingOnceAFrameIsShown) {
  Square("#ff0000", Vec3(0));
  window.reset();
  window.emplace(WindowOptions{.Size = {640, 360}});
  // Two triangles a frame: it would wait in every second frame if the driver still held those of the one before.
  SystemOf<Graphics>().SetMostQueuedTriangles(3);
  for (int frame = 0; frame < 3; ++frame) {
    // Runs the drawing step itself in place of a screenshot, so that the frame is shown in the
    // window as in a running program.
    SystemOf<Graphics>().Run(Phase::Render);
    EXPECT_EQ(SystemOf<Graphics>().Counts().Triangles, 2u);
    EXPECT_EQ(SystemOf<Graphics>().Counts().Waits, 0) << "in frame " << frame;
  }
}

TEST_F(ShownWindow, OpensAndDrawsWhileTheDriverIsStillBeingLoadedForIt) {
  Square("#ff0000", Vec3(0));
  window.reset();
  // The window opens right after this call, most likely while the loading still goes on, so
  // opening has to cope with a driver that is half ready.
  Window::PrepareDriver();
  window.emplace(WindowOptions{.Size = {640, 360}});
  EXPECT_EQ(SystemOf<Graphics>().Screenshot().At(320, 180), Red);
  // Once more, for a driver that was prepared after the first window had loaded it.
  window.reset();
  Window::PrepareDriver();
  window.emplace(WindowOptions{.Size = {640, 360}});
  EXPECT_EQ(SystemOf<Graphics>().Screenshot().At(320, 180), Red);
}

/// A scene whose camera stands still: sky, scenery, two still squares, and what never stands still — a square
/// that moves every frame behind one of them, a plant that sways with the clock, and a pane that can be seen through,
/// before the moving square. A second camera with a target sees the same and draws everything every frame; a third
/// sees all but the square and the plant.
class StillPart : public GraphicsFixture {
 protected:
  // The third camera leaves this layer out, so its picture changes only when something changes
  // that should stand still.
  static constexpr int MovingLayer = 5;

  // Asked for in SetUp and not in a constructor, so that a derived fixture's answer counts.
  virtual WindowOptions Options() const { return {.Size = {160, 90}, .IsOffscreen = true}; }

  void SetUp() override {
    window.emplace(Options());
    // As large as the screen, so that both pictures can be compared pixel by pixel. It is made
    // after the window, whose size it takes.
    whole = std::make_shared<RenderTarget>(Window::ScreenSize().x, Window::ScreenSize().y);
    withoutMoving = std::make_shared<RenderTarget>(Window::ScreenSize().x, Window::ScreenSize().y);
    // The wind makes the plant sway. Both values are global and are cleared again when the test
    // ends.
    ShaderValues::Global().SetFloat("_WindStrength", 1);
    ShaderValues::Global().SetMatrix("_WindDirection", Mat4(1));
    SystemOf<Graphics>().SetSamples(1);
    SystemOf<Graphics>().SetKeepsStill(true);
    // All cameras hang on one object with the same field of view, so moving the rig moves them
    // alike and their pictures stay comparable.
    rig = Make(R"({"Position": [0, 0, -10], "Children": {
      "Main": {"Tag": "MainCamera", "Camera": {"FieldOfView": 60}},
      "Whole": {"Camera": {"FieldOfView": 60}}, "Unmoving": {"Camera": {"FieldOfView": 60}}}})");
    rig->Find("Whole")->GetComponent<Camera>()->SetTarget(whole);
    const auto unmoving = rig->Find("Unmoving")->GetComponent<Camera>();
    unmoving->SetTarget(withoutMoving);
    unmoving->SetLayers(LayerMask().Without(MovingLayer));
    Make(R"({"Atmosphere": {"Sky": "#2040ff", "Horizon": "#a0b0c0", "SkyAngles": [-5, 10], "FogRange": [10, 60]}})");
    ground = Make(R"({"Position": [0, -2, 0], "MeshRenderer": {"Materials": ["Materials/Landscape"],
                      "Mesh": {"Shape": "Disc", "HalfSize": 30, "Color": "#60a040"}}})");
    // Its own from the start, so that reshaping it later changes only what the mesh holds.
    ground->GetComponent<MeshRenderer>()->OwnMesh();
    Make(R"({"Position": [0, 2, 15], "Scale": 10, "MeshRenderer": {"Materials": ["Materials/Scenery"],
             "Mesh": {"Shape": "Quad", "Color": "#a08060"}}})");
    still = Solid("#ff0000", {-2, 0, 0});
    Solid("#0000ff", {2, 1, 0});
    mover = Solid("#00ff00", {0, 0.5f, 1});
    mover->SetLayer(MovingLayer);
    Make(R"({"Position": [3, -2, 2], "MeshRenderer": {"Materials": [{"Extends": "Materials/Landscape", "_Sway": 3}],
             "Mesh": {"Shape": "Cone", "HalfSize": [0.5, 2, 0.5], "Color": "#208020"}}})")
        ->SetLayer(MovingLayer);
    Make(
        R"({"Position": [-1, 0, -1], "Scale": 1.5, "MeshRenderer": {"Materials": ["Materials/Scenery", "Materials/Translucent"],
             "Mesh": {"Shape": "Quad", "Color": "#ffffff@0.5", "Outline": 0}}})");
  }

  void TearDown() override {
    ShaderValues::Global().Clear();
    GraphicsFixture::TearDown();
  }

 public:
  using GraphicsFixture::Make;

  // Public, like the objects below, because the changes are functions outside the class that act
  // on the scene.
  Ref<SceneObject> Solid(const std::string& color, Vec3 position) {
    const auto solid = Make(fmt::format(R"({{"MeshRenderer": {{"Materials": ["Materials/Character"],
                                           "Mesh": {{"Shape": "Quad", "Color": "{}", "Glow": 1}}}}}})",
                                        color));
    solid->SetLocalPosition(position);
    return solid;
  }

  Ref<SceneObject> rig, ground, still, mover;

 protected:
  /// The next frame, as the screen shows it and as the camera that draws everything sees it.
  std::pair<Bitmap, Bitmap> Frame() {
    // Moves in steps of 0.2 from -2.5 to -1.1 and starts over every eight frames. It thus passes
    // behind the still square around x = -2 and is partly covered by it, which is where a copy
    // with wrong depth would fail.
    mover->SetLocalPosition({-2.5f + 0.2f * static_cast<float>(++_frame % 8), 0.5f, 1});
    Step();
    Bitmap shown = SystemOf<Graphics>().Screenshot();
    // Read after the screenshot, so that both pictures show the same frame with the mover and the
    // plant in the same state.
    Bitmap all = whole->Read();
    // The target may hold other alphas where see-through things were drawn, while the screen is
    // opaque. Only the colours are to be compared.
    for (Pixel& pixel : all.Pixels) pixel.A = 255;
    return {std::move(shown), std::move(all)};
  }

  static void ExpectSame(const Bitmap& shown, const Bitmap& whole, const std::string& when) {
    ASSERT_EQ(shown.Width, whole.Width);
    ASSERT_EQ(shown.Height, whole.Height);
    const auto differing = std::ranges::mismatch(shown.Pixels, whole.Pixels).in1;
    EXPECT_EQ(differing, shown.Pixels.end())
        << when << ": first at pixel " << differing - shown.Pixels.begin() << " of " << shown.Pixels.size();
  }

  std::optional<Window> window;
  std::shared_ptr<RenderTarget> whole, withoutMoving;

 private:
  int _frame = 0;
};

struct StillChange {
  std::string Name;
  std::function<void(StillPart&)> Apply;
  /// Whether the camera sees the scene through an effect.
  bool IsThroughEffect = false;
};

// GoogleTest finds this by the type's namespace and prints the name of a failing case in place of
// its raw bytes.
void PrintTo(const StillChange& change, std::ostream* out) { *out << change.Name; }

class ChangedStillPart : public StillPart, public testing::WithParamInterface<StillChange> {
 protected:
  void SetUp() override {
    StillPart::SetUp();
    if (GetParam().IsThroughEffect) {
      // Both cameras get the effect, or their pictures would differ by it. The third camera goes
      // without, as its picture is compared only with itself.
      for (const char* name : {"Main", "Whole"}) rig->Find(name)->AddComponent<SwapChannels>();
    }
  }
};

TEST_P(ChangedStillPart, ComesOutAsAWholeFrameBeforeTheChangeRightAfterItAndOnceItStandsStillAgain) {
  const StillFrame& kept = SystemOf<Graphics>().Still();
  Frame();
  Frame();
  const auto [before, wholeBefore] = Frame();
  ExpectSame(before, wholeBefore, "before");
  // Kept to prove at the end that the change is visible to a camera that does not see the moving
  // things. A change without effect would pass the other checks.
  const Bitmap unmovingBefore = withoutMoving->Read();
  // The first frame sees nothing that stood still; the second draws it, and the third copies it.
  EXPECT_EQ(kept.Redraws(), 1);
  EXPECT_EQ(kept.Copies(), 2);

  GetParam().Apply(*this);
  for (const char* when : {"right after", "a frame later", "two frames later"}) {
    const auto [frame, all] = Frame();
    ExpectSame(frame, all, when);
  }
  EXPECT_NE(withoutMoving->Read().Pixels, unmovingBefore.Pixels) << "the change does not show";
  // What changed stands still again, and the next frame comes from the copy drawn before it.
  const int redraws = kept.Redraws(), copies = kept.Copies();
  Frame();
  EXPECT_EQ(kept.Redraws(), redraws);
  EXPECT_EQ(kept.Copies(), copies + 1);
}

std::vector<StillChange> StillChanges() {
  std::vector<StillChange> changes{
      {"MovingAStillSolid", [](StillPart& scene) { scene.still->SetLocalPosition({-1, -1, 0}); }},
      {"ChangingItsMaterial",
       [](StillPart& scene) { scene.still->GetComponent<Renderer>()->OwnMaterial().SetColor("_Flash", {0, 0, 1}); }},
      {"ChangingAGlobalValueOfTheScenery",
       [](StillPart&) { ShaderValues::Global().SetColor("_EnvGlobalTint", {1, 0.5f, 0.5f}); }},
      {"MovingTheCamera", [](StillPart& scene) { scene.rig->SetLocalPosition({0, 0, -9.5f}); }},
      {"LightingALamp",
       [](StillPart& scene) {
         scene.Make(R"({"Position": [0, -1, 0], "PointLight": {"Color": "#ff8000", "Intensity": 3, "Range": 6}})");
       }},
      {"AddingASolid", [](StillPart& scene) { scene.Solid("#ff00ff", {0, -1, 0.5f}); }},
      {"RemovingASolid", [](StillPart& scene) { scene.still->DestroyNow(); }},
      {"ReshapingTheGround",
       [](StillPart& scene) {
         for (MeshVertex& vertex : scene.ground->GetComponent<MeshRenderer>()->OwnMesh().Edit().Vertices)
           vertex.Position.y += 0.5f;
       }},
  };
  // Counted before the loop adds to the list, or it would run on over its own additions without
  // end. The eight changes become sixteen cases.
  const std::size_t count = changes.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy and not a reference, since adding to the vector may move its elements.
    StillChange throughEffect = changes[i];
    throughEffect.Name += "ThroughAnEffect";
    throughEffect.IsThroughEffect = true;
    changes.push_back(std::move(throughEffect));
  }
  return changes;
}

// The names become parts of test names, so they have to be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Drawing, ChangedStillPart, testing::ValuesIn(StillChanges()),
                         [](const auto& info) { return info.param.Name; });

struct StillShift {
  std::string Name;
  /// The picture's offset in pixels, frame by frame, on the camera that shows it and on the one that draws all.
  std::vector<glm::ivec2> Offsets;
  /// How often what stood still is drawn again meanwhile.
  int Redraws = 0;
};

void PrintTo(const StillShift& shift, std::ostream* out) { *out << shift.Name; }

class ShiftedStillPart : public StillPart, public testing::WithParamInterface<StillShift> {
 protected:
  void Shift(glm::ivec2 pixels) {
    for (const char* name : {"Main", "Whole"}) {
      const auto camera = rig->Find(name)->GetComponent<Camera>();
      // Turns pixels into the units of the shift, which are measured at distance 1: the view's
      // size there divided by its pixels is the size of one pixel. The sign is turned, as the
      // picture moves left when the camera moves right. For 60 degrees and 90 rows a pixel is
      // about 0.0128, so 2 pixels up give -0.0257.
      camera->SetShift(-Vec2(pixels) * camera->ViewSizeAt(1) / Vec2(camera->PixelSize()));
    }
  }
};

TEST_P(ShiftedStillPart, ComesOutAsAWholeFrameDrawnWithTheShift) {
  const StillFrame& kept = SystemOf<Graphics>().Still();
  // Three frames bring the scene to rest: the second draws what stood still, the third copies it.
  for (int frame = 0; frame < 3; ++frame) Frame();
  ASSERT_EQ(kept.Redraws(), 1);
  int copies = kept.Copies();
  for (const glm::ivec2 offset : GetParam().Offsets) {
    Shift(offset);
    const auto [shown, all] = Frame();
    ExpectSame(shown, all, fmt::format("shifted by {}, {}", offset.x, offset.y));
    // Both cameras must also agree about where things are on the screen, not only draw them alike.
    EXPECT_EQ(rig->Find("Main")->GetComponent<Camera>()->WorldToScreen(still->Position()),
              rig->Find("Whole")->GetComponent<Camera>()->WorldToScreen(still->Position()));
    // Shifted off the screen, nothing of the copy would show.
    if (glm::all(glm::lessThan(glm::abs(offset), Window::ScreenSize()))) ++copies;
  }
  // One drawing from before the shifts and those the case expects. A shift alone moves the copy
  // and draws only what it uncovers, so most cases expect none.
  EXPECT_EQ(kept.Redraws(), 1 + GetParam().Redraws);
  EXPECT_EQ(kept.Copies(), copies);
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, ShiftedStillPart,
    testing::Values(StillShift{"Right", {{3, 0}, {4, 0}, {0, 0}}}, StillShift{"Left", {{-3, 0}, {-1, 0}}},
                    StillShift{"UpAndDown", {{0, 2}, {0, -2}, {0, 0}}},
                    StillShift{"Across", {{5, -4}, {-7, 6}, {2, 3}, {-1, -1}, {0, 0}}},
                    // Solids that leave the view are no longer kept, and those that come back are kept anew.
                    StillShift{"ToTheEdges", {{159, 0}, {-159, 0}, {0, 89}, {0, -89}, {-159, 89}, {0, 0}}, 1},
                    StillShift{"WhollyOut", {{160, 0}, {0, -90}, {0, 0}}, 1}, StillShift{"NotAtAll", {{0, 0}}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(ShiftedStillPart, DrawnAgainWhileShiftedIsCopiedAsItStandsOnceTheShiftEnds) {
  for (int frame = 0; frame < 3; ++frame) Frame();
  // The calls of a frame that copies everything, taken as the measure for the last frame.
  const int callsAtRest = SystemOf<Graphics>().Counts().Calls;
  Shift({4, -3});
  // Moves a solid while the picture is shifted, so what stood still has to be drawn again under
  // the shift, which the redraws below confirm.
  still->SetLocalPosition({-1, -1, 0});
  for (int frame = 0; frame < 3; ++frame) Frame();
  ASSERT_GT(SystemOf<Graphics>().Still().Redraws(), 1);
  Shift({0, 0});
  const auto [shown, all] = Frame();
  ExpectSame(shown, all, "after the shift");
  // Nothing is uncovered, so nothing of what stood still is drawn again.
  EXPECT_EQ(SystemOf<Graphics>().Counts().Calls, callsAtRest);
}

class ShownStillPart : public OnDisplay<StillPart> {
 protected:
  // Shown and not offscreen, so that the copy is laid into the window itself and has to bring
  // along the depth that the moving things are tested against.
  WindowOptions Options() const override { return {.Size = {640, 360}}; }
};

TEST_F(ShownStillPart, ComesOutAsAWholeFrameStraightInTheWindow) {
  for (int frame = 0; frame < 3; ++frame) {
    const auto [shown, all] = Frame();
    ExpectSame(shown, all, fmt::format("frame {}", frame));
  }
  still->SetLocalPosition({-1, -1, 0});
  for (int frame = 0; frame < 3; ++frame) {
    const auto [shown, all] = Frame();
    ExpectSame(shown, all, fmt::format("frame {} after a solid moved", frame));
  }
  EXPECT_TRUE(window->HasDepthAndStencil());
  // Of the six frames only the first has nothing to copy. The one right after the solid moved
  // counts as well, since it draws the still part anew and then copies it.
  EXPECT_EQ(SystemOf<Graphics>().Still().Copies(), 5);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
