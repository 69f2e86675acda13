/*
 * Defines the colours and the pair of opponents looked up for each of them.
 */
#pragma once

#include <boost/describe.hpp>

#include "commons/namespaces.h"

namespace Zendra::Vantorra {

enum class CharacterColor { None, Red, Blue, Green, Purple, Yellow };
BOOST_DESCRIBE_ENUM(CharacterColor, None, Red, Blue, Green, Purple, Yellow)

struct ElementalAffinity {
  CharacterColor StrongTo = CharacterColor::None;
  // None means that no colour has the advantage, as for Purple and Yellow.
  CharacterColor WeakTo = CharacterColor::None;
};

/// Which colour beats which.
struct ElementalAffinities {
  static ElementalAffinity Get(CharacterColor element);
};

}  // namespace Zendra::Vantorra
