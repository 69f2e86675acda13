/*
 * Registers the stage component, with Camera complete here because its header just
 * forward-declares it.
 */
#include "combat_scene/environment/dungeon_settings.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(DungeonSettings);

}  // namespace Zendra::Vantorra::Game::Core::Combats
