/*
 * Declares the director that plays a change of room, the context it works from and the factories
 * that build both. The director owns its copy of the context, but the combatants and helpers in it
 * are borrowed through pointers and have to last until its task ends. The hybrid classes add only
 * a concrete Create().
 */
#pragma once

#include <string>

#include "combat_scene/directors/combat_director.h"
#include "foundation/ui/ui_service.h"
#include "platform/container/injected.h"
#include "platform/container/signal_bus.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CombatPresentationContextBase;
class CombatPresentationTeamsLoaderBase;
class EnvironmentPresentation;
class MarkersSubDirectorBase;

struct WaveStartedDirectorBaseContext {
  /// From 0.
  int CurrentWaveIndex = 0;
  int NumWaves = 0;
  CombatantList PlayerCombatants;
  CombatantList EnemyCombatants;
  // Empty for the first wave; SwitchRoom() terminates their presentations.
  CombatantList PreviousEnemyCombatants;
  // This and the next two pointers must be set, as the director uses them unchecked.
  Combats::EnvironmentPresentation* EnvironmentPresentation = nullptr;
  CombatPresentationTeamsLoaderBase* CombatPresentationTeamsLoader = nullptr;
  MarkersSubDirectorBase* MarkerSubDirector = nullptr;
  std::string EnvironmentId;
  /// They then come back with the leader's landing; otherwise they arrive at once.
  bool HideHeroes = true;
};

using HybridWaveStartedDirectorContext = WaveStartedDirectorBaseContext;

/// The change of room: the heroes run out, an overlay covers the switch, and the next enemies stand ready.
class WaveStartedDirectorBase : public CombatDirectorBase {
 public:
  // In seconds, like the four below. This and the next two apply only after the first wave.
  static constexpr float DelayToRunOut = 1;
  static constexpr float DelayToShowTransition = 0.5f;
  static constexpr float WaitTransitionTime = 1;
  // Runs between the removal of the cover and the room indicator.
  static constexpr float WaitTransitionOutTime = 2;
  static constexpr float RoomIndicatorTime = 1;

  explicit WaveStartedDirectorBase(WaveStartedDirectorBaseContext context) : _context(std::move(context)) {}

  Task<> ExecuteAsync() override;

 protected:
  // Runs while the cover is up. An override has to leave the new room ready, as the cover is
  // removed right after it.
  virtual void SwitchRoom(bool hideHeroes);

 private:
  void RunOut();
  void RemoveCover(const Ref<UiBase>& transitionOverlay);
  void ShowRoomIndicator();

  Injected<IUiService> _uiService;
  Injected<SignalBus> _signalBus;
  WaveStartedDirectorBaseContext _context;
};

class HybridWaveStartedDirector final : public WaveStartedDirectorBase {
 public:
  using WaveStartedDirectorBase::WaveStartedDirectorBase;
};

// Listens for the start of a wave from its constructor on; subclasses choose the type of the
// director.
class WaveStartedDirectorFactoryBase : public CombatDirectorFactoryBase {
 public:
  WaveStartedDirectorFactoryBase(CombatManagerBase& combatManager, CombatPresentationContextBase& presentationContext,
                                 CombatPresentationTeamsLoaderBase& teamsLoader,
                                 MarkersSubDirectorBase& markersSubDirector);

 protected:
  virtual std::shared_ptr<ICombatDirector> Create(CombatState& state) = 0;
  WaveStartedDirectorBaseContext CreateDirectorContext(const CombatState& state) const;

 private:
  CombatPresentationContextBase& _presentationContext;
  CombatPresentationTeamsLoaderBase& _combatPresentationTeamsLoader;
  MarkersSubDirectorBase& _markersSubDirector;
};

class HybridWaveStartedDirectorFactory final : public WaveStartedDirectorFactoryBase {
 public:
  using WaveStartedDirectorFactoryBase::WaveStartedDirectorFactoryBase;

 private:
  std::shared_ptr<ICombatDirector> Create(CombatState& state) override;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
