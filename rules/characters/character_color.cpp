/*
 * Maps a colour to its strong and weak opponents: Red, Green and Blue form a ring, while Purple
 * and Yellow are strong to each other and weak to none.
 */
#include "rules/characters/character_color.h"

#include "commons/enums.h"
#include "commons/errors.h"

namespace Zendra::Vantorra {

ElementalAffinity ElementalAffinities::Get(CharacterColor element) {
  using enum CharacterColor;
  switch (element) {
    case None: return {};
    case Red: return {.StrongTo = Green, .WeakTo = Blue};
    case Blue: return {.StrongTo = Red, .WeakTo = Green};
    case Green: return {.StrongTo = Blue, .WeakTo = Red};
    case Purple: return {.StrongTo = Yellow};
    case Yellow: return {.StrongTo = Purple};
  }
  // Reached only by a number that names no enumerator.
  throw KeyNotFoundException("There is no colour " + EnumName(element) + ".");
}

}  // namespace Zendra::Vantorra
