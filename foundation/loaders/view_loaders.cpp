/*
 * Loads a character, merchant or gacha template from an asset bundle and hands back a prepared
 * instance. Both load paths turn the asset id into a bundle name through the virtual
 * `ValidateAssetBundleId`, ask the bundle service for the template and end in `Prepare`, which
 * copies it and runs the virtual `InitializeInstance`. The subclasses supply the bundle naming and
 * the template's name; the HDR loader also swaps shaders. The bundle service is looked up once, in
 * the constructor.
 */
#include "foundation/loaders/view_loaders.h"

#include "foundation/assets/asset_bundle_service.h"
#include "foundation/core/adapters.h"
#include "foundation/core/service_locator.h"
#include "foundation/loaders/bundle_names.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/material.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/graphics/shader.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr const char* CharacterVisualAsset = "ID_Character_Visual";

}  // namespace

REGISTER_TYPE(CharacterViewLoaderSettings);

AssetBundleAssetLoader::AssetBundleAssetLoader(std::string assetId)
    : _assetId(std::move(assetId)), _assetBundleService(ServiceLocator<IAssetBundleService>::Service()) {}

// A template without an `ILoadedView` is accepted and simply left as it was instantiated.
void AssetBundleAssetLoader::InitializeInstance(SceneObject& instance) const {
  if (auto* view = instance.FindComponent<ILoadedView>()) view->Initialize();
}

Ref<SceneObject> AssetBundleAssetLoader::LoadObject(const std::string& assetBundleId, Ref<SceneObject> parent,
                                                    bool worldPositionStays) {
  const auto original =
      _assetBundleService.GetAssetFromBundle<SceneObject>(ValidateAssetBundleId(assetBundleId), _assetId, true);
  return Prepare(original, std::move(parent), worldPositionStays);
}

// The id and the parent are taken by value, so the coroutine holds its own copies across the wait.
Task<Ref<SceneObject>> AssetBundleAssetLoader::LoadObjectAsync(std::string assetBundleId, Ref<SceneObject> parent,
                                                               bool worldPositionStays) {
  // Noted before the wait, because afterwards a null parent could mean either that none was given
  // or that it was destroyed.
  const bool hadParent = static_cast<bool>(parent);
  const auto original = co_await _assetBundleService.GetAssetFromBundleAsync<SceneObject>(
      ValidateAssetBundleId(assetBundleId), _assetId, true);
  // Without this, an instance whose parent died during the wait would be made with no parent at
  // all.
  if (hadParent && !parent) throw OperationCanceledException();
  co_return Prepare(original, parent, worldPositionStays);
}

Ref<SceneObject> AssetBundleAssetLoader::Prepare(Ref<SceneObject> original, Ref<SceneObject> parent,
                                                 bool worldPositionStays) const {
  if (!original) throw ContentException("The bundle has no template \"" + _assetId + "\".");
  const auto instance = ObjectInstantiateWrapper().Instantiate(original, std::move(parent), worldPositionStays);
  InitializeInstance(*instance);
  return instance;
}

CharacterViewLoader::CharacterViewLoader() : AssetBundleAssetLoader(CharacterVisualAsset) {}

std::string CharacterViewLoader::ValidateAssetBundleId(const std::string& assetBundleId) const {
  return BundleNames::Hero3D(assetBundleId);
}

// The base step comes first, so the view is initialized before its skins are examined. Shaders are
// matched by name, not by pointer, so another object of the same shader counts too. Skins without
// a material are passed over.
void HdrCharacterViewLoader::InitializeInstance(SceneObject& instance) const {
  CharacterViewLoader::InitializeInstance(instance);
  for (const auto& skin : instance.GetComponentsInChildren<SkinnedMeshRenderer>()) {
    const auto material = skin->SharedMaterial();
    if (material && material->GetShader()->ShaderName() == _shaderToReplace->ShaderName()) {
      skin->OwnMaterial().SetShader(_hdrShader);
    }
  }
}

MerchantViewLoader::MerchantViewLoader() : AssetBundleAssetLoader(CharacterVisualAsset) {}

std::string MerchantViewLoader::ValidateAssetBundleId(const std::string& assetBundleId) const {
  return BundleNames::Merchant(assetBundleId);
}

GachaViewLoader::GachaViewLoader() : AssetBundleAssetLoader("GachaTome") {}

std::string GachaViewLoader::ValidateAssetBundleId(const std::string& assetBundleId) const {
  return BundleNames::Gacha(assetBundleId);
}

}  // namespace Zendra::Vantorra::Game
