/*
 * Finds a hero's ability icons in the hero's 2D bundle and fits the list to the abilities the hero
 * has. The synchronous and asynchronous paths differ only in how they get the collection; both
 * finish in `LoadIconsFromCollection`. Icons and ability ids are matched by position, so the
 * collection's order must follow the character's.
 */
#include "foundation/loaders/ability_icons_loader.h"

#include <string>

#include "foundation/assets/asset_bundle_service.h"
#include "foundation/loaders/bundle_names.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "platform/assets/register_type.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr const char* CollectionAsset = "AbilityIcons";

// An `AssetId` of "Mira" gives "mira2d". The second argument is the name that the error for an
// empty id reports.
std::string BundleOf(const Character& character) { return BundleNames::Hero2D(character.AssetId, "characterBundleId"); }

}  // namespace

REGISTER_TYPE(AbilityIconsCollection);

std::vector<Guid> GetAbilityIds(const Character& character, AbilityType abilityType) {
  switch (abilityType) {
    case AbilityType::Active: return character.ActiveAbilityIds;
    case AbilityType::Passive: return character.PassiveAbilityIds;
    case AbilityType::Landing:
      // Uses the count-and-value constructor: a default `Guid` means no landing ability and gives
      // an empty list, any other gives a list of one.
      return std::vector(character.LandingAbilityId == Guid() ? 0 : 1, character.LandingAbilityId);
    default: throw ArgumentOutOfRangeException("abilityType");
  }
}

// Returns a reference into the asset, valid only while the collection lives.
const Sprites& AbilityIconsCollection::operator[](AbilityType type) const {
  switch (type) {
    case AbilityType::Active: return Actives;
    case AbilityType::Passive: return Passives;
    case AbilityType::Landing: return Landings;
    default: throw ArgumentOutOfRangeException("type");
  }
}

// One placeholder sprite is made up front and shared by every gap in every list this loader
// returns.
AbilityIconsLoader::AbilityIconsLoader(IAssetBundleService& assetBundleService)
    : _assetBundleService(assetBundleService), _placeholder(Sprite::FromTexture(CreatePlaceholderTexture())) {}

Sprites AbilityIconsLoader::LoadAbilityIcons(const Character& character, AbilityType type) {
  const auto collection =
      _assetBundleService.GetAssetFromBundle<AbilityIconsCollection>(BundleOf(character), CollectionAsset, true);
  // `collection` holds the asset until the icons have been copied out; the raw pointer must not be
  // kept longer.
  return LoadIconsFromCollection(collection.get(), character, type);
}

// The character is taken by value because it is read again after the `co_await`, when a caller's
// reference might no longer be valid.
Task<Sprites> AbilityIconsLoader::LoadAbilityIconsAsync(Character character, AbilityType type) {
  const auto collection = co_await _assetBundleService.GetAssetFromBundleAsync<AbilityIconsCollection>(
      BundleOf(character), CollectionAsset, true);
  co_return LoadIconsFromCollection(collection.get(), character, type);
}

Sprites AbilityIconsLoader::LoadIconsFromCollection(const AbilityIconsCollection* collection,
                                                    const Character& character, AbilityType type) const {
  // The list is copied so that the resize below does not change the loaded asset. Without a
  // collection it starts empty and is filled with placeholders.
  Sprites icons = collection ? (*collection)[type] : Sprites();
  // Works both ways: 2 icons for 3 abilities gain one placeholder, and 5 icons for 3 abilities
  // lose the last two.
  icons.resize(GetAbilityIds(character, type).size(), _placeholder);
  return icons;
}

}  // namespace Zendra::Vantorra::Game
