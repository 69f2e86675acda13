#pragma once

#include <string>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "platform/container/injected.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class ICharacterIconLoader;
class ICharacterService;
class IPlayerProfileService;
class ISceneObjectPoolService;
class TeamService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class HeroCollectionListItem;

/// The player's name and level, the first team, and figures about the hero collection.
class PlayerProfileDialog final : public UiBaseOf<UiState> {
 public:
  void Show(Transition transitionMode = {}, Callback onDone = {}) override;
  void Terminate() override;

 private:
  void InitializeInternal(UiState& state) override;
  /// Asks the server. What cannot be found is logged and left out.
  CharacterModels GetPlayerTeamCharacters() const;
  void SetPlayerProfileInfo();
  void SetPlayerTeam(const CharacterModels& team);
  void SetCollectionPower(FixedPoint power);
  void SetTeamPower(FixedPoint power);
  void SetCollectionCountText(const CharacterModels& heroes);
  /// Those at the highest level.
  int GetNumMaxRankedHeroes(const CharacterModels& heroes) const;
  void SetMaxRanksText(int count);
  void UpdateAvatar();
  void ClearTeam();

  Ref<Button> _closeButton;
  Ref<TextureImage> _avatarImage;
  Ref<Label> _playerName;
  Ref<Label> _playerLevelText;
  Ref<Label> _collectionPowerText;
  Ref<Label> _teamPowerText;
  Ref<Label> _maxRankText;
  /// Its authored text is the format, with {0} for the unlocked heroes and {1} for all.
  Ref<Label> _collectionCountText;
  Ref<SceneObject> _heroTeamContainer;

  Injected<ISceneObjectPoolService> _poolService;
  Injected<ICharacterService> _characterService;
  Injected<IPlayerProfileService> _playerProfileService;
  Injected<ApiGatewayClient> _gateway;
  Injected<TeamService> _teamService;
  Injected<ICharacterIconLoader> _characterIconLoader;
  std::vector<Ref<HeroCollectionListItem>> _playerTeamListItem;
  std::string _collectionFormatting;

  BOOST_DESCRIBE_CLASS(PlayerProfileDialog, (UiBase), (), (),
                       (_closeButton, _avatarImage, _playerName, _playerLevelText, _collectionPowerText, _teamPowerText,
                        _maxRankText, _collectionCountText, _heroTeamContainer))
};

}  // namespace Zendra::Vantorra::Game::Screens
