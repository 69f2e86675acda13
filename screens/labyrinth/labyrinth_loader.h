#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {
class AssetBundleLoader;
class IAssetBundle;
class IAssetBundleFactory;
class IAssetPathProvider;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

struct LabyrinthNode {
  /// An island on the main map, a dungeon on an island's.
  std::string Id;
  Ref<SceneObject> Position;
};
BOOST_DESCRIBE_STRUCT(LabyrinthNode, (), (Id, Position))

/// Says where the pins of one map stand.
class LabyrinthNodesConfiguration final : public Component {
 public:
  /// Null when the map has no place for it.
  const LabyrinthNode* Find(const std::string& id) const;

 private:
  std::vector<LabyrinthNode> _nodes;

  BOOST_DESCRIBE_CLASS(LabyrinthNodesConfiguration, (Component), (), (), (_nodes))
};

/// Loads maps and the places of their pins, each from the bundle "id_<its id in lower case>".
class ILabyrinthLoader {
 public:
  virtual ~ILabyrinthLoader() = default;

  /// Adds the scene in the place of the map that was loaded before, and makes it the active one.
  virtual Task<Ref<Scene>> LoadSceneAsync(std::string assetId) = 0;
  /// Does nothing when the map has already gone with the scene that it was added to.
  virtual Task<> UnloadSceneAsync() = 0;
  /// A template.
  virtual Task<Ref<LabyrinthNodesConfiguration>> LoadLabyrinthNodes(std::string assetId) = 0;
};

class LabyrinthLoader final : public ILabyrinthLoader {
 public:
  static constexpr std::array BundleManifest = {"id_main_labyrinth", "id_green_island_001", "id_green_island_002",
                                                "id_green_island_003"};

  LabyrinthLoader(IAssetPathProvider& pathProvider, IAssetBundleFactory& bundleFactory);

  Task<Ref<Scene>> LoadSceneAsync(std::string assetId) override;
  Task<> UnloadSceneAsync() override;
  Task<Ref<LabyrinthNodesConfiguration>> LoadLabyrinthNodes(std::string assetId) override;

 private:
  Task<std::shared_ptr<IAssetBundle>> LoadBundleAsync(std::string assetId);

  std::shared_ptr<AssetBundleLoader> _assetBundleLoader;
  Ref<Scene> _currentScene;
};

}  // namespace Zendra::Vantorra::Game::Screens
