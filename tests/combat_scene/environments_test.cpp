/*
 * Draws the battle environments offscreen and judges the pictures. Some tests put the combat stage
 * into a scene and hold the result to limits on colours, triangles and draw calls; others draw one
 * view twice through different shader paths and compare pixels. The rest measure where the spawn
 * points fall on screen and whether an unloaded scene frees its meshes. A bundle is opened before
 * anything is loaded from it, and the camera arrives with the stage template, not with the scene.
 */
#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "combat_scene/environment/environment_loader.h"
#include "combat_scene/environment/environment_settings.h"
#include "commons/text.h"
#include "foundation/assets/asset_bundle.h"
#include "foundation/assets/asset_path_provider.h"
#include "platform/assets/assets.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/window.h"
#include "platform/scene/world.h"
#include "platform/tasks/workers.h"
#include "tests/support/engine_test.h"
#include "tests/support/screenshots.h"

namespace Zendra::Vantorra::Game::Core::Combats {
namespace {

// The sizes share a height of 720, on which the contact sheet's two equal rows rely. The widest
// comes last, so the draw calls read after the loop belong to the widest picture.
constexpr std::array Shapes{glm::ivec2(1280, 720), glm::ivec2(960, 720), glm::ivec2(1680, 720)};
constexpr std::array Cast{"brakka3d", "dorvik3d", "nerissa3d",  "thornwick3d",
                          "ogre3d",   "goblin3d", "skeleton3d", "hexer3d"};

void OpenBundle(const std::string& name) {
  SystemOf<Assets>().OpenBundle(name, Engine::DefaultContentFolder() / "server" / "assets" / name);
}

class Environments : public EngineTest, public testing::WithParamInterface<std::string> {
 protected:
  // Returns the player points first and the enemy points after them. The contact sheet pairs this
  // order with Cast by index, so changing it would move figures to other places.
  std::vector<Ref<SceneObject>> SetUpStage() {
    const auto stage = Instantiate(LoadTemplate("Combat/StageLayout"));
    auto points = stage->Find("PlayerSpawnPoints")->Children();
    std::ranges::copy(stage->Find("EnemySpawnPoints")->Children(), std::back_inserter(points));
    return points;
  }

  Window window{{.IsOffscreen = true}};
};

TEST_P(Environments, AreDrawnWithinBudgetOnAContactSheet) {
  const std::string bundle = ToLower(GetParam());
  OpenBundle(bundle);
  SystemOf<World>().LoadScene(GetParam());
  Step();
  ASSERT_TRUE(SystemOf<World>().FindFirst<EnvironmentSettings>()->Rooms().at(0)->RoomTransform);
  EXPECT_TRUE(Camera::All().empty());
  const auto points = SetUpStage();
  std::set<int> colors;
  // Channels are cut to their upper four bits and packed into one number, so near-equal shades
  // count once: (200, 100, 50) becomes 12, 6, 3, or 3171. Naming the bitmap in the loop's header
  // keeps it alive while its pixels are walked.
  for (const Bitmap scenery = SystemOf<Graphics>().Screenshot(); const Pixel pixel : scenery.Pixels) {
    colors.insert(pixel.R / 16 << 8 | pixel.G / 16 << 4 | pixel.B / 16);
  }
  EXPECT_GT(colors.size(), 80u);
  EXPECT_LE(SystemOf<Graphics>().Counts().Triangles, 32'000u);

  for (std::size_t i = 0; i < Cast.size(); ++i) {
    OpenBundle(Cast[i]);
    Instantiate(LoadTemplate(fmt::format("{}:Figure", Cast[i])), points.at(i))->SetLocalEuler({0, 40, 0});
  }
  Step();
  Bitmap sheet(Shapes[0].x + Shapes[1].x, 2 * Shapes[0].y, {0, 0, 0, 255});
  const std::array corners{glm::ivec2(0), glm::ivec2(Shapes[0].x, 0), glm::ivec2(0, Shapes[0].y)};
  for (std::size_t i = 0; i < Shapes.size(); ++i) {
    window.Resize(Shapes[i]);
    sheet.Paste(SystemOf<Graphics>().Screenshot(), corners[i].x, corners[i].y);
  }
  SaveScreenshot(bundle, sheet);
  EXPECT_LE(SystemOf<Graphics>().Counts().Calls, 60);
}

INSTANTIATE_TEST_SUITE_P(All, Environments,
                         testing::Values("Green_Environment_001", "Blue_Environment_001", "Purple_Environment_001",
                                         "Yellow_Environment_001", "Yellow_Environment_002", "Yellow_Environment_003"),
                         [](const auto& info) { return info.param; });

// The fixture also serves parameterized tests, but GetParam() has no value under TEST_F, so
// nothing called from here may use it.
TEST_F(Environments, ShowEveryCombatantApartAndAboveTheCards) {
  const auto points = SetUpStage();
  for (const glm::ivec2 shape : Shapes) {
    window.Resize(shape);
    std::vector<float> columns;
    float unit = 0;
    for (const auto& point : points) {
      const Vec3 feet = Camera::Main()->WorldToScreen(point->Position());
      // Pixels per world unit at this point's depth, of which the largest is kept: if 12 units
      // fill a height of 720, a unit is 60 pixels and neighbours must stand more than 84 apart.
      unit = std::max(unit, shape.y / Camera::Main()->ViewSizeAt(feet.z).y);
      EXPECT_EQ(feet.x < shape.x / 2.0f, point->Name().starts_with("Player"));
      EXPECT_GT(feet.y, shape.y * 0.3f);
      EXPECT_LT(Camera::Main()->WorldToScreen(point->Position() + AxisUp * 4.5f).y, shape.y * 0.92f);
      columns.push_back(feet.x);
    }
    // The picture's two edges join the columns, so the outermost combatants need the same gap to
    // the border as to each other. Sorting makes it enough to compare neighbours.
    columns.insert(columns.end(), {0, static_cast<float>(shape.x)});
    std::ranges::sort(columns);
    for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_GT(columns[i] - columns[i - 1], 1.4f * unit);
  }
}

/// Where the camera stands, relative to the battle's own place, and how it turns from it.
struct SceneryView {
  std::string Scene;
  std::string Name;
  Vec3 Offset;
  Vec3 Turn;
};
void PrintTo(const SceneryView& view, std::ostream* out) { *out << view.Scene << " " << view.Name; }

class SceneryViews : public EngineTest, public testing::WithParamInterface<SceneryView> {
 protected:
  // Offset and Turn are added to the rig's own pose, so a view with both at zero shows what the
  // battle shows. Tests call this first, as it also loads the scene.
  void Stand() {
    const SceneryView& view = GetParam();
    OpenBundle(ToLower(view.Scene));
    SystemOf<World>().LoadScene(view.Scene);
    Step();
    const auto rig = Instantiate(LoadTemplate("Combat/StageLayout"))->Find("CameraRig");
    rig->SetLocalPosition(rig->LocalPosition() + view.Offset);
    rig->SetLocalEuler(rig->LocalEuler() + view.Turn);
  }

  Window window{{.IsOffscreen = true}};
};

// "Landscape" hands the driver what is alike at a triangle's corners and the fog's share in other ways than the
// plain "Scenery": where the weather does nothing, both must give the same picture but for rounding.
TEST_P(SceneryViews, ComeOutFromTheLandscapeAsFromThePlainSceneryWhereTheWeatherIsStill) {
  Stand();
  std::vector<Renderer*> landscape;
  for (Renderer* renderer : Renderer::All()) {
    if (!dynamic_cast<MeshRenderer*>(renderer)) continue;
    if (renderer->SharedMaterials().at(0)->GetShader()->ShaderName() != "Landscape") continue;
    for (const char* still : {"_Multiply", "_Sway"}) renderer->Overrides().SetFloat(still, 0);
    renderer->Overrides().SetVector("_Sunlight", Vec4(0));
    landscape.push_back(renderer);
  }
  // With no such renderer, nothing would be exchanged below and the test would pass without having
  // compared the two shaders.
  ASSERT_FALSE(landscape.empty());
  const Bitmap drawn = SystemOf<Graphics>().Screenshot();
  for (Renderer* renderer : landscape) {
    auto materials = renderer->SharedMaterials();
    materials.at(0) = LoadAsset<Material>("Materials/Scenery");
    renderer->SetSharedMaterials(materials);
  }
  const Bitmap plain = SystemOf<Graphics>().Screenshot();

  ASSERT_EQ(drawn.Pixels.size(), plain.Pixels.size());
  int farthest = 0;
  for (std::size_t i = 0; i < drawn.Pixels.size(); ++i) {
    const Pixel a = drawn.Pixels[i], b = plain.Pixels[i];
    // Keeps the greatest difference in a single channel, not a sum: (100, 50, 20) against (101,
    // 48, 20) yields 2 and would break the limit of 1.
    farthest = std::max({farthest, std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
  }
  EXPECT_LE(farthest, 1);
}

// The ground's layers, the clouds and the flowers glow and have no outline, so the outlines' program draws them.
TEST_P(SceneryViews, ComeOutFromTheProgramThatSkipsTheLightAsFromTheWholeOnePixelForPixel) {
  Stand();
  const Bitmap drawn = SystemOf<Graphics>().Screenshot();
  int unlit = 0;
  for (Renderer* renderer : Renderer::All()) {
    auto* solid = dynamic_cast<MeshRenderer*>(renderer);
    if (!solid || !solid->SharedMesh() || solid->SharedMesh()->Contents().Unlit.empty()) continue;
    // The contents are copied into a new mesh, so the original, which other renderers may share,
    // keeps its Unlit part. Clearing that part is what changes the program used for the second
    // picture.
    MeshData whole = solid->SharedMesh()->Contents();
    whole.Unlit.clear();
    solid->SetSharedMesh(std::make_shared<Mesh>(std::move(whole)));
    ++unlit;
  }
  ASSERT_GT(unlit, 0);
  const Bitmap plain = SystemOf<Graphics>().Screenshot();

  const auto [own, whole] = std::ranges::mismatch(drawn.Pixels, plain.Pixels);
  if (own != drawn.Pixels.end()) {
    ADD_FAILURE() << fmt::format("first at pixel {}: {} {} {} against {} {} {}", own - drawn.Pixels.begin(), own->R,
                                 own->G, own->B, whole->R, whole->G, whole->B);
  }
}

// Test names join the scene's text up to its first underscore with the view's name, as in
// BlueCloseUp; the colour keeps the two views called Battle apart.
INSTANTIATE_TEST_SUITE_P(
    Environments, SceneryViews,
    testing::Values(SceneryView{"Blue_Environment_001", "Battle", {}, {}},
                    SceneryView{"Blue_Environment_001", "CloseUp", {15, -4.6f, 3}, {-10, 25, 0}},
                    SceneryView{"Blue_Environment_001", "FromAbove", {-8, 9, -5}, {20, 15, 0}},
                    SceneryView{"Green_Environment_001", "Battle", {}, {}},
                    SceneryView{"Green_Environment_001", "LowAcross", {12, -5.8f, -9}, {-16, -40, 0}}),
    [](const auto& info) { return info.param.Scene.substr(0, info.param.Scene.find('_')) + info.param.Name; });

// Each chapter of the campaign has a stage of its own: one kept after its battle would stay for good.
TEST_F(Environments, LetWhatTheirBundlesHeldGoWithTheBattle) {
  EditorAssetBundlesPathProvider paths({{.RootPath = Engine::DefaultContentFolder() / "server" / "assets"}});
  EngineAssetBundleFactory factory;
  EnvironmentLoader loader(paths, factory);
  const auto loading = loader.LoadAsync("Purple_Environment_001");
  // The limit of 30 frames turns a load that never completes into a failed assertion instead of an
  // endless loop.
  for (int frame = 0; frame < 30 && !loading.IsCompleted(); ++frame) {
    WaitForWorkers();
    Step();
  }
  ASSERT_TRUE(loading.IsCompleted());
  // Weak pointers watch the meshes without keeping them alive; shared ones would defeat the check
  // at the end.
  std::vector<std::weak_ptr<Mesh>> meshes;
  for (const auto& root : SystemOf<World>().FindScene("Purple_Environment_001")->Roots()) {
    root->Walk(Among::All, [&](SceneObject& object) {
      const auto renderer = object.FindComponent<MeshRenderer>();
      if (renderer && renderer->SharedMesh()) meshes.push_back(renderer->SharedMesh());
      return true;
    });
  }
  // all_of is true for an empty list, so that case has to be ruled out first.
  ASSERT_FALSE(meshes.empty());

  SystemOf<World>().UnloadScene("Purple_Environment_001");
  loader.Release();
  Step();
  EXPECT_TRUE(std::ranges::all_of(meshes, [](const auto& mesh) { return mesh.expired(); }));
  EXPECT_FALSE(SystemOf<Assets>().IsOpen("purple_environment_001"));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Core::Combats
