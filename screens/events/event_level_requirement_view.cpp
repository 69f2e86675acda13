/*
 * Compares the player's record of one required hero with a level and a star minimum, and switches
 * on the one look that fits. Setup picks the hero and follows the changes of its record until the
 * next Setup, Terminate or destruction. The ready object's active state doubles as the answer of
 * IsRequirementFilled, so ShowLook decides both what is seen and whether the requirement counts as
 * met.
 */
#include "screens/events/event_level_requirement_view.h"

#include <algorithm>

#include "foundation/ui/dialogs/generic_dialog_handlers.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "screens/main/main_scene.h"
#include "services/characters/character_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(EventLevelSelectionRequirementView);

void EventLevelSelectionRequirementView::Setup(std::optional<Guid> heroId, std::optional<int> levelRequirement,
                                               std::optional<int> starRequirement,
                                               const std::vector<PlayerCombatant>& combatants) {
  // Dropped even when no hero follows, or a change of the previous hero would still write into
  // this view.
  _heroChanges.Dispose();
  Owner().SetActive(heroId.has_value());
  if (!heroId) return;

  // A missing model marks the first setup with a hero: the icon's assets and the click handler are
  // set up once, and later calls only swap the hero.
  if (!_characterModel) {
    const auto mainScene = SystemOf<World>().FindFirst<MainScene>();
    _heroIconView->Initialize(mainScene->GetMainSceneListItemPoolInitializer().GetHeroCollectionListItemAssets());
    _click = _button->OnClick.Subscribe([this] { OnButtonClick(); });
  }
  _levelRequirement = levelRequirement;
  _starRequirement = starRequirement;
  _characterModel = _characterService->CreateOrGet(*heroId);
  const auto record = std::ranges::find(combatants, *heroId, &PlayerCombatant::CharacterId);
  _playerCombatant = record == combatants.end() ? std::nullopt : std::optional(*record);

  // The icon greys itself at every change of the hero, so it has to hear of one before this view does.
  _heroIconView->Show(_characterModel);
  _heroChanges = _characterModel->PlayerCombatantChanged.Subscribe([this](const auto&, const auto& current) {
    if (!current) return;
    _playerCombatant = *current;
    UpdateView();
    // Raised after the redraw, because a listener that asks IsRequirementFilled reads the look
    // just set.
    OnRecordChanged(*current);
  });
  UpdateView();
}

void EventLevelSelectionRequirementView::Terminate() {
  _heroChanges.Dispose();
  _heroIconView->OnReturnedToPool();
}

// Level is checked before stars, so a hero who lacks both shows only the level. Reaching the
// minimum is enough: with a minimum of 10, level 10 passes and level 9 does not.
void EventLevelSelectionRequirementView::UpdateView() {
  if (!_playerCombatant) {
    ShowLook(_findObject);
  } else if (_levelRequirement && _playerCombatant->Level < *_levelRequirement) {
    _requirementUpgradeText->SetText(fmt::format("Require level {0}", *_levelRequirement));
    ShowLook(_upgradeObject);
  } else if (_starRequirement && _playerCombatant->Stars < *_starRequirement) {
    _requirementStarsText->SetText(fmt::format("Require {0} stars", *_starRequirement));
    ShowLook(_starObject);
  } else {
    ShowLook(_readyObject);
  }
}

void EventLevelSelectionRequirementView::ShowLook(const Ref<SceneObject>& look) {
  for (const auto& each : {_readyObject, _upgradeObject, _starObject, _findObject}) each->SetActive(each == look);
  const bool isLocked = look != _readyObject;
  _heroIconView->UpdateUnlockableState(false, isLocked);
  _button->SetInteractable(isLocked);
}

void EventLevelSelectionRequirementView::OnButtonClick() {
  if (!_playerCombatant) {
    FindResourceDialogHandler().ShowAsync();
    return;
  }
  _globalStateService->SelectedCharacterId = _characterModel->Id();
  _uiService->CreateAndShow(UiId::HeroScreen);
}

}  // namespace Zendra::Vantorra::Game::Screens
