/*
 * Lends out pooled studios by type and spreads them through the world so that they stand apart.
 * Get takes a studio from the pool and places it by the first free slot; Return frees the slot and
 * gives the studio back. The list of slots grows only when none is free.
 */
#include "screens/photo_studio/photo_studio_service.h"

#include <algorithm>

#include "commons/enums.h"
#include "commons/errors.h"
#include "commons/guards.h"
#include "foundation/pools/pool_service.h"
#include "platform/assets/register_type.h"
#include "platform/container/container.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(PhotoStudioServiceSettings);

PhotoStudioService::PhotoStudioService(const PhotoStudioServiceSettings& settings,
                                       ISceneObjectPoolService& sceneObjectPoolService)
    : _sceneObjectPoolService(sceneObjectPoolService),
      _settings(settings),
      _container(SceneObject::Create("PhotoStudios")) {
  _container->KeepAcrossScenes();
  // The type set on each original is the key that Get asks for, so a type without an original here
  // cannot be lent.
  for (const auto& original : settings.PhotoStudios) {
    _sceneObjectPoolService.AddPool(original, original->Type(), 0, &PhotoStudio::Initialize);
  }
}

Ref<PhotoStudio> PhotoStudioService::Get(PhotoStudioType type) {
  const auto studio = _sceneObjectPoolService.GetObject<PhotoStudio>(type, _container);
  // Thrown before a slot is taken, so a failed request leaves the list unchanged.
  if (!studio) throw InvalidOperationException(fmt::format("There is no photo studio of type {}.", EnumName(type)));

  // A null entry marks a free slot. With A, null, C the new studio gets slot 1 and stands one
  // offset from the start; with no gap, the search ends at the size and the list grows by one.
  const std::size_t slot = std::ranges::find(_photoStudios, Ref<PhotoStudio>()) - _photoStudios.begin();
  if (slot == _photoStudios.size()) _photoStudios.emplace_back();
  _photoStudios[slot] = studio;
  studio->Owner().SetPosition(_settings.PlacementStartPosition + _settings.PlacementOffset * static_cast<float>(slot));
  return studio;
}

void PhotoStudioService::Return(Ref<PhotoStudio> photoStudio) {
  if (!photoStudio) return;
  // The entry is nulled and not erased: erasing would shift the later slots, and a new studio
  // could land on one still in use.
  std::ranges::replace(_photoStudios, photoStudio, Ref<PhotoStudio>());
  photoStudio->ReturnToPool();
}

void PhotoStudioInstaller::InstallBindings(InjectionContainer& container) {
  // Missing settings fail here, when they are loaded, and not later inside the service.
  container.Single<PhotoStudioServiceSettings>(
      [](InjectionContainer&) { return VerifyNotNull(PhotoStudioServiceSettingsLoader().Load(), "settings"); });
  // The types after the service match its constructor's parameters in order, so change both
  // together.
  container.Single<PhotoStudioService, PhotoStudioServiceSettings, ISceneObjectPoolService>();
}

}  // namespace Zendra::Vantorra::Game
