#include <algorithm>
#include <set>

#include "combat_scene/environment/environment_settings.h"
#include "commons/text.h"
#include "platform/assets/assets.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/window.h"
#include "platform/scene/world.h"
#include "tests/support/engine_test.h"
#include "tests/support/screenshots.h"

namespace Zendra::Vantorra::Game::Core::Combats {
namespace {

constexpr std::array Shapes{glm::ivec2(1280, 720), glm::ivec2(960, 720), glm::ivec2(1680, 720)};

class Environments : public EngineTest, public testing::WithParamInterface<std::string> {
 protected:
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
  SystemOf<Assets>().OpenBundle(bundle, Engine::DefaultContentFolder() / "server" / "assets" / bundle);
  SystemOf<World>().LoadScene(GetParam());
  Step();
  ASSERT_TRUE(SystemOf<World>().FindFirst<EnvironmentSettings>()->Rooms().at(0)->RoomTransform);
  EXPECT_TRUE(Camera::All().empty());
  const auto points = SetUpStage();

  Bitmap sheet(Shapes[0].x + Shapes[1].x, 2 * Shapes[0].y, {0, 0, 0, 255});
  const std::array corners{glm::ivec2(0), glm::ivec2(Shapes[0].x, 0), glm::ivec2(0, Shapes[0].y)};
  for (std::size_t i = 0; i < Shapes.size(); ++i) {
    window.Resize(Shapes[i]);
    const Bitmap picture = SystemOf<Graphics>().Screenshot();
    sheet.Paste(picture, corners[i].x, corners[i].y);

    std::set<int> colors;
    for (const Pixel pixel : picture.Pixels) colors.insert(pixel.R / 16 << 8 | pixel.G / 16 << 4 | pixel.B / 16);
    EXPECT_GT(colors.size(), 80u);
  }
  SaveScreenshot(bundle, sheet);
  EXPECT_LE(SystemOf<Graphics>().Counts().Calls, 6);
  EXPECT_LE(SystemOf<Graphics>().Counts().Triangles, 32'000u);
}

INSTANTIATE_TEST_SUITE_P(All, Environments,
                         testing::Values("Green_Environment_001", "Blue_Environment_001", "Purple_Environment_001",
                                         "Yellow_Environment_001", "Yellow_Environment_002", "Yellow_Environment_003"),
                         [](const auto& info) { return info.param; });

TEST_F(Environments, ShowEveryCombatantApartAndAboveTheCards) {
  const auto points = SetUpStage();
  for (const glm::ivec2 shape : Shapes) {
    window.Resize(shape);
    std::vector<float> columns;
    float unit = 0;
    for (const auto& point : points) {
      const Vec3 feet = Camera::Main()->WorldToScreen(point->Position());
      unit = std::max(unit, shape.y / Camera::Main()->ViewSizeAt(feet.z).y);
      EXPECT_EQ(feet.x < shape.x / 2, point->Name().starts_with("Player"));
      EXPECT_GT(feet.y, shape.y * 0.3f);
      EXPECT_LT(Camera::Main()->WorldToScreen(point->Position() + AxisUp * 4.5f).y, shape.y * 0.92f);
      columns.push_back(feet.x);
    }
    columns.insert(columns.end(), {0, static_cast<float>(shape.x)});
    std::ranges::sort(columns);
    for (std::size_t i = 1; i < columns.size(); ++i) EXPECT_GT(columns[i] - columns[i - 1], 1.4f * unit);
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game::Core::Combats
