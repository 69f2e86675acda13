#include "devtools/preview/backgrounds.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

using Preview = EngineTest;

TEST_F(Preview, TheBackgroundFollowsItsSettingsAndIsBlackWithoutAPicture) {
  SystemOf<Assets>().AddBuiltIn({{"Preview.json", R"({
    "BackgroundSettings": { "BackImage": "Back", "FrontImage": "Front", "Settings": {
      "BackTex": { "Texture": { "Gradient": ["#f00", "#ff0"] }, "Offset": [0.25, 0.5], "Tiling": [2, 3] } } },
    "Children": { "Back": { "TextureImage": {} }, "Front": { "TextureImage": {} } } })"}});
  const auto background = Instantiate(LoadTemplate<BackgroundSettings>("Preview"));
  const auto back = background->BackImage->GetComponent<TextureImage>();
  const auto front = background->FrontImage->GetComponent<TextureImage>();
  Step();
  EXPECT_EQ(back->GetTexture(), background->Settings->BackTex.Texture);
  EXPECT_EQ(back->Uv(), (Rect{{0.25f, 0.5f}, {2, 3}}));
  EXPECT_EQ(front->GetTexture()->Pixels().Pixels.at(0), (Pixel{0, 0, 0, 255}));

  background->Settings->FrontTex.Offset.x = 1;
  Step();
  EXPECT_EQ(front->Uv().Min.x, 1);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game::DevTools
