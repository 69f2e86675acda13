/*
 * Fetches a numbered card pose from a hero's 3D bundle and returns a frozen copy of it. The
 * synchronous and asynchronous loads build the same names and both pass the result through
 * `Prepare`, which leaves the bundle's own object untouched.
 */
#include "foundation/loaders/character_card_loader.h"

#include "foundation/assets/asset_bundle_service.h"
#include "foundation/core/adapters.h"
#include "foundation/loaders/bundle_names.h"

namespace Zendra::Vantorra::Game {
namespace {

// Number 3 gives "Card3", without padding.
std::string CardAsset(int cardNumber) { return "Card" + std::to_string(cardNumber); }

}  // namespace

Ref<SceneObject> CharacterCardLoader::LoadObject(const std::string& assetBundleId, int cardNumber) {
  return Prepare(_assetBundleService.GetAssetFromBundle<SceneObject>(BundleNames::Hero3D(assetBundleId),
                                                                     CardAsset(cardNumber), false));
}

Task<Ref<SceneObject>> CharacterCardLoader::LoadObjectAsync(std::string assetBundleId, int cardNumber) {
  co_return Prepare(co_await _assetBundleService.GetAssetFromBundleAsync<SceneObject>(
      BundleNames::Hero3D(assetBundleId), CardAsset(cardNumber), false));
}

Ref<SceneObject> CharacterCardLoader::Prepare(Ref<SceneObject> original) {
  // Checked before copying, so an object without a pose never leaves a stray copy behind.
  if (!original || !original->FindComponent<ICardPose>()) return nullptr;
  const auto copy = _instantiator.Instantiate(original, nullptr, false);
  // Freezing is done on the copy, because the original may be loaded again for another card. The
  // earlier check is what allows this call without a null test.
  copy->FindComponent<ICardPose>()->Templateify();
  return copy;
}

}  // namespace Zendra::Vantorra::Game
