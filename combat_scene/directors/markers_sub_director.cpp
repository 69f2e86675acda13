/*
 * Shows and hides the combat markers as turns start and end and as the chosen targets change. The
 * turn calls set a flag that lets manual play show selection markers, while two subscriptions
 * react to target and strategy changes. The paths that show selection markers meet in one refresh,
 * which validates the targets and then redraws the ally and enemy markers. Automatic mode
 * refreshes them whatever the flag says.
 */
#include "combat_scene/directors/markers_sub_director.h"

#include "combat_scene/model/combat_targets.h"
#include "combat_scene/presentation/character_presentation.h"
#include "combat_scene/presentation/presentation_context.h"

namespace Zendra::Vantorra::Game::Core::Combats {

MarkersSubDirector::MarkersSubDirector(const AutoCombatModel& autoCombatModel, CombatTargets& targets,
                                       MarkersPresentation& markers)
    : _autoCombatModel(autoCombatModel), _targets(targets), _markers(markers) {
  // The changed combatant is ignored, since the refresh reads both targets again.
  _targetEvents += targets.TargetChanged.Subscribe([this](CombatantState&) { OnTargetChanged(); });
  _targetEvents += targets.TargetingStrategyChanged.Subscribe(
      [this](const auto*, const auto* current) { OnTargetingStrategyChanged(current); });
}

// The flag is raised for either side's turn, but in manual play an NPC turn leaves the markers as
// they are until a target changes.
void MarkersSubDirector::TurnStarted(CombatantType combatantType) {
  _manualInteractionAllowed = true;
  if (IsAuto() || combatantType == CombatantType::Player) UpdatePlayerMarkers();
}

void MarkersSubDirector::SetActiveCharacterMarker(const CombatantState& currentCombatant) {
  _markers.Show(MarkerType::ActiveCharacter, PresentationOf(currentCombatant).Transform()->Position());
}

void MarkersSubDirector::HideAllMarkers() { _markers.HideAllMarkers(); }

void MarkersSubDirector::EndTurn() {
  _manualInteractionAllowed = false;
  if (!IsAuto()) HideAllMarkers();
}

bool MarkersSubDirector::IsAuto() const { return _autoCombatModel.InputMode() == PlayerInputMode::Auto; }

void MarkersSubDirector::OnTargetChanged() {
  if (IsAuto() || _manualInteractionAllowed) UpdatePlayerMarkers();
}

// Goes by the strategy passed in, not by IsAuto(). A null or other strategy fails the cast and
// hides the markers only outside a turn.
void MarkersSubDirector::OnTargetingStrategyChanged(const ICombatTargetingStrategy* current) {
  if (dynamic_cast<const AutoTargetingStrategy*>(current)) {
    UpdatePlayerMarkers();
  } else if (!_manualInteractionAllowed) {
    HideAllMarkers();
  }
}

void MarkersSubDirector::UpdatePlayerMarkers() {
  // Runs first so that both reads below see the targets as validated.
  _targets.Validate();
  UpdateSelectedMarker(_targets.Player(), MarkerType::SelectedAlly);
  UpdateSelectedMarker(_targets.Npc(), MarkerType::SelectedEnemy);
}

void MarkersSubDirector::UpdateSelectedMarker(const CombatantState* target, MarkerType markerType) {
  // The engine is ahead of the stage, so a target may not have been put on it yet.
  if (!target || !FindPresentation(*target)) return _markers.Hide(markerType);
  // Reached only once FindPresentation() has found the target on the stage.
  const CharacterPresentation& presentation = PresentationOf(*target);
  _markers.Show(markerType, markerType == MarkerType::SelectedAlly ? presentation.GetHealthBarAnchorPosition()
                                                                   : presentation.GetHeadAnchor());
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
