/*
 * Unwraps the optional hero attributes, so callers need no check of their own.
 */
#include "rules/characters/character.h"

#include "commons/guards.h"

namespace Zendra::Vantorra {

const HeroAttributes& Character::Hero() const { return *VerifyNotNull(HeroAttributes, "HeroAttributes"); }

}  // namespace Zendra::Vantorra
