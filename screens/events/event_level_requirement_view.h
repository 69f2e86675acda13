#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "commons/event.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "rules/combatants/combatant.h"
#include "screens/heroes/hero_icon_view.h"

namespace Zendra::Vantorra::Game {
class ICharacterService;
class IUiService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// One hero whom an event's level asks for: ready, or what it lacks, with a button that leads to the remedy.
class EventLevelSelectionRequirementView final : public Component {
 public:
  /// Without a hero the view is hidden.
  void Setup(std::optional<Guid> heroId, std::optional<int> levelRequirement, std::optional<int> starRequirement,
             const std::vector<PlayerCombatant>& combatants);
  bool IsRequirementFilled() const { return !Owner().IsActiveSelf() || _readyObject->IsActiveSelf(); }
  void Terminate();

  /// The hero has changed, and the view shows its new record.
  Event<const PlayerCombatant&> OnRecordChanged;

 private:
  void OnDestroy() override { _heroChanges.Dispose(); }
  void UpdateView();
  void ShowLook(const Ref<SceneObject>& look);
  void OnButtonClick();

  Ref<HeroIconView> _heroIconView;
  Ref<SceneObject> _readyObject;
  Ref<SceneObject> _upgradeObject;
  Ref<Label> _requirementUpgradeText;
  Ref<SceneObject> _starObject;
  Ref<Label> _requirementStarsText;
  Ref<SceneObject> _findObject;
  Ref<Button> _button;

  Injected<ICharacterService> _characterService;
  Injected<GlobalStateService> _globalStateService;
  Injected<IUiService> _uiService;
  std::shared_ptr<CharacterModel> _characterModel;
  /// None while the player does not own the hero.
  std::optional<PlayerCombatant> _playerCombatant;
  std::optional<int> _levelRequirement;
  std::optional<int> _starRequirement;
  Subscription _heroChanges;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(EventLevelSelectionRequirementView, (Component), (), (),
                       (_heroIconView, _readyObject, _upgradeObject, _requirementUpgradeText, _starObject,
                        _requirementStarsText, _findObject, _button))
};

}  // namespace Zendra::Vantorra::Game::Screens
