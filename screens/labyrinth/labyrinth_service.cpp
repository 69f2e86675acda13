/*
 * Keeps the one current map: its scene, the copy of its node places and, as children of that copy,
 * its pins. A change of map first gives up the old camera and model, then waits for the loader,
 * then hands the new scene's camera to the interface. Pins follow in a second step, once the
 * places have loaded too. A count of running loads spans these steps, and LoadAndSetupMainScene
 * and Leave turn away while it is above zero.
 */
#include "screens/labyrinth/labyrinth_service.h"

#include "foundation/assets/asset_bundle.h"
#include "foundation/assets/asset_path_provider.h"
#include "foundation/core/adapters.h"
#include "foundation/core/log.h"
#include "foundation/ui/ui_service.h"
#include "platform/container/container.h"
#include "platform/graphics/cameras/camera.h"
#include "rules/world/dungeon.h"
#include "screens/labyrinth/labyrinth_nodes.h"
#include "services/islands/island_service.h"

namespace Zendra::Vantorra::Game::Screens {

namespace {

// The search is case-sensitive and finds the part anywhere: "Isle_TEST_2" is left out,
// "Isle_test_2" is not.
bool IsOnMainMap(const Island& island) {
  const auto idHas = [&](const char* part) { return island.Id.find(part) != std::string::npos; };
  return island.Type == IslandType::Regular && !idHas("FTUE") && !idHas("TEST");
}

std::string NoNodeText(const std::string& id) { return "No node found for " + id + " in LabyrinthNodesConfiguration."; }

}  // namespace

LabyrinthService::LabyrinthService(ILabyrinthLoader& loader, IInjectionContainerAdapter& injectionContainerAdapter,
                                   IIslandService& islandService, IUiService& uiService)
    : _loader(loader),
      _injectionContainerAdapter(injectionContainerAdapter),
      _islandService(islandService),
      _uiService(uiService) {}

// Does not check IsLoading, since its callers may already hold a load of their own, as
// LoadAndSetupMainScene does.
Task<Ref<Scene>> LabyrinthService::LoadSceneAsync(std::string assetId) {
  // Declared before the announcement and therefore released after it, so listeners to the event
  // still find IsLoading true.
  const Subscription loading = BeginLoad();
  // Also after a failure, since the previous map is gone by then.
  const Subscription announcement([this] { OnLabyrinthSceneChangeEvent(); });
  // Clears the model before the wait: HasMap is false until the new scene has arrived, and stays
  // so if the load throws.
  GiveUpMap();
  _model.CurrentScene = co_await _loader.LoadSceneAsync(assetId);
  UseCameraOf(*_model.CurrentScene);
  co_return _model.CurrentScene;
}

Task<Ref<LabyrinthNodesConfiguration>> LabyrinthService::LoadLabyrinthNodesAsync(std::string assetId) {
  return _loader.LoadLabyrinthNodes(std::move(assetId));
}

Task<> LabyrinthService::LoadAndSetupMainScene() {
  // Must precede BeginLoad, which would make the answer true.
  if (IsLoading()) co_return;
  const Subscription loading = BeginLoad();
  const Ref<Scene> scene = co_await LoadMainSceneAsync();
  const Ref<LabyrinthNodesConfiguration> nodes = co_await LoadMainLabyrinthNodesAsync();
  if (scene) SetupIslandNodes(nodes, scene);
}

Task<> LabyrinthService::Leave() {
  if (IsLoading()) co_return;
  const Subscription loading = BeginLoad();
  GiveUpMap();
  co_await _loader.UnloadSceneAsync();
  // Raised once the scene is unloaded, with HasMap already false but the load still counted.
  OnLabyrinthSceneChangeEvent();
}

// A count and not a flag, because loads nest: LoadAndSetupMainScene makes it 1, LoadSceneAsync
// inside it 2, then it is 1 again while the nodes load and 0 at the end. The result refers to this
// service and must not outlive it.
Subscription LabyrinthService::BeginLoad() {
  ++_runningLoads;
  return Subscription([this] { --_runningLoads; });
}

void LabyrinthService::SetupIslandNodes(Ref<LabyrinthNodesConfiguration> nodes, Ref<Scene> scene) {
  ReplaceNodes(nodes, scene);
  for (const auto& island : _islandService.GetAll()) {
    if (!IsOnMainMap(island->Blueprint())) continue;
    const std::string& id = island->Id();
    if (const LabyrinthNode* node = _model.CurrentNodes->Find(id)) {
      CreatePin<LabyrinthIslandNodeView>(NodeIslandTemplatePath, id, node->Position->Position())->SetIsland(id);
    } else {
      // An island without a place gets no pin at all, unlike a dungeon.
      Log::Instance().Error(NoNodeText(id));
    }
  }
}

void LabyrinthService::SetupDungeonNodes(const std::vector<Dungeon>& dungeons, Ref<LabyrinthNodesConfiguration> nodes,
                                         Ref<Scene> scene) {
  ReplaceNodes(nodes, scene);
  int number = 0;
  for (const Dungeon& dungeon : dungeons) {
    const LabyrinthNode* node = _model.CurrentNodes->Find(dungeon.Id);
    if (!node) Log::Instance().Warning(NoNodeText(dungeon.Id));
    // A dungeon without a place still gets its pin, at the origin, and keeps its number.
    const auto pin = CreatePin<LabyrinthDungeonNodeView>(NodeDungeonTemplatePath, dungeon.Id,
                                                         node ? node->Position->Position() : Vec3(0));
    pin->SetCaption(std::to_string(++number));
    // Needs the pin awake, since the id goes to the presenter that the view makes in OnWake.
    pin->SetDungeon(dungeon.Id);
  }
}

// The interface must not be left with a camera that is about to be unloaded.
void LabyrinthService::GiveUpMap() {
  _uiService.OverrideUiCamera(nullptr);
  _model = {};
}

// Looks at the scene's roots only, not at their children, and takes the first camera. If there is
// none, the override stays null as GiveUpMap left it.
void LabyrinthService::UseCameraOf(const Scene& scene) {
  for (const auto& root : scene.Roots()) {
    const auto camera = root->GetComponent<Camera>();
    if (!camera) continue;
    // Taps reach the colliders that the main camera sees.
    root->SetTag("MainCamera");
    return _uiService.OverrideUiCamera(camera);
  }
  Log::Instance().Warning("No camera found in " + scene.Name() + " scene");
}

void LabyrinthService::ReplaceNodes(Ref<LabyrinthNodesConfiguration> nodes, Ref<Scene> scene) {
  // Matters when a map is set up twice without a load between, as GiveUpMap has otherwise emptied
  // this.
  if (_model.CurrentNodes) _model.CurrentNodes->Owner().Destroy();
  // The loaded nodes are a template, so a copy is placed and the asset stays as it is.
  _model.CurrentNodes = Instantiate(nodes);
  SceneObject& object = _model.CurrentNodes->Owner();
  // Ties the copy and the pins under it to the map's scene, so they go when it is unloaded.
  // GiveUpMap itself only drops the references.
  object.MoveToScene(*scene);
  // The copy must stand unmoved, unturned and unscaled before the callers read node positions from
  // it, or the pins would be shifted.
  object.SetPosition(Vec3(0));
  object.SetRotation(NoRotation);
  object.SetLocalScale(Vec3(1));
}

template <class View>
Ref<View> LabyrinthService::CreatePin(const std::string& templatePath, const std::string& id, Vec3 position) {
  // The parent is the current copy of the nodes, so ReplaceNodes has to run first.
  const auto pin = _injectionContainerAdapter.InstantiateTemplateResourceForComponent<View>(
      templatePath, &_model.CurrentNodes->Owner());
  SceneObject& object = pin->Owner();
  object.SetName("Pin_" + id);
  object.SetPosition(position);
  object.SetRotation(NoRotation);
  object.SetLocalScale(Vec3(1));
  return pin;
}

void LabyrinthInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<LabyrinthService, ILabyrinthLoader, IInjectionContainerAdapter, IIslandService, IUiService>()
      .As<ILabyrinthService>();
  // Each view needs a presenter of its own, as it holds one view and one target. The service is
  // single because the map and the load count are shared.
  container.PerRequest<LabyrinthIslandNodePresenter>();
  container.PerRequest<LabyrinthDungeonNodePresenter>();
  container.Single<LabyrinthLoader, IAssetPathProvider, IAssetBundleFactory>().As<ILabyrinthLoader>();
}

}  // namespace Zendra::Vantorra::Game::Screens
