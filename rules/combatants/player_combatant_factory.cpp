/*
 * Builds new heroes from blueprints, filling in identity and stars before the calculator derives
 * the rest. Nothing is stored here.
 */
#include "rules/combatants/player_combatant_factory.h"

#include "commons/collections/lists.h"
#include "rules/progression/progression_configs.h"

namespace Zendra::Vantorra {

PlayerCombatant PlayerCombatantFactory::Create(const Guid& playerId, const Character& character) const {
  PlayerCombatant hero;
  hero.PlayerId = VerifyNotEmpty(playerId, "playerId");
  hero.CharacterId = character.Id;
  hero.Color = character.BaseColor;
  // Fails for an enemy blueprint, which has no rarity.
  const HeroRarity rarity = character.Hero().Rarity;
  // Must be set before the calculation, which looks up the growth factors by star rating.
  hero.Stars = _configHandler.Get<UnlockingConfig>().GetThreshold(rarity).InitialStarRating;
  _calculator.Calculate(hero, character);
  return hero;
}

std::vector<PlayerCombatant> PlayerCombatantFactory::CreateRange(const Guid& playerId,
                                                                 std::span<const Shared<Character>> characters) const {
  // One failing character makes the whole call fail.
  return Select(characters, [&](const Shared<Character>& character) { return Create(playerId, *character); });
}

}  // namespace Zendra::Vantorra
