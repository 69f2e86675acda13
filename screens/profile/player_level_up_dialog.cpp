/*
 * Fills the level-up dialog from the loaded player profile when it is initialized. The same pass
 * reports the new level to analytics and may advance the tutorial, so opening the dialog has
 * effects beyond display. Each reward is handed to its own view, which looks up the icon through
 * the resource service.
 */
#include "screens/profile/player_level_up_dialog.h"

#include "foundation/loaders/built_in_loaders.h"
#include "foundation/presentation/value_presentation.h"
#include "foundation/utilities/cloning.h"
#include "platform/assets/register_type.h"
#include "platform/ui/widgets/button.h"
#include "services/analytics/analytics_adapter.h"
#include "services/ftue/ftue_service.h"
#include "services/profile/player_profile_service.h"
#include "services/resources/resource_service.h"
#include "shell/analytics/screen_events.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(RewardView);
REGISTER_TYPE(PlayerLevelUpDialog);

void RewardView::Set(const ResourceQuantity& reward) {
  const auto resource = _resourceService->CreateOrGet(reward.ResourceId);
  // This is the quantity gained, not the amount the player now owns; the resource model serves
  // only for its icon path.
  _amountText->SetText(ToPresentation(reward.Quantity));
  _image->SetSprite(_gameResourcesIconLoader->Load(resource->Blueprint().IconAssetPath));
}

void PlayerLevelUpDialog::InitializeInternal(UiState&) {
  const PlayerProfileModel& model = _playerProfileService->PlayerProfileModel();
  const int level = model.Loaded().Level;
  _analyticsAdapter->LogEvent(PlayerStateChangedFactory::Create(level, AnalyticsEventSource::PlayerLevelUp));
  LogTutorialStepAnalytics();

  _levelText->SetText(ToPresentation(level));
  _energyText->SetText(EnergyGainText);
  // Absent rewards are treated as an empty list, which hides the row.
  SetRewards(model.LevelUpRewards().value_or(std::vector<ResourceQuantity>()));
  RegisterCloseButton(_closeButton);
}

void PlayerLevelUpDialog::LogTutorialStepAnalytics() {
  const auto* behaviour = _ftueService->GetCurrentStepBehaviour();
  // Executes the current tutorial step, but only if it waits for a level-up. There may be no
  // current step, hence the null check before Type is read.
  if (behaviour && behaviour->Type == FtueStepBehaviourType::PlayerLevelUp) _ftueService->TryExecuteBehaviour();
}

void PlayerLevelUpDialog::SetRewards(const std::vector<ResourceQuantity>& rewards) {
  _rewardRow->SetActive(!rewards.empty());
  ComponentMultiplyingList<RewardView>(_rewardView).Initialize(rewards, [](const auto& view, const auto& reward) {
    view->Set(reward);
  });
}

}  // namespace Zendra::Vantorra::Game::Screens
