/*
 * Bundles what a battle's directors act on. The base holds the markers and the environment, so
 * code that needs no particular screen can take it, and the template adds the screen under its
 * exact type. Constructing a context also sets up the markers from that screen.
 */
#pragma once

#include <map>

#include "combat_scene/environment/environment_presentation.h"
#include "combat_scene/markers/combat_markers.h"

namespace Zendra::Vantorra::Game::Core::Combats {

// Forward declarations suffice here, but code that constructs a context needs the screen's full
// definition, because the conversion to `CombatScreenBase` depends on it.
class CombatClassicScreen;
class CombatHybridScreen;
class CombatScreenBase;

/// The three markers of a battle. They start hidden.
class MarkersPresentation {
 public:
  MarkersPresentation(Ref<CombatMarkerBase> activeCharacterGroundMarker, const CombatScreenBase& combatScreen);

  void Show(MarkerType type, Vec3 position);
  void Hide(MarkerType type);
  void HideAllMarkers();

 private:
  std::map<MarkerType, Ref<CombatMarkerBase>> _markers;
};

/// What the directors of a battle act on, besides the combatants. The scene owns it.
class CombatPresentationContextBase {
 public:
  CombatPresentationContextBase(Ref<CombatMarkerBase> groundMarker, const CombatScreenBase& combatScreen)
      : Markers(std::move(groundMarker), combatScreen) {}

  MarkersPresentation Markers;
  EnvironmentPresentation Environment;
};

template <class TScreen>
class CombatPresentationContext final : public CombatPresentationContextBase {
 public:
  // The base is initialized before the member, so the screen is dereferenced before it is moved
  // from. It must not be null.
  CombatPresentationContext(Ref<CombatMarkerBase> groundMarker, Ref<TScreen> combatScreen)
      : CombatPresentationContextBase(std::move(groundMarker), *combatScreen), CombatScreen(std::move(combatScreen)) {}

  Ref<TScreen> CombatScreen;
};

using CombatHybridPresentationContext = CombatPresentationContext<CombatHybridScreen>;
using CombatClassicPresentationContext = CombatPresentationContext<CombatClassicScreen>;

}  // namespace Zendra::Vantorra::Game::Core::Combats
