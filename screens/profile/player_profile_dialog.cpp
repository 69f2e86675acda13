/*
 * Gathers the player's profile, heroes and first team and writes them into the dialog each time it
 * is shown. The team comes from a gateway request, while the heroes and the profile come from
 * services. Initialization must precede Show, because it saves the format of the collection text.
 * Team tiles are borrowed from a pool and go back before a new team is shown and on Terminate.
 */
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
  // Has to be read before Show overwrites the label, since the placeholders are then gone. A
  // format of "{0}/{1}" with 12 of 40 heroes unlocked gives "12/40".
  _collectionFormatting = _collectionCountText->Text();
}

void PlayerProfileDialog::Show(Transition transitionMode, Callback onDone) {
  const CharacterModels heroes = _characterService->GetHeroes();
  const CharacterModels team = GetPlayerTeamCharacters();
  SetPlayerProfileInfo();
  SetCollectionPower(_characterService->GetCollectionPower());
  SetTeamPower(ICharacterService::CalculateCombinedPower(team));
  SetPlayerTeam(team);
  SetCollectionCountText(heroes);
  SetMaxRanksText(GetNumMaxRankedHeroes(heroes));
  UpdateAvatar();
  // The layout is brought up to date after all texts and tiles are in place and before the base
  // class starts the transition.
  UiRect::Of(Owner()).LayOutNow(Among::All);
  UiBase::Show(transitionMode, std::move(onDone));
}

void PlayerProfileDialog::Terminate() {
  ClearTeam();
  UiBase::Terminate();
}

CharacterModels PlayerProfileDialog::GetPlayerTeamCharacters() const {
  std::vector<PlayerTeam> teams;
  // The list is declared outside the guarded call, so a failed request leaves it empty and the
  // dialog opens without a team.
  Guarded([&] { teams = _gateway->PlayerTeamClient().Get(); });
  if (teams.empty()) return {};

  CharacterModels heroes;
  for (const Guid& id : teams.front().CombatantIds) {
    if (auto hero = _characterService->GetByCombatantId(id)) {
      heroes.push_back(std::move(hero));
    } else {
      // An unknown id is skipped, so the result can be shorter than the team. With four ids and
      // one unknown, three tiles appear and the team power covers those three.
      Log::Instance().Error(fmt::format("The team's combatant {} is none of the player's heroes.", id));
    }
  }
  return heroes;
}

void PlayerProfileDialog::SetPlayerProfileInfo() {
  const PlayerProfile& profile = _playerProfileService->PlayerProfileModel().Loaded();
  _playerLevelText->SetText(fmt::format("Lv. {0}", profile.Level));
  _playerName->SetText(profile.Name);
}

void PlayerProfileDialog::UpdateAvatar() {
  // The avatar is taken from the team service, not from the team that Show fetched.
  _avatarImage->SetTexture(LoadPlayerAvatar(*_teamService, *_characterIconLoader));
}

void PlayerProfileDialog::SetPlayerTeam(const CharacterModels& team) {
  ClearTeam();
  for (const auto& hero : team) {
    const auto tile = _poolService->GetObject<HeroCollectionListItem>({}, _heroTeamContainer);
    // ClearTeam returns only the tiles recorded here.
    _playerTeamListItem.push_back(tile);
    tile->Show(hero);
  }
}

void PlayerProfileDialog::SetCollectionPower(FixedPoint power) { _collectionPowerText->SetText(ToPresentation(power)); }

void PlayerProfileDialog::SetTeamPower(FixedPoint power) { _teamPowerText->SetText(ToPresentation(power)); }

void PlayerProfileDialog::SetCollectionCountText(const CharacterModels& heroes) {
  const auto unlocked = std::ranges::count_if(heroes, &CharacterModel::IsUnlocked);
  // The format is known only at run time, so fmt cannot check it when compiling; a malformed one
  // throws.
  _collectionCountText->SetText(fmt::format(fmt::runtime(_collectionFormatting), unlocked, heroes.size()));
}

int PlayerProfileDialog::GetNumMaxRankedHeroes(const CharacterModels& heroes) const {
  return static_cast<int>(std::ranges::count_if(heroes, [&](const auto& hero) {
    // The unlock check comes first, so Owned is read only for unlocked heroes.
    return hero->IsUnlocked() && _characterService->LevelingUp().IsAtMaxLevel(hero->Owned().Level);
  }));
}

void PlayerProfileDialog::SetMaxRanksText(int count) { _maxRankText->SetText(ToPresentation(count)); }

// The member is emptied as its tiles are handed over, so a second call cannot return the same
// tiles twice.
void PlayerProfileDialog::ClearTeam() { ReturnAllPoolables(std::exchange(_playerTeamListItem, {})); }

}  // namespace Zendra::Vantorra::Game::Screens
