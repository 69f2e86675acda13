/*
 * Registers the types of the recolour preview, one under a name unlike its class.
 */
#include "devtools/preview/recolor.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(GradientObject);

namespace Recolor {

REGISTER_TYPE_AS(CharacterColor, "RecolorPreview");

}  // namespace Recolor

}  // namespace Zendra::Vantorra::Game::DevTools
