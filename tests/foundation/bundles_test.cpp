/*
 * Tests opening, counting and closing of asset bundles, and the loaders that take pictures, views
 * and card poses out of them. The fixture writes real zip archives into a temporary folder and is
 * itself the path provider through which the bundle loader finds them. The service sits on that
 * loader and is also registered in the service locator, for loaders that are not handed one.
 * Asynchronous loads need Await, which alternates between the workers and the main thread until
 * the task is done.
 */
#include <gmock/gmock.h>
#include <zip.h>
#include <map>

#include "commons/system/files.h"
#include "foundation/assets/asset_bundle_loader.h"
#include "foundation/assets/asset_bundle_service.h"
#include "foundation/core/adapters.h"
#include "foundation/core/log.h"
#include "foundation/core/service_locator.h"
#include "foundation/loaders/ability_icons_loader.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/loaders/character_card_loader.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "foundation/loaders/view_loaders.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/texture.h"
#include "platform/tasks/workers.h"
#include "platform/ui/sprite.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Counts every preparation, whichever interface asks for it, so a value of 1 shows that a loaded
// copy was prepared exactly once.
struct TestFigure final : Component, ILoadedView, ICardPose {
  void Initialize() override { ++Preparations; }
  void Templateify() override { ++Preparations; }

  int Preparations = 0;

  BOOST_DESCRIBE_CLASS(TestFigure, (Component), (), (), ())
};
// Registered by name, so that the bundles' JSON can ask for a "TestFigure" component.
REGISTER_TYPE(TestFigure);

class Bundles : public EngineTest, IAssetPathProvider {
 protected:
  Bundles() {
    // The manifest has a cycle, a to b to c and back to a, and a plain chain from d to e.
    Publish("mainmanifest", {{"BundleManifest.json", R"({"Type": "BundleManifest",
        "Dependencies": {"a": ["b"], "b": ["c"], "c": ["a"], "d": ["e"]}})"}});
    for (const auto* name : {"a", "b", "c", "d", "e"}) Publish(name, {{"Thing.json", "{}"}});
    ServiceLocator<IAssetBundleService>::SetService(&service);
  }

  void Publish(const std::string& name, const std::map<std::string, std::string>& files) {
    // Truncating lets a test publish the same name again with other contents.
    auto* archive = zip_open((folder.Path() / name).c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [path, bytes] : files) {
      // libzip does not copy the buffer and reads it only when the archive is closed, so the files
      // must stay alive until zip_close.
      zip_file_add(archive, path.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
  }

  template <class T>
  T Await(Task<T> task) {
    // The limit of 30 frames keeps a load that never completes from hanging the test.
    for (int frame = 0; frame < 30 && !task.IsCompleted(); ++frame) {
      WaitForWorkers();
      Step();
    }
    // A failed task throws its exception here, which the tests for failures rely on.
    return task.Result();
  }

  static std::vector<std::string> Open() {
    auto names = SystemOf<Assets>().OpenBundles();
    std::erase(names, "");
    return names;
  }

  std::optional<std::string> GetPath(const std::string& assetId) const override {
    // A provider is made for each call, so bundles that a test publishes or moves later are seen
    // as they are now.
    return EditorAssetBundlesPathProvider({{.RootPath = folder.Path()}}).GetPath(assetId);
  }
  std::vector<std::string> GetAllPaths() const override { return {}; }

  TemporaryFolder folder;
  // Each member is built from those above it, so the order of declaration matters.
  EngineAssetBundleFactory factory;
  AssetBundleLoader loader{*this, factory, {"mainmanifest"}};
  AssetBundleService service{loader};
};

TEST_F(Bundles, AreCountedWithTheirDependenciesEvenInACycle) {
  service.LoadBundle("a", false);
  EXPECT_THAT(Open(), ElementsAre("a"));
  service.LoadBundle("a", true);
  service.UnloadBundle("a", true);
  // The count of a went from 1 to 2 and back to 1. Its dependencies stay open until its last use
  // ends.
  EXPECT_THAT(Open(), UnorderedElementsAre("a", "b", "c"));

  std::vector<std::string> lines;
  const auto listening = ListenToLog([&](const LogEntry& entry) { lines.push_back(entry.Text); });
  // Prints nothing at the level in force, so the four lines expected below come from the second
  // call alone.
  service.PrintReferences();
  Log::Instance().SetLogLevel(LogLevel::Info);
  service.PrintReferences();
  // The log is shared by the whole process, so the level is put back for later tests.
  Log::Instance().SetLogLevel(LogLevel::Error);
  EXPECT_THAT(lines, ElementsAre(testing::_, "Bundle: a => 1", "Bundle: b => 1", "Bundle: c => 1"));

  // This ends the last use of a, and b and c close with it although c depends on a again.
  service.UnloadBundle("a", true);
  EXPECT_THAT(Open(), IsEmpty());
}

TEST_F(Bundles, AnUncountedOneClosesAlone) {
  loader.LoadBundle("e", false, false);
  loader.LoadBundle("d", true, true);
  loader.UnloadBundle("d", true);

  // The manifest makes e a dependency of d, but e was also opened by itself and must outlive d.
  EXPECT_THAT(Open(), ElementsAre("e"));
}

TEST_F(Bundles, OneThatWasClosedDirectlyIsReopened) {
  // Closes the bundle without telling the service, which must notice this on the next request
  // instead of using the closed one.
  service.LoadBundle("e", false)->Unload(true);

  EXPECT_TRUE(service.GetAssetFromBundle<SceneObject>("e", "Thing", false));
}

TEST_F(Bundles, SimultaneousOpeningsShareOneBundle) {
  const auto first = loader.LoadBundleAsync("a", true, false);
  const auto second = loader.LoadBundleAsync("a", true, false);
  const auto other = loader.LoadBundleAsync("d", true, false);

  // Both openings of a began before either had finished, and must end with the same bundle. The
  // cycle must not make an opening wait for itself, or Await would run out of frames.
  EXPECT_EQ(Await(first), Await(second));
  EXPECT_TRUE(Await(other));
  EXPECT_THAT(Open(), UnorderedElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(Bundles, FailuresLeaveNothingBehindSoARetrySucceedsAtOnce) {
  // Nothing is published under this name yet, so there is no path to open.
  EXPECT_THROW(Await(service.LoadBundleAsync("late", false)), ArgumentNullException);
  WriteFileAtomically(folder.Path() / "late", "not an archive");
  EXPECT_FALSE(Await(service.GetAssetFromBundleAsync<SceneObject>("late", "Thing", false)));
  EXPECT_FALSE(service.GetAssetFromBundle<SceneObject>("late", "Thing", false));
  // An unreadable archive gives no asset and one error for each attempt, rather than an exception.
  EXPECT_EQ(TakeErrors().size(), 2u);

  Publish("late", {{"Thing.json", "{}"}});
  // The bundle itself is good now, but without the manifest loading still throws, even when no
  // dependencies are asked for.
  std::filesystem::rename(folder.Path() / "mainmanifest", folder.Path() / "away");
  EXPECT_THROW(service.LoadBundle("late", false), ArgumentNullException);
  std::filesystem::rename(folder.Path() / "away", folder.Path() / "mainmanifest");
  EXPECT_TRUE(Await(service.GetAssetFromBundleAsync<SceneObject>("late", "Thing", false)));
}

TEST_F(Bundles, MissingPicturesGiveNoneOrThePlaceholder) {
  Publish("hero2d", {{"Icon.png", Bitmap(2, 2).ToPng()},
                     {"AbilityIcons.json", R"({"Type": "AbilityIconsCollection", "Actives": ["Icon", null]})"}});
  // Three abilities meet a collection of two entries, and the odd capitals show that bundle names
  // are made in lower case.
  const Character hero{.AssetId = "HeRo", .ActiveAbilityIds = std::vector<Guid>(3)};
  AbilityIconsLoader abilities(service);
  const Pixel magenta{255, 0, 255, 255};

  const auto icons = Await(abilities.LoadAbilityIconsAsync(hero, AbilityType::Active));
  ASSERT_EQ(icons.size(), 3u);
  EXPECT_EQ(icons[0]->Size(), Vec2(2));
  // An entry that is null gives no icon, while the third ability, past the end of the list, gets
  // the magenta placeholder.
  EXPECT_FALSE(icons[1]);
  EXPECT_EQ(icons[2]->GetTexture()->Pixels().At(0, 0), magenta);
  EXPECT_THAT(abilities.LoadLandingAbilityIcon(hero), IsEmpty());
  EXPECT_THROW(abilities.LoadAbilityIcons(hero, AbilityType::Special), ArgumentOutOfRangeException);

  EXPECT_EQ(CharacterIconLoader(service).Load("Hero")->Width(), 2);
  EXPECT_FALSE(CharacterAvatarIconLoader(service).Load("Hero"));
  EXPECT_EQ(LandingAbilityTextureLoader().LoadPortraitTexture("Hero")->Pixels().At(0, 0), magenta);
  // A missing picture in an existing bundle gives the placeholder, but a missing bundle throws.
  EXPECT_THROW(LandingAbilityTextureLoader().LoadPortraitTexture("Unpublished"), ArgumentException);
}

TEST_F(Bundles, ViewsAndCardPosesArePreparedCopies) {
  const std::string figure = R"({"TestFigure": {}})";
  Publish("hero3d", {{"ID_Character_Visual.json", figure}, {"Card3.json", figure}});
  Publish("hero_merchant", {{"ID_Character_Visual.json", figure}});
  Publish("id_hero_gacha", {{"GachaTome.json", figure}});
  ObjectInstantiateWrapper instantiator;
  CharacterCardLoader cards(service, instantiator);
  GachaViewLoader gachas;
  const auto parent = SceneObject::Create("Parent");

  EXPECT_EQ(CharacterViewLoader().Load<TestFigure>("Hero", parent)->Owner().Parent(), parent);
  EXPECT_EQ(MerchantViewLoader().Load<TestFigure>("Hero")->Preparations, 1);
  EXPECT_EQ(Await(cards.LoadAsync<TestFigure>("Hero", 3))->Preparations, 1);
  EXPECT_FALSE(cards.Load<TestFigure>("Hero", 4));

  const auto orphan = gachas.LoadAsync<TestFigure>("Hero", parent);
  // The parent goes before the load has completed, so the load is cancelled instead of leaving a
  // view without its parent.
  parent->DestroyNow();
  EXPECT_THROW(Await(orphan), OperationCanceledException);
  EXPECT_EQ(Await(gachas.LoadAsync<TestFigure>("Hero"))->Preparations, 1);
}

TEST_F(Bundles, TheStudioShaderGoesOnlyIntoTheViewsOwnMaterial) {
  Publish("hero3d", {{"ID_Character_Visual.json", R"({"TestFigure": {}, "SkinnedMeshRenderer": {"Materials": [
      {"Shader": "Vantorra/Character Matcap"}]}})"}});
  const auto shaderOf = [](const Ref<TestFigure>& view) {
    return view->Owner().GetComponent<SkinnedMeshRenderer>()->SharedMaterial()->GetShader();
  };
  const auto settings = CharacterViewLoaderSettingsLoader().Load();

  EXPECT_EQ(shaderOf(HdrCharacterViewLoader(*settings).Load<TestFigure>("Hero")), settings->HdrShader);
  // Loaded second on purpose: had the HDR loader changed the bundle's shared material, this view
  // would show the HDR shader too.
  EXPECT_EQ(shaderOf(CharacterViewLoader().Load<TestFigure>("Hero")), settings->ShaderToReplaceWithHdr);
}

TEST_F(Bundles, IdsFromTheServerCannotLeaveTheirFolder) {
  SystemOf<Assets>().AddBuiltIn({{"Props/Crate.json", "{}"}});
  const std::vector<std::pair<std::function<bool(const std::string&)>, std::string>> loaders = {
      {[](const auto& id) { return GameResourcesIconLoader().Load(id) != nullptr; }, "gold"},
      {[](const auto& id) { return GameResourcesPropLoader().Load(id) != nullptr; }, "Crate"},
      {[](const auto& id) { return StatusEffectsIconLoader().Load(id) != nullptr; }, "Burn"},
  };
  for (const auto& [loads, valid] : loaders) {
    // A valid id must load first, or the refusals below could come from a loader that finds
    // nothing.
    EXPECT_TRUE(loads(valid)) << valid;
    for (const auto& id :
         std::vector<std::string>{"", "../Sprites/Spinner", "../../UI/Icons/gold", "Banner/../" + valid, "/" + valid,
                                  "a:" + valid, "..\\" + valid, "missing"}) {
      EXPECT_FALSE(loads(id)) << id;
    }
  }
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
