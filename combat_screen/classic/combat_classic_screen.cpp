/*
 * Wires the parts of the classic battle's interface to the models in the screen's state. The
 * abilities stay hidden until SetCombatantInfo() supplies a combatant.
 */
#include "combat_screen/classic/combat_classic_screen.h"

#include "combat_engine/state/combatant_state.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CombatClassicScreen);

void CombatClassicScreen::InitializeInternal(CombatScreenState& state) {
  _turnOrderPresenter->Initialize();
  _autoCombatInputModePresenter->Initialize(state.AutoCombatModel);
  _autoCombatAiPresenter->Initialize(state.AutoCombatModel);
  // This and the two presenters above share one model, so a change made through one reaches the
  // others.
  _abilitiesPresenter->Initialize(state.AutoCombatModel);
  _combatSpeedPresenter->Initialize(state.CombatSpeedModel);
  HideCombatantInfo();
}

void CombatClassicScreen::SetCombatantInfo(const CombatantState& combatantState) {
  _abilitiesPresenter->Show(true);
  _abilitiesPresenter->SetAbilities(combatantState.Character(), combatantState.ActiveAbilities());
}

void CombatClassicScreen::HideCombatSpeedInfo() {
  // Hides the parent, so whatever else sits under it disappears with the speed button.
  _combatSpeedPresenter->Owner().Parent()->SetActive(false);
  _autoCombatAiPresenter->Owner().SetActive(false);
}

void CombatClassicScreen::Terminate() {
  // Ends this presenter's subscriptions before the base class shuts down.
  _autoCombatAiPresenter->Terminate();
  CombatScreenBase::Terminate();
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
