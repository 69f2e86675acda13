/*
 * Defines the settings asset that says with which colours and icon each element is shown. The
 * descriptions beside the types list their fields for reflection, so a new field has to be added
 * there as well.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "rules/characters/character_color.h"

namespace Zendra::Vantorra::Platform {
// A declaration is enough here, since a `shared_ptr` member may point to an incomplete type.
class Sprite;
}

namespace Zendra::Vantorra::Game {

struct ColorSettingsStar {
  Color Active;
  Color Disabled;
};
BOOST_DESCRIBE_STRUCT(ColorSettingsStar, (), (Active, Disabled))

/// How one element looks.
struct ColorSettingsItem {
  std::string ColorName;
  // The member has the name of its type and hides it inside the struct, hence the qualified type.
  Vantorra::CharacterColor CharacterColor = Vantorra::CharacterColor::None;
  Color GraphicsColor;
  Color TextColor;
  std::shared_ptr<Sprite> Icon;
};
BOOST_DESCRIBE_STRUCT(ColorSettingsItem, (), (ColorName, CharacterColor, GraphicsColor, TextColor, Icon))

class ColorSettings final : public Asset {
 public:
  /// Null for an element without an item.
  const ColorSettingsItem* operator[](CharacterColor color) const;

  ColorSettingsStar Star;

 private:
  std::vector<ColorSettingsItem> _items;

  BOOST_DESCRIBE_CLASS(ColorSettings, (Asset), (Star), (), (_items))
};

struct ColorSettingsLoader {
  static constexpr const char* ResourceName = "Settings/ColorSettings";

  static std::shared_ptr<const ColorSettings> Load();
};

}  // namespace Zendra::Vantorra::Game
