#pragma once

#include <vector>

#include "foundation/assets/resource_loader.h"
#include "foundation/namespaces.h"
#include "screens/photo_studio/photo_studio.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game {

class ISceneObjectPoolService;

class PhotoStudioServiceSettings final : public Asset {
 public:
  Vec3 PlacementStartPosition{0, 0, -10000};
  Vec3 PlacementOffset{250, 0, 0};
  /// Templates; the first of each type counts.
  std::vector<Ref<PhotoStudio>> PhotoStudios;

  BOOST_DESCRIBE_CLASS(PhotoStudioServiceSettings, (Asset), (PlacementStartPosition, PlacementOffset, PhotoStudios), (),
                       ())
};

class PhotoStudioServiceSettingsLoader final : public ResourceLoader<PhotoStudioServiceSettings> {
 public:
  PhotoStudioServiceSettingsLoader() : ResourceLoader("Settings/PhotoStudioServiceSettings") {}
};

/// Lends out pooled studios, each at a place of its own so that no camera sees another studio's models.
class PhotoStudioService {
 public:
  PhotoStudioService(const PhotoStudioServiceSettings& settings, ISceneObjectPoolService& sceneObjectPoolService);

  /// An invalid-operation error when the settings have no studio of that type.
  Ref<PhotoStudio> Get(PhotoStudioType type);
  /// Destroys its models. None is ignored.
  void Return(Ref<PhotoStudio> photoStudio);

 private:
  ISceneObjectPoolService& _sceneObjectPoolService;
  const PhotoStudioServiceSettings& _settings;
  /// By slot; none where a slot is free.
  std::vector<Ref<PhotoStudio>> _photoStudios;
  Ref<SceneObject> _container;
};

struct PhotoStudioInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game
