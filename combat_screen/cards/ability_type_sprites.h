/*
 * Declares the lookup of ability icons, the asset that holds them as a list of pairs, and the
 * loader that fetches this asset by its resource path. Users depend on the interface alone, so the
 * installer decides where the icons come from.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "foundation/assets/resource_loader.h"
#include "rules/characters/ability.h"

namespace Zendra::Vantorra::Platform {
class Sprite;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class IAbilityTypeSpriteProvider {
 public:
  virtual ~IAbilityTypeSpriteProvider() = default;

  /// Fails for a sub-type without one.
  virtual std::shared_ptr<Sprite> GetSprite(AbilitySubType subType) const = 0;
};

struct AbilityTypeSprite {
  AbilitySubType AbilityType = AbilitySubType::Attack;
  // `Platform::` is needed because the member takes the name `Sprite` inside this struct.
  std::shared_ptr<Platform::Sprite> Sprite;
};
BOOST_DESCRIBE_STRUCT(AbilityTypeSprite, (), (AbilityType, Sprite))

/// The icons in the corner of a card.
class AbilityTypeSpriteProvider final : public Asset, public IAbilityTypeSpriteProvider {
 public:
  std::shared_ptr<Sprite> GetSprite(AbilitySubType subType) const override;

 private:
  std::vector<AbilityTypeSprite> _sprites;

  // `_sprites` has no setter; its description here is what makes it reachable from outside.
  BOOST_DESCRIBE_CLASS(AbilityTypeSpriteProvider, (Asset), (), (), (_sprites))
};

struct AbilityTypeSpriteProviderLoader : ResourceLoader<AbilityTypeSpriteProvider> {
  AbilityTypeSpriteProviderLoader() : ResourceLoader("Combat/AbilityTypeSpriteProvider") {}
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
