#pragma once

#include "combat_screen/classic/abilities_presenter.h"
#include "combat_screen/classic/turn_order_presenter.h"
#include "combat_screen/controls/auto_combat.h"
#include "combat_screen/controls/combat_speed.h"
#include "combat_screen/shell/combat_screen_base.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The interface of the classic battle: the turn order, the ability buttons, automatic play and the speed.
class CombatClassicScreen : public CombatScreenBase {
 public:
  virtual TurnOrderPresenter& TurnOrder() const { return *_turnOrderPresenter; }
  /// Offers that combatant's abilities.
  virtual void SetCombatantInfo(const CombatantState& combatantState);
  virtual void HideCombatantInfo() { _abilitiesPresenter->Show(false); }
  /// Hides the controls of speed and automatic play, for a scripted battle.
  void HideCombatSpeedInfo();
  void Terminate() override;

 private:
  void InitializeInternal(CombatScreenState& state) override;

  Ref<AbilitiesPresenter> _abilitiesPresenter;
  Ref<TurnOrderPresenter> _turnOrderPresenter;
  Ref<AutoCombatInputModePresenter> _autoCombatInputModePresenter;
  Ref<AutoCombatAiModePresenter> _autoCombatAiPresenter;
  Ref<CombatSpeedPresenter> _combatSpeedPresenter;

  BOOST_DESCRIBE_CLASS(CombatClassicScreen, (CombatScreenBase), (), (),
                       (_abilitiesPresenter, _turnOrderPresenter, _autoCombatInputModePresenter, _autoCombatAiPresenter,
                        _combatSpeedPresenter))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
