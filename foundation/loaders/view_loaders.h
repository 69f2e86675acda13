#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/assets/resource_loader.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {
class Shader;
}

namespace Zendra::Vantorra::Game {

class IAssetBundleService;

/// The component on the root of a character's or a gacha's model, which its loader prepares.
class ILoadedView {
 public:
  virtual ~ILoadedView() = default;
  virtual void Initialize() = 0;
};

/// Makes prepared instances of one template of an asset id's bundle: `loader.Load<CharacterView>("Dorvik", parent)`.
/// The instance belongs to the caller. A missing template is an error.
class AssetBundleAssetLoader : public std::enable_shared_from_this<AssetBundleAssetLoader> {
 public:
  virtual ~AssetBundleAssetLoader() = default;

  template <std::derived_from<Component> T>
  Ref<T> Load(const std::string& assetBundleId, Ref<SceneObject> parent = nullptr, bool worldPositionStays = false) {
    return LoadObject(assetBundleId, std::move(parent), worldPositionStays)->GetComponent<T>();
  }

  /// Cancelled when the parent is destroyed meanwhile. The loader must be shared, or outlive the task.
  template <std::derived_from<Component> T>
  Task<Ref<T>> LoadAsync(std::string assetBundleId, Ref<SceneObject> parent = nullptr,
                         bool worldPositionStays = false) {
    const Ref<SceneObject> instance = co_await LoadObjectAsync(assetBundleId, parent, worldPositionStays);
    if (!instance) throw OperationCanceledException();
    co_return instance->GetComponent<T>();
  }

 protected:
  explicit AssetBundleAssetLoader(std::string assetId);

  /// The name of the bundle of an asset id.
  virtual std::string ValidateAssetBundleId(const std::string& assetBundleId) const = 0;
  virtual void InitializeInstance(SceneObject& instance) const;

 private:
  Ref<SceneObject> LoadObject(const std::string& assetBundleId, Ref<SceneObject> parent, bool worldPositionStays);
  Task<Ref<SceneObject>> LoadObjectAsync(std::string assetBundleId, Ref<SceneObject> parent, bool worldPositionStays);
  Ref<SceneObject> Prepare(Ref<SceneObject> original, Ref<SceneObject> parent, bool worldPositionStays) const;

  std::string _assetId;
  IAssetBundleService& _assetBundleService;
};

class CharacterViewLoaderSettings final : public Asset {
 public:
  std::shared_ptr<Shader> ShaderToReplaceWithHdr;
  std::shared_ptr<Shader> HdrShader;

  BOOST_DESCRIBE_CLASS(CharacterViewLoaderSettings, (Asset), (ShaderToReplaceWithHdr, HdrShader), (), ())
};

class CharacterViewLoaderSettingsLoader final : public ResourceLoader<CharacterViewLoaderSettings> {
 public:
  CharacterViewLoaderSettingsLoader() : ResourceLoader("Settings/CharacterViewLoaderSettings") {}
};

/// Heroes and enemies.
class CharacterViewLoader : public AssetBundleAssetLoader {
 public:
  CharacterViewLoader();

 protected:
  std::string ValidateAssetBundleId(const std::string& assetBundleId) const override;
};

/// Characters for a photo studio, whose skins get the high-range shader.
class HdrCharacterViewLoader final : public CharacterViewLoader {
 public:
  explicit HdrCharacterViewLoader(const CharacterViewLoaderSettings& settings)
      : _shaderToReplace(settings.ShaderToReplaceWithHdr), _hdrShader(settings.HdrShader) {}

 private:
  void InitializeInstance(SceneObject& instance) const override;

  std::shared_ptr<Shader> _shaderToReplace;
  std::shared_ptr<Shader> _hdrShader;
};

class MerchantViewLoader final : public AssetBundleAssetLoader {
 public:
  MerchantViewLoader();

 private:
  std::string ValidateAssetBundleId(const std::string& assetBundleId) const override;
};

class GachaViewLoader final : public AssetBundleAssetLoader {
 public:
  GachaViewLoader();

 private:
  std::string ValidateAssetBundleId(const std::string& assetBundleId) const override;
};

}  // namespace Zendra::Vantorra::Game
