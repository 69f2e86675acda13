#include "devtools/testing_room/test_room_data.h"

#include <algorithm>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(TestRoomData);

TestRoomData::UIContext TestRoomData::GetUIContext() const {
  UIContext context{.CombatAnimations = _combatAnimations, .StandAnimations = _standAnimations};
  for (const AssetData& character : _characters) context.Characters.push_back(&character);
  for (const AssetData& environment : _environments) context.EnvironmentNames.push_back(environment.MenuName);
  return context;
}

TestRoomData::TeamContext TestRoomData::GetTeamContext() const {
  const auto resolve = [this](const std::vector<std::string>& names) {
    std::vector<CharacterEntry> entries;
    for (const std::string& name : names) entries.push_back(GetCharacterAssetByMenuName(name));
    return entries;
  };
  return {resolve(_startPlayerCharacters), resolve(_startEnemyCharacters)};
}

CharacterEntry TestRoomData::GetCharacterAssetByMenuName(const std::string& name) const {
  const auto found = std::ranges::find(_characters, name, &AssetData::MenuName);
  return found == _characters.end() ? nullptr : &*found;
}

std::optional<std::string> TestRoomData::GetEnvironmentAssetNameByMenuName(const std::string& name) const {
  const auto found = std::ranges::find(_environments, name, &AssetData::MenuName);
  return found == _environments.end() ? std::nullopt : std::optional(found->AssetName);
}

}  // namespace Zendra::Vantorra::Game::DevTools
