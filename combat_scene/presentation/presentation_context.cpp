/*
 * Places, shows and hides a battle's markers, looked up by type in a map that the constructor
 * fills from its caller's ground marker and the screen's two.
 */
#include "combat_scene/presentation/presentation_context.h"

#include "combat_screen/shell/combat_screen_base.h"

namespace Zendra::Vantorra::Game::Core::Combats {

MarkersPresentation::MarkersPresentation(Ref<CombatMarkerBase> activeCharacterGroundMarker,
                                         const CombatScreenBase& combatScreen)
    : _markers{{MarkerType::ActiveCharacter, std::move(activeCharacterGroundMarker)},
               {MarkerType::SelectedAlly, combatScreen.SelectedAllyMarker()},
               {MarkerType::SelectedEnemy, combatScreen.EnemyTargetMarker()}} {
  HideAllMarkers();
}

void MarkersPresentation::Show(MarkerType type, Vec3 position) {
  const auto& marker = _markers.at(type);
  // Moved before it is shown, so it does not appear at its previous place.
  marker->SetPosition(position);
  marker->Show(true);
}

void MarkersPresentation::Hide(MarkerType type) {
  // A null marker is skipped here, whereas `Show` needs a real one.
  if (const auto& marker = _markers.at(type)) marker->Show(false);
}

void MarkersPresentation::HideAllMarkers() {
  for (const auto& [type, marker] : _markers) Hide(type);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
