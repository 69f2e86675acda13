#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {

class IAssetBundleService;
class ObjectInstantiateWrapper;

/// The component on the root of a card's pose.
class ICardPose {
 public:
  virtual ~ICardPose() = default;
  /// Freezes the pose, so that copies of it can go on cards.
  virtual void Templateify() = 0;
};

/// Makes a prepared copy of the pose "Card" + number of a hero; none when there is no such pose. `T` is the caller's
/// name for the pose component, and the copy belongs to the caller.
class ICharacterCardLoader {
 public:
  virtual ~ICharacterCardLoader() = default;

  template <std::derived_from<ICardPose> T>
  Ref<T> Load(const std::string& assetBundleId, int cardNumber) {
    const auto pose = LoadObject(assetBundleId, cardNumber);
    return pose ? pose->GetComponent<T>() : nullptr;
  }

  template <std::derived_from<ICardPose> T>
  Task<Ref<T>> LoadAsync(std::string assetBundleId, int cardNumber) {
    const Ref<SceneObject> pose = co_await LoadObjectAsync(assetBundleId, cardNumber);
    co_return pose ? pose->GetComponent<T>() : nullptr;
  }

 protected:
  virtual Ref<SceneObject> LoadObject(const std::string& assetBundleId, int cardNumber) = 0;
  virtual Task<Ref<SceneObject>> LoadObjectAsync(std::string assetBundleId, int cardNumber) = 0;
};

class CharacterCardLoader final : public ICharacterCardLoader {
 public:
  CharacterCardLoader(IAssetBundleService& assetBundleService, ObjectInstantiateWrapper& instantiator)
      : _assetBundleService(assetBundleService), _instantiator(instantiator) {}

 private:
  Ref<SceneObject> LoadObject(const std::string& assetBundleId, int cardNumber) override;
  Task<Ref<SceneObject>> LoadObjectAsync(std::string assetBundleId, int cardNumber) override;
  Ref<SceneObject> Prepare(Ref<SceneObject> original);

  IAssetBundleService& _assetBundleService;
  ObjectInstantiateWrapper& _instantiator;
};

}  // namespace Zendra::Vantorra::Game
