/*
 * Finds the look of an element by its colour, and loads the settings asset that holds these looks.
 */
#include "foundation/presentation/color_settings.h"

#include "commons/collections/lists.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(ColorSettings);

const ColorSettingsItem* ColorSettings::operator[](CharacterColor color) const {
  // The first item with the colour wins. The pointer is good only while the asset lives.
  return FindFirst(_items, [&](const auto& item) { return item.CharacterColor == color; });
}

std::shared_ptr<const ColorSettings> ColorSettingsLoader::Load() { return LoadAsset<ColorSettings>(ResourceName); }

}  // namespace Zendra::Vantorra::Game
