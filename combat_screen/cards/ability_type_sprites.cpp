/*
 * Looks up a card icon by ability sub-type in the asset's list, where the first matching entry
 * wins.
 */
#include "combat_screen/cards/ability_type_sprites.h"

#include "commons/enums.h"
#include "platform/assets/register_type.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(AbilityTypeSpriteProvider);

std::shared_ptr<Sprite> AbilityTypeSpriteProvider::GetSprite(AbilitySubType subType) const {
  const auto entry = std::ranges::find(_sprites, subType, &AbilityTypeSprite::AbilityType);
  // A sub-type without an entry throws, so callers need no check for a missing one.
  if (entry == _sprites.end())
    throw InvalidOperationException(fmt::format("There is no icon for {}.", EnumName(subType)));
  return entry->Sprite;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
