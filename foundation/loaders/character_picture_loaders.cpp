/*
 * Loads a hero's pictures from the hero's 2D bundle, where fixed asset names tell icon, avatar and
 * landing portrait apart. The icon and avatar loaders pass on what the bundle service gives, while
 * the landing loader replaces a missing portrait with a placeholder.
 */
#include "foundation/loaders/character_picture_loaders.h"

#include "foundation/assets/asset_bundle_service.h"
#include "foundation/core/service_locator.h"
#include "foundation/loaders/bundle_names.h"
#include "platform/graphics/texture.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr const char* IconAsset = "Icon";
constexpr const char* AvatarAsset = "IconAvatar";
constexpr const char* LandingPortraitAsset = "UI_CombatHUD_Texture_LandingSkill";

}  // namespace

std::shared_ptr<Texture> CharacterIconLoader::Load(const std::string& assetBundleId) {
  // For the id "Mira" this asks bundle "mira2d" for "Icon".
  return _assetBundleService.GetAssetFromBundle<Texture>(BundleNames::Hero2D(assetBundleId), IconAsset, false);
}

Task<std::shared_ptr<Texture>> CharacterIconLoader::LoadAsync(const std::string& assetBundleId) {
  // This is not a coroutine: an empty id throws at the call itself, not when the task is awaited,
  // and `assetBundleId` is not read after the return.
  return _assetBundleService.GetAssetFromBundleAsync<Texture>(BundleNames::Hero2D(assetBundleId), IconAsset, false);
}

std::shared_ptr<Texture> CharacterAvatarIconLoader::Load(const std::string& assetBundleId) {
  return _assetBundleService.GetAssetFromBundle<Texture>(BundleNames::Hero2D(assetBundleId), AvatarAsset, false);
}

Task<std::shared_ptr<Texture>> CharacterAvatarIconLoader::LoadAsync(const std::string& assetBundleId) {
  return _assetBundleService.GetAssetFromBundleAsync<Texture>(BundleNames::Hero2D(assetBundleId), AvatarAsset, false);
}

std::shared_ptr<Texture> CreatePlaceholderTexture() {
  // The fourth value is alpha, so the pixel is opaque. Each call makes a new texture, which is why
  // the loaders keep theirs in a field.
  return std::make_shared<Texture>(Bitmap(1, 1, {255, 0, 255, 255}));
}

// Takes the bundle service from the locator instead of a parameter, so constructing one throws
// unless the service is already stored or can be resolved.
LandingAbilityTextureLoader::LandingAbilityTextureLoader()
    : _assetBundleService(ServiceLocator<IAssetBundleService>::Service()), _placeholder(CreatePlaceholderTexture()) {}

std::shared_ptr<Texture> LandingAbilityTextureLoader::LoadPortraitTexture(const std::string& characterBundleId) {
  const auto bundle = BundleNames::Hero2D(characterBundleId, "characterBundleId");
  const auto portrait = _assetBundleService.GetAssetFromBundle<Texture>(bundle, LandingPortraitAsset, true);
  // The same placeholder is returned each time, so callers need no null check but must not alter
  // the texture.
  return portrait ? portrait : _placeholder;
}

}  // namespace Zendra::Vantorra::Game
