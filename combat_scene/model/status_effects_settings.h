#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "foundation/assets/resource_loader.h"
#include "platform/assets/asset.h"
#include "platform/ui/sprite.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// How one status effect is named and explained to the player.
struct StatusEffectInfo {
  std::string AssetId;
  std::string Name;
  std::string Description;
  bool IsBuff = false;
  std::shared_ptr<Sprite> Icon;
};
BOOST_DESCRIBE_STRUCT(StatusEffectInfo, (), (AssetId, Name, Description, IsBuff, Icon))

class StatusEffectsSettings final : public Asset {
 public:
  /// Null for an unknown id.
  const StatusEffectInfo* Find(const std::string& assetId) const;

  std::vector<StatusEffectInfo> StatusEffects;

  BOOST_DESCRIBE_CLASS(StatusEffectsSettings, (Asset), (StatusEffects), (), ())
};

class StatusEffectsSettingsLoader final : public ResourceLoader<StatusEffectsSettings> {
 public:
  StatusEffectsSettingsLoader() : ResourceLoader("Settings/StatusEffectsSettings") {}
};

/// The ids of the status effects that change more than an icon.
namespace StatusEffectIds {
inline constexpr const char* None = "None";
inline constexpr const char* Silence = "Silence";
inline constexpr const char* Sleep = "Sleep";
inline constexpr const char* Stealth = "Stealth";
inline constexpr const char* Stun = "Stun";
inline constexpr const char* Taunt = "Taunt";
}  // namespace StatusEffectIds

}  // namespace Zendra::Vantorra::Game::Core::Combats
