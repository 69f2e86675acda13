/*
 * Shows the player's avatar, name, level and experience, and animates the experience bar.
 * Initialize subscribes to the profile and to the experience resource, then draws everything once.
 * Later events refresh the level and the bar only; the avatar and name change when UpdateVisuals
 * is called.
 */
#include "screens/profile/player_profile_presenter.h"

#include <algorithm>

#include "foundation/loaders/character_picture_loaders.h"
#include "foundation/presentation/scene_extensions.h"
#include "foundation/presentation/value_presentation.h"
#include "platform/assets/register_type.h"
#include "platform/tween/tween.h"
#include "services/characters/team_service.h"
#include "services/profile/player_profile_service.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

constexpr float FillDelay = 1;
constexpr float FillSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(XpBar);
REGISTER_TYPE(PlayerProfilePresenter);

std::shared_ptr<Texture> LoadPlayerAvatar(const TeamService& teamService, ICharacterIconLoader& iconLoader) {
  const auto team = teamService.GetPlayerTeam();
  // Empty places are dropped first, so a team of an empty place followed by hero B gives B's icon.
  const auto heroes = team ? WithoutAbsent(team->Characters()) : CharacterModels();
  const auto icon = heroes.empty() ? nullptr : iconLoader.Load(heroes.front()->Blueprint().AssetId);
  // The placeholder covers a missing team, a team without heroes and an icon that did not load.
  return icon ? icon : Sprite::OfSymbol("account")->GetTexture();
}

void XpBar::SetPercentage(float percentage) {
  // Moves the content's right edge inwards by the unfilled share. In a container 200 wide, 0.25
  // gives an offset of -150, and 1 gives 0.
  TweenOffsetMaxX(_content, -(1 - percentage) * _container->Width(), FillSeconds).With(Ease::OutQuart).After(FillDelay);
}

void PlayerProfilePresenter::Initialize() {
  _changes +=
      _playerProfileService->PlayerProfileModel().PlayerProfileChanged.Subscribe([this](const auto&, const auto&) {
        UpdateLevel();
        // The experience required depends on the level, so the bar is recalculated along with it.
        UpdatePlayerExperience();
      });
  _changes += _resourceService->PlayerExperienceResource()->AmountChanged.Subscribe(
      [this](auto, auto) { UpdatePlayerExperience(); });
  UpdateVisuals();
}

void PlayerProfilePresenter::UpdateVisuals() {
  _avatarImage->SetTexture(LoadPlayerAvatar(*_teamService, *_characterIconLoader));
  _nameText->SetText(_playerProfileService->PlayerProfileModel().Loaded().Name);
  UpdateLevel();
  UpdatePlayerExperience();
}

void PlayerProfilePresenter::UpdateLevel() {
  _levelText->SetText("Lv. " + ToPresentation(_playerProfileService->PlayerProfileModel().Loaded().Level));
}

void PlayerProfilePresenter::UpdatePlayerExperience() {
  const Leveling& leveling = _playerProfileService->Leveling();
  const int nextLevel = _playerProfileService->PlayerProfileModel().Loaded().Level + 1;
  if (leveling.IsMaxLevel(nextLevel)) return _xpBar->SetPercentage(1);
  const auto amount = static_cast<float>(_resourceService->PlayerExperienceResource()->Amount());
  const auto required = static_cast<float>(leveling.GetXpRequired(nextLevel));
  // Comparing first caps the bar at full and avoids dividing by zero when nothing is required. 30
  // of 120 gives 0.25, and a negative amount gives 0.
  _xpBar->SetPercentage(amount >= required ? 1 : std::max(amount / required, 0.0f));
}

}  // namespace Zendra::Vantorra::Game::Screens
