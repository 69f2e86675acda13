/*
 * Fills the card of one campaign level and turns a tap on its start button into a message or a
 * refill command. SetLevel releases what the previous level held, stores the dungeon that the
 * later steps read, and leaves the stars hidden until CheckAndPlayAnimation. SetCost ties the
 * button to the balance of the price's resource, so a change of that balance decides afresh where
 * a tap leads. Initialize runs once before all this, as every call adds its subscriptions to the
 * button and the toggle.
 */
#include "screens/level_select/level_select_item.h"

#include <fmt/ranges.h>
#include <utility>

#include "combat_screen/results/banner_star.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/controls/material_properties.h"
#include "foundation/ui/controls/ui_active_handler.h"
#include "foundation/widgets/refill_button_clicked_command.h"
#include "platform/assets/register_type.h"
#include "screens/level_select/auto_complete_toggle.h"
#include "screens/level_select/expandable_resources.h"
#include "services/dungeons/dungeon_model.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game::Screens {
namespace {

/// The requirements that keep some heroes out of the team.
std::string HeroFilters(const DungeonModel& dungeon) {
  // No requirements give an empty text, on which SetCommonInfo hides the label. Two entries named
  // A and B give "A / B".
  if (!dungeon.Requirements()) return {};
  const auto entries =
      dungeon.Requirements()->GetEntries({ValidatorIds::Race, ValidatorIds::Role, ValidatorIds::Color});
  return fmt::format("{}", fmt::join(Select(entries, [](const auto& entry) { return entry->Name(); }), " / "));
}

}  // namespace

REGISTER_TYPE(LevelSelectItem);

void LevelSelectItem::Initialize() {
  _inputs += _autoBattleButton->OnClick.Subscribe([this] { OnAutoHandler(); });
  _inputs += _autoCompleteToggle->OnAutoToggleChanged.Subscribe([this](bool isOn) { SetAutoButtonVisual(isOn); });
  _levelScreenRewards->Initialize();
  _uiMaterialSplit->Initialize();
}

void LevelSelectItem::SetLevel(State state, std::shared_ptr<DungeonModel> dungeon, std::shared_ptr<Sprite> picture,
                               const std::vector<Resource>& rewards) {
  Clear();
  // Stored before SetState, because the cover there depends on Stars(), which reads the dungeon.
  _dungeon = std::move(dungeon);
  SetState(state);
  SetCommonInfo(std::move(picture));

  const bool isAuto = state == State::ActiveWithAutoComplete;
  _autoCompleteToggle->ChangeToggle(isAuto);
  _autoCompleteToggle->SetToggleInteractive(isAuto);
  // Set here as well, so that the look fits the state without relying on ChangeToggle to raise the
  // toggle's event.
  SetAutoButtonVisual(isAuto);
  for (const auto& star : _stars) star->Owner().SetActive(false);
  SetCost(_dungeon->Blueprint().Cost.value_or(DungeonResourceCost{ResourceType::CampaignEnergy}));
  _levelScreenRewards->SetResources(rewards);
}

void LevelSelectItem::CheckAndPlayAnimation() {
  // An unrated level plays the unlock only if it is open; a locked card stays as it is.
  if (Stars() > 0) {
    PlayStarAnimations();
  } else if (_currentState == State::Active) {
    _unlockTimelinePlayer->Play();
  }
}

void LevelSelectItem::PlayStarAnimations() {
  for (int i = 0; i < std::ssize(_stars); ++i) {
    _stars[i]->Owner().SetActive(true);
    // With a rating of 2 and three stars, the calls get true, true and false.
    _stars[i]->PlayAnimation(i < Stars(), i);
  }
}

void LevelSelectItem::Clear() {
  _levelScreenRewards->ResetResources();
  _balanceChanges.Dispose();
}

// A card that is hidden while it unlocks must not come back half covered.
void LevelSelectItem::OnDisable() {
  if (_lockedLevelObject && _currentState != State::Locked) _lockedLevelObject->SetActive(false);
}

void LevelSelectItem::SetState(State state) {
  // Cards are reused, so an unlock still playing for the previous level is stopped before the
  // material and the objects are set.
  _unlockTimelinePlayer->Stop();
  _materialProperties->SetValue(0);
  _currentState = state;
  _activeLevelObject->SetActive(state != State::Locked);
  // An open level without stars has both objects active until its unlock is played.
  _lockedLevelObject->SetActive(Stars() == 0);
}

void LevelSelectItem::SetCommonInfo(std::shared_ptr<Sprite> picture) {
  const Dungeon& dungeon = _dungeon->Blueprint();
  const std::string filters = HeroFilters(*_dungeon);
  _activeCommonItem.LevelImage->SetSprite(std::move(picture));
  _activeCommonItem.Requirements->SetText(filters);
  _activeCommonItem.Requirements->Owner().SetActive(!filters.empty());
  _levelName->SetText(dungeon.Name);
  _power->SetText(fmt::format("{}", dungeon.Requirements.value_or(DungeonRequirements()).MinimumTeamPower));
}

void LevelSelectItem::SetCost(const DungeonResourceCost& cost) {
  const auto resource = _resourceService->CreateOrGet(cost.ResourceId);
  const int price = cost.ResourceAmount;
  _costResourceId = cost.ResourceId;
  _cost->SetText(std::to_string(price));
  _costIcon->SetSprite(_iconLoader->Load(resource->Blueprint().IconAssetPath));
  // The price is captured by value because cost can refer to a temporary, as it does in the call
  // from SetLevel.
  _balanceChanges =
      resource->AmountChanged.Subscribe([this, price](auto, auto amount) { SetAutoButton(amount >= price); });
  SetAutoButton(IResourceService::CanWithdraw(*resource, price));
}

void LevelSelectItem::SetAutoButton(bool isAffordable) {
  _isAffordable = isAffordable;
  _cost->SetColor(isAffordable ? _costAvailableColor : _costDisableColor);
  // With a handler the button itself stays interactable, so a tap still arrives and OnAutoHandler
  // can lead to the refill.
  if (_autoBattleActiveHandler) return _autoBattleActiveHandler->SetActive(isAffordable);
  _autoBattleButton->SetInteractable(isAffordable);
}

void LevelSelectItem::SetAutoButtonVisual(bool isAuto) {
  _autoBattleButtonText->SetText(isAuto ? _autoText : _activeText);
  _autoBattleImage->SetSprite(isAuto ? _autoBattleSprite : _activeBattleSprite);
}

void LevelSelectItem::OnAutoHandler() {
  if (!_isAffordable) return RefillButtonClickedCommand(_costResourceId, _refillTargetUi).Execute();
  // Points at the blueprint but shares ownership of the model, so the blueprint lives as long as a
  // receiver holds the pointer.
  const std::shared_ptr<const Dungeon> blueprint(_dungeon, &_dungeon->Blueprint());
  _messengerService->Publish(LevelSelectEventMessage(blueprint, _currentState, _autoCompleteToggle->IsOn()));
}

int LevelSelectItem::Stars() const { return _dungeon->HasBeenPlayed() ? _dungeon->DungeonFinished()->Rating : 0; }

}  // namespace Zendra::Vantorra::Game::Screens
