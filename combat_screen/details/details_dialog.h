/*
 * Declares a dialog that holds on to one combatant's state and the pooled rows currently showing
 * its effects. SetCombatant is the way in for both the first display and every refresh, and
 * Terminate gives the borrowed views back.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat_engine/state/combatant_state.h"
#include "combat_screen/bars/character_bar.h"
#include "combat_screen/details/status_effect_detail.h"
#include "combat_screen/details/tooltip.h"
#include "foundation/ui/controls/level_tab.h"
#include "foundation/ui/ui_base.h"

namespace Zendra::Vantorra::Game {
class AbilityIconsLoader;
namespace Screens {
class HeroScreenAbilitiesContainerBase;
}
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Core::Combats {

/// A combatant's health, status effects and abilities. It follows the battle from turn to turn.
class DetailsDialog final : public UiBase {
 public:
  /// Reads the battle's state, so no action may be in flight.
  void SetCombatant(const CombatantState& combatantState);
  // Ends the subscriptions and returns pooled views, whichever way the dialog is closed.
  void Terminate() override;

 private:
  void SetUp();
  void SelectTab(int index);
  void DrawHeader();
  void DrawStatusEffects();
  void DrawAbilities();
  Ref<StatusEffectDetail> TakeRow();
  StatusEffectInfo InfoOf(const std::string& assetId) const;
  // Serves status rows and ability views alike; repeating an unchanged request toggles the
  // tooltip.
  void RequestTooltip(Vec3 position, const std::string& title, const std::string& description, Color titleColor);
  void ReturnToPools();
  void OnCloseButtonClicked() override;

  Ref<Label> _characterName;
  Ref<Label> _characterHealth;
  Ref<CharacterBar> _characterBar;
  std::vector<Ref<LevelTab>> _tabs;
  // Parallel to _tabs: the tab at index i shows the container at index i and hides the others.
  std::vector<Ref<SceneObject>> _contentContainers;
  Ref<Button> _closeButton;
  Ref<Button> _inputBlockerButton;
  // The name of its object is also the key of the row pool, so registering and taking must use the
  // same one.
  Ref<StatusEffectDetail> _statusEffectTemplate;
  Ref<SceneObject> _statusEffectsAnchor;
  Ref<SceneObject> _noBuffDebuffText;
  std::shared_ptr<Sprite> _unknownEffectIcon;
  std::vector<Ref<Screens::HeroScreenAbilitiesContainerBase>> _abilityContainers;
  Ref<TooltipPresenter> _tooltipPresenter;

  Injected<ISceneObjectPoolService> _pools;
  Injected<AbilityIconsLoader> _abilityIconsLoader;
  // After a redraw this holds exactly one row for each active effect, in the same order.
  std::vector<Ref<StatusEffectDetail>> _listStatusEffectsDetails;
  std::shared_ptr<StatusEffectsSettings> _statusEffectsSettings;
  // Null before the first SetCombatant and after the close button, which the update handler
  // checks.
  std::shared_ptr<const CombatantState> _combatantState;
  Subscriptions _subscriptions;
  bool _isInitialized = false;

  BOOST_DESCRIBE_CLASS(DetailsDialog, (UiBase), (), (),
                       (_characterName, _characterHealth, _characterBar, _tabs, _contentContainers, _closeButton,
                        _inputBlockerButton, _statusEffectTemplate, _statusEffectsAnchor, _noBuffDebuffText,
                        _unknownEffectIcon, _abilityContainers, _tooltipPresenter))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
