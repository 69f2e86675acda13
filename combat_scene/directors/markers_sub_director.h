/*
 * Declares the interface through which the markers are driven, and an implementation that also
 * listens to the targets by itself. The implementation keeps references and subscriptions, so its
 * collaborators have to outlive it, and Terminate() ends its listening.
 */
#pragma once

#include "combat_engine/state/combatant_state.h"
#include "combat_scene/markers/combat_markers.h"
#include "commons/event.h"

namespace Zendra::Vantorra::Game {
class AutoCombatModel;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class CombatTargets;
class ICombatTargetingStrategy;
class MarkersPresentation;

/// Decides when and where the markers show.
class MarkersSubDirectorBase {
 public:
  virtual ~MarkersSubDirectorBase() = default;

  virtual void TurnStarted(CombatantType combatantType) = 0;
  virtual void SetActiveCharacterMarker(const CombatantState& currentCombatant) = 0;
  virtual void HideAllMarkers() = 0;
  virtual void Terminate() = 0;
  virtual void EndTurn() = 0;
};

/// The selection markers follow the targets during a turn, and all the time in automatic combat.
class MarkersSubDirector final : public MarkersSubDirectorBase {
 public:
  MarkersSubDirector(const AutoCombatModel& autoCombatModel, CombatTargets& targets, MarkersPresentation& markers);

  void TurnStarted(CombatantType combatantType) override;
  void SetActiveCharacterMarker(const CombatantState& currentCombatant) override;
  void HideAllMarkers() override;
  // Ends only the reactions to target changes; markers already on show stay, and the turn methods
  // still work.
  void Terminate() override { _targetEvents.Clear(); }
  void EndTurn() override;

 private:
  bool IsAuto() const;
  void OnTargetChanged();
  void OnTargetingStrategyChanged(const ICombatTargetingStrategy* current);
  void UpdatePlayerMarkers();
  void UpdateSelectedMarker(const CombatantState* target, MarkerType markerType);

  const AutoCombatModel& _autoCombatModel;
  CombatTargets& _targets;
  MarkersPresentation& _markers;
  Subscriptions _targetEvents;
  // True from TurnStarted() to EndTurn(), and false before the first turn, so that manual target
  // changes show nothing yet.
  bool _manualInteractionAllowed = false;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
