/*
 * Gives checked access to the player's copy of a character, with helpers for teams and race names.
 */
#include "services/characters/character_model.h"

#include "commons/enums.h"

namespace Zendra::Vantorra::Game {

const PlayerCombatant& CharacterModel::Owned() const {
  if (!_combatant) throw InvalidOperationException(fmt::format("The character with id {} is locked.", Id()));
  return *_combatant;
}

CharacterModels WithoutAbsent(CharacterModels characters) {
  // Works on a copy of the list, so the caller's team keeps its empty slots.
  std::erase(characters, nullptr);
  return characters;
}

std::string ToPresentation(CharacterRace race) { return race == CharacterRace::Brute ? "Orc" : EnumName(race); }

}  // namespace Zendra::Vantorra::Game
