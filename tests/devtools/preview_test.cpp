/*
 * Instantiates developer preview components from JSON templates and checks what they read from it
 * and what they show. Each preview test first registers its JSON with the Assets system, because
 * LoadTemplate then finds it under the name "Preview". The last test needs no template: it
 * assembles an object pool by hand and counts how often the sample is pulled and returned.
 */
#include "devtools/fixtures/sample_components.h"
#include "devtools/preview/backgrounds.h"
#include "devtools/preview/recolor.h"
#include "foundation/pools/scene_object_pool.h"
#include "platform/assets/assets.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game::DevTools {

namespace {

using Preview = EngineTest;

TEST_F(Preview, TheBackgroundFollowsItsSettingsAndIsBlackWithoutAPicture) {
  // `FrontTex` is left out on purpose of the check below: without a picture the front image has to
  // be opaque black.
  SystemOf<Assets>().AddBuiltIn({{"Preview.json", R"({
    "BackgroundSettings": { "BackImage": "Back", "FrontImage": "Front", "Settings": {
      "BackTex": { "Texture": { "Gradient": ["#f00", "#ff0"] }, "Offset": [0.25, 0.5], "Tiling": [2, 3] } } },
    "Children": { "Back": { "TextureImage": {} }, "Front": { "TextureImage": {} } } })"}});
  const auto background = Instantiate(LoadTemplate<BackgroundSettings>("Preview"));
  const auto back = background->BackImage->GetComponent<TextureImage>();
  const auto front = background->FrontImage->GetComponent<TextureImage>();
  Step();
  EXPECT_EQ(back->GetTexture(), background->Settings->BackTex.Texture);
  // The offset becomes the first pair of the rectangle and the tiling the second.
  EXPECT_EQ(back->Uv(), (Rect{{0.25f, 0.5f}, {2, 3}}));
  EXPECT_EQ(front->GetTexture()->Pixels().Pixels.at(0), (Pixel{0, 0, 0, 255}));

  // Changed on the live component, without loading the template again, so the next frame has to
  // pick it up.
  background->Settings->FrontTex.Offset.x = 1;
  Step();
  EXPECT_EQ(front->Uv().Min.x, 1);
}

TEST_F(Preview, ItsToolsCarryWhatIsAuthoredForThem) {
  SystemOf<Assets>().AddBuiltIn({{"Stage.json", R"({ "Scale": 2 })"}, {"Preview.json", R"({
    "CustomTemplateEnvironmentLoader": { "Template": "@Stage" },
    "RecolorPreview": { "PreviewColor": "Purple", "GradientSettings": { "Purple": { "Second": ["#000", "#f00"] } } } })"}});
  const auto preview = Instantiate(LoadTemplate<Recolor::CharacterColor>("Preview"));
  EXPECT_EQ(preview->PreviewColor, CharacterColor::Purple);
  // Position 1 is the far end of the gradient from #000 to #f00, hence pure red.
  EXPECT_EQ(preview->GradientSettings->Purple.Second.Evaluate(1), (Color{1, 0, 0, 1}));
  // "@Stage" leads to the other registered file, whose single scale of 2 is expected on all three
  // axes.
  EXPECT_EQ(preview->Owner().GetComponent<CustomTemplateEnvironmentLoader>()->Template()->LocalScale(), Vec3(2));
}

using Samples = EngineTest;

TEST_F(Samples, ThePoolableOneCountsItsComingsAndGoings) {
  // These locals are declared before the pool that is given them, so they are destroyed after it.
  InjectionContainerAdapter injector;
  SceneObjectDestroyer destroyer;
  const auto container = SceneObject::Create("Idle")->AddComponent<SceneObjectPoolContainer>();
  const auto pool = PoolableSceneObjectPoolFactory<PoolableSampleComponent>(injector, *container, destroyer)
                        .Create(SceneObject::Create("Sample")->AddComponent<PoolableSampleComponent>());
  const auto sample = pool->GetItem(nullptr);
  pool->ReturnItem(sample);
  // The returned object must be handed out again; only then do two pulls and one return add up on
  // the same instance.
  EXPECT_EQ(pool->GetItem(nullptr), sample);
  EXPECT_EQ(sample->OnPulledFromPoolCount(), 2);
  EXPECT_EQ(sample->OnReturnedToPoolCount(), 1);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game::DevTools
