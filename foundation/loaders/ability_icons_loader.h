#pragma once

#include <memory>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "platform/tasks/task.h"
#include "rules/characters/ability.h"
#include "rules/characters/character.h"

namespace Zendra::Vantorra::Platform {
class Sprite;
}

namespace Zendra::Vantorra::Game {

class IAssetBundleService;

/// A character's abilities of one type. `Special` is out of range.
std::vector<Guid> GetAbilityIds(const Character& character, AbilityType abilityType);

using Sprites = std::vector<std::shared_ptr<Sprite>>;

/// "AbilityIcons" in a hero's 2D bundle.
class AbilityIconsCollection final : public Asset {
 public:
  const Sprites& operator[](AbilityType type) const;

  Sprites Actives;
  Sprites Passives;
  Sprites Landings;

  BOOST_DESCRIBE_CLASS(AbilityIconsCollection, (Asset), (Actives, Passives, Landings), (), ())
};

/// Gives one icon for each of a character's abilities of a type: the placeholder where the collection ends too soon,
/// and none where it has an empty entry.
class AbilityIconsLoader {
 public:
  explicit AbilityIconsLoader(IAssetBundleService& assetBundleService);

  Sprites LoadActiveAbilityIcons(const Character& character) {
    return LoadAbilityIcons(character, AbilityType::Active);
  }
  Sprites LoadPassiveAbilityIcons(const Character& character) {
    return LoadAbilityIcons(character, AbilityType::Passive);
  }
  Sprites LoadLandingAbilityIcon(const Character& character) {
    return LoadAbilityIcons(character, AbilityType::Landing);
  }
  Sprites LoadAbilityIcons(const Character& character, AbilityType type);
  Task<Sprites> LoadAbilityIconsAsync(Character character, AbilityType type);

 private:
  Sprites LoadIconsFromCollection(const AbilityIconsCollection* collection, const Character& character,
                                  AbilityType type) const;

  IAssetBundleService& _assetBundleService;
  std::shared_ptr<Sprite> _placeholder;
};

}  // namespace Zendra::Vantorra::Game
