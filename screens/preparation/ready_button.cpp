/*
 * Keeps the button's enabled state equal to three conditions: the cost can be withdrawn, the
 * dungeon can be entered and no lock is held. Events from the dungeon and the resource, as well as
 * Lock and Unlock, all lead to UpdateState, which evaluates everything afresh. Initialize must run
 * first, because the check dereferences the dungeon and the resource.
 */
#include "screens/preparation/ready_button.h"

#include <utility>

#include "foundation/widgets/resource_view.h"
#include "platform/assets/register_type.h"
#include "services/dungeons/dungeon_model.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(BattlePreparationReadyButton);

void BattlePreparationReadyButton::Initialize(std::shared_ptr<DungeonModel> dungeon, std::function<void()> onClicked) {
  _dungeon = std::move(dungeon);
  // A dungeon without a cost still needs a resource to display and watch, so campaign energy
  // stands in.
  const auto cost = _dungeon->Blueprint().Cost.value_or(DungeonResourceCost{ResourceType::CampaignEnergy});
  _dungeonCostResource = _resourceService->CreateOrGet(cost.ResourceId);
  _requiredResourceAmount = cost.ResourceAmount;
  _dungeonCostView->Set(_dungeonCostResource, _requiredResourceAmount);

  // The event values are ignored, which lets one handler serve both events.
  const auto update = [this](auto, auto) { UpdateState(); };
  _subscriptions += _button->OnClick.Subscribe(std::move(onClicked));
  _subscriptions += _dungeon->Requirements()->IsFulfilledChanged.Subscribe(update);
  _subscriptions += _dungeonCostResource->AmountChanged.Subscribe(update);
  UpdateState();
}

void BattlePreparationReadyButton::Lock(const std::string& key) {
  _locks.insert(key);
  UpdateState();
}

void BattlePreparationReadyButton::Unlock(const std::string& key) {
  _locks.erase(key);
  UpdateState();
}

bool BattlePreparationReadyButton::ShouldBeEnabled() const {
  return IResourceService::CanWithdraw(*_dungeonCostResource, _requiredResourceAmount) && _dungeon->CanEnter() &&
         _locks.empty();
}

void BattlePreparationReadyButton::UpdateState() {
  const bool isEnabled = ShouldBeEnabled();
  _disabledOverlay->SetActive(!isEnabled);
  _button->SetInteractable(isEnabled);
}

}  // namespace Zendra::Vantorra::Game::Screens
