#include "screens/profile/player_profile_dialog.h"

#include <algorithm>
#include <utility>

#include "foundation/core/log.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "foundation/pools/pool_service.h"
#include "foundation/presentation/value_presentation.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/ui/widgets/button.h"
#include "screens/heroes/hero_collection_list.h"
#include "screens/profile/player_profile_presenter.h"
#include "services/characters/character_service.h"
#include "services/characters/team_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/profile/player_profile_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(PlayerProfileDialog);

void PlayerProfileDialog::InitializeInternal(UiState&) {
  RegisterCloseButton(_closeButton);
  _collectionFormatting = _collectionCountText->Text();
}

void PlayerProfileDialog::Show(Transition transitionMode, Callback onDone) {
  SetPlayerProfileInfo();
  SetPlayerTeam(GetPlayerTeamCharacters());
  SetCollection(_characterService->GetHeroes());
  UiRect::Of(Owner()).LayOutNow(Among::All);
  UiBase::Show(transitionMode, std::move(onDone));
}

void PlayerProfileDialog::Terminate() {
  ClearTeam();
  UiBase::Terminate();
}

CharacterModels PlayerProfileDialog::GetPlayerTeamCharacters() const {
  std::vector<PlayerTeam> teams;
  Guarded([&] { teams = _gateway->PlayerTeamClient().Get(); });
  if (teams.empty()) return {};

  CharacterModels heroes;
  for (const Guid& id : teams.front().CombatantIds) {
    if (auto hero = _characterService->GetByCombatantId(id)) {
      heroes.push_back(std::move(hero));
    } else {
      Log::Instance().Error(fmt::format("The team's combatant {} is none of the player's heroes.", id));
    }
  }
  return heroes;
}

void PlayerProfileDialog::SetPlayerProfileInfo() {
  const PlayerProfile& profile = _playerProfileService->PlayerProfileModel().Loaded();
  _playerLevelText->SetText(fmt::format("Lv. {0}", profile.Level));
  _playerName->SetText(profile.Name);
  _avatarImage->SetTexture(LoadPlayerAvatar(*_teamService, *_characterIconLoader));
}

void PlayerProfileDialog::SetPlayerTeam(const CharacterModels& team) {
  ClearTeam();
  _teamPowerText->SetText(ToPresentation(ICharacterService::CalculateCombinedPower(team)));
  for (const auto& hero : team) {
    const auto tile = _poolService->GetObject<HeroCollectionListItem>({}, _heroTeamContainer);
    _playerTeamListItem.push_back(tile);
    tile->Show(hero);
  }
}

void PlayerProfileDialog::SetCollection(const CharacterModels& heroes) {
  const auto unlocked = Where(heroes, &CharacterModel::IsUnlocked);
  const auto isAtMax = [&](const auto& hero) {
    return _characterService->LevelingUp().IsAtMaxLevel(hero->Owned().Level);
  };
  _collectionPowerText->SetText(ToPresentation(_characterService->GetCollectionPower()));
  _collectionCountText->SetText(fmt::format(fmt::runtime(_collectionFormatting), unlocked.size(), heroes.size()));
  _maxRankText->SetText(ToPresentation(std::ranges::count_if(unlocked, isAtMax)));
}

void PlayerProfileDialog::ClearTeam() { ReturnAllPoolables(std::exchange(_playerTeamListItem, {})); }

}  // namespace Zendra::Vantorra::Game::Screens
