#pragma once

#include <string>
#include <vector>

#include "commons/event.h"
#include "screens/labyrinth/labyrinth_loader.h"

namespace Zendra::Vantorra {
struct Dungeon;
}

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game {
class IInjectionContainerAdapter;
class IIslandService;
class IUiService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// The 3D maps behind the main screen: the main one with a pin for each island, and one for each island with a pin for
/// each dungeon. A map goes with the scene "Main".
class ILabyrinthService {
 public:
  static constexpr const char* MainLabyrinthId = "Main_Labyrinth";
  static constexpr const char* MainLabyrinthPins = "MainPins";

  virtual ~ILabyrinthService() = default;

  /// Replaces the map, and has the new one's camera draw the interface.
  virtual Task<Ref<Scene>> LoadSceneAsync(std::string assetId) = 0;
  Task<Ref<Scene>> LoadMainSceneAsync() { return LoadSceneAsync(MainLabyrinthId); }
  virtual Task<Ref<LabyrinthNodesConfiguration>> LoadLabyrinthNodesAsync(std::string assetId) = 0;
  Task<Ref<LabyrinthNodesConfiguration>> LoadMainLabyrinthNodesAsync() {
    return LoadLabyrinthNodesAsync(MainLabyrinthPins);
  }
  virtual void SetupDungeonNodes(const std::vector<Dungeon>& dungeons, Ref<LabyrinthNodesConfiguration> nodes,
                                 Ref<Scene> scene) = 0;
  virtual void SetupIslandNodes(Ref<LabyrinthNodesConfiguration> nodes, Ref<Scene> scene) = 0;

  /// These two do nothing while a load runs.
  virtual Task<> LoadAndSetupMainScene() = 0;
  virtual Task<> Leave() = 0;

  /// A load counts as running for as long as this is kept.
  [[nodiscard]] virtual Subscription BeginLoad() = 0;
  virtual bool IsLoading() const = 0;
  /// Any map is shown; the main one is.
  virtual bool HasMap() const = 0;
  virtual bool IsOnLabyrinth() const = 0;

  /// The resource id of a hero token contains one of these.
  static std::vector<std::string> LootTableItemFilter() { return {"token_"}; }

  /// A map has been loaded or left.
  Event<> OnLabyrinthSceneChangeEvent;
};

struct LabyrinthModel {
  Ref<Scene> CurrentScene;
  Ref<LabyrinthNodesConfiguration> CurrentNodes;
};

class LabyrinthService final : public ILabyrinthService {
 public:
  static constexpr const char* NodeIslandTemplatePath = "Labyrinth/NodeIslandTemplate";
  static constexpr const char* NodeDungeonTemplatePath = "Labyrinth/NodeDungeonTemplate";

  LabyrinthService(ILabyrinthLoader& loader, IInjectionContainerAdapter& injectionContainerAdapter,
                   IIslandService& islandService, IUiService& uiService);

  Task<Ref<Scene>> LoadSceneAsync(std::string assetId) override;
  Task<Ref<LabyrinthNodesConfiguration>> LoadLabyrinthNodesAsync(std::string assetId) override;
  void SetupDungeonNodes(const std::vector<Dungeon>& dungeons, Ref<LabyrinthNodesConfiguration> nodes,
                         Ref<Scene> scene) override;
  void SetupIslandNodes(Ref<LabyrinthNodesConfiguration> nodes, Ref<Scene> scene) override;
  Task<> LoadAndSetupMainScene() override;
  Task<> Leave() override;

  Subscription BeginLoad() override;
  bool IsLoading() const override { return _runningLoads > 0; }
  bool HasMap() const override { return static_cast<bool>(_model.CurrentScene); }
  bool IsOnLabyrinth() const override { return HasMap() && _model.CurrentScene->Name() == MainLabyrinthId; }

 private:
  void GiveUpMap();
  void UseCameraOf(const Scene& scene);
  void ReplaceNodes(Ref<LabyrinthNodesConfiguration> nodes, Ref<Scene> scene);
  template <class View>
  Ref<View> CreatePin(const std::string& templatePath, const std::string& id, Vec3 position);

  ILabyrinthLoader& _loader;
  IInjectionContainerAdapter& _injectionContainerAdapter;
  IIslandService& _islandService;
  IUiService& _uiService;
  LabyrinthModel _model;
  int _runningLoads = 0;
};

struct LabyrinthInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game::Screens
