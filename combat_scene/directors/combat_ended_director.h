/*
 * Declares the directors that end a battle and the factories that make them, each in a classic and
 * a hybrid form. A factory fills a context when the engine reports the end, and the director keeps
 * a copy, so it can play later without asking the battle's state for the outcome. The shared base
 * classes hold nearly all the behaviour; the hybrid pair only carries a signal bus along. Pointers
 * and references to the presentation objects are borrowed, so their owners must keep them alive
 * until the director has played.
 */
#pragma once

#include <optional>

#include "combat_scene/directors/combat_director.h"
#include "platform/container/injected.h"
#include "platform/container/signal_bus.h"

namespace Zendra::Vantorra::Game {
class FtueService;
class ILevelStateAnalytics;
class IUiService;
class QualitySettingsService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Core::Combats {

class CombatPresentationContextBase;
class EnvironmentPresentation;
class IClockKeeperAdapter;

// Owns nothing that it points to. The environment must be set, because the director uses it
// without a check; the clock adapter may be null.
struct CombatEndedDirectorContextBase {
  // The type is qualified because the member bears the same name and would otherwise hide it.
  Combats::EnvironmentPresentation* EnvironmentPresentation = nullptr;
  /// The stars of a victory; absent for a defeat.
  std::optional<int> CombatRating;
  /// Without one the battle's clock keeps its pace.
  IClockKeeperAdapter* ClockKeeperAdapter = nullptr;
};

using ClassicCombatEndedDirectorContext = CombatEndedDirectorContextBase;

// Passing it as its base drops the bus, so the hybrid director has to take that pointer out
// itself.
struct HybridCombatEndedDirectorContext : CombatEndedDirectorContextBase {
  // When null, the hybrid director plays without firing its signal.
  Platform::SignalBus* SignalBus = nullptr;
};

/// The last director of a battle: it hides the stage and opens the victory or the defeat screen.
class CombatEndedDirectorBase : public CombatDirectorBase {
 public:
  explicit CombatEndedDirectorBase(const CombatEndedDirectorContextBase& context) : _context(context) {}

  Task<> ExecuteAsync() override;

 private:
  void HandleEnd(std::optional<int> rating);
  void ShowVictoryScreen(int stars);
  void ShowDefeatScreen();
  void LogAnalyticsTutorialFunnelFirstLevelFinished();

  Injected<IUiService> _uiService;
  Injected<GlobalStateService> _globalState;
  Injected<ILevelStateAnalytics> _levelAnalytics;
  Injected<QualitySettingsService> _qualitySettingsService;
  Injected<FtueService> _ftueService;
  // A copy, since the factory passes a temporary that is gone before the director plays.
  CombatEndedDirectorContextBase _context;
};

class ClassicCombatEndedDirector final : public CombatEndedDirectorBase {
 public:
  using CombatEndedDirectorBase::CombatEndedDirectorBase;
};

class HybridCombatEndedDirector final : public CombatEndedDirectorBase {
 public:
  // The base class keeps only its own part of the context, so the bus is stored here separately.
  explicit HybridCombatEndedDirector(const HybridCombatEndedDirectorContext& context)
      : CombatEndedDirectorBase(context), _signalBus(context.SignalBus) {}

  Task<> ExecuteAsync() override;

 private:
  SignalBus* _signalBus;
};

/// Make it after the validation's factory: both hear of a victory, and the end screen needs the rewards.
class CombatEndedDirectorFactoryBase : public CombatDirectorFactoryBase {
 public:
  // Subscribes to the battle's completion and to the death of the player's team; either one yields
  // a director.
  CombatEndedDirectorFactoryBase(CombatManagerBase& combatManager, CombatPresentationContextBase& presentationContext,
                                 IClockKeeperAdapter& clockKeeperAdapter);

 protected:
  // Called while the engine's event is being delivered. The context lives only for the call, so an
  // implementation must copy what it needs.
  virtual std::shared_ptr<ICombatDirector> Create(const CombatEndedDirectorContextBase& context) = 0;

 private:
  // Absent when all players are dead, otherwise the evaluator's rating.
  static std::optional<int> DetermineCombatRating(const CombatState& state);
};

class ClassicCombatEndedDirectorFactory final : public CombatEndedDirectorFactoryBase {
 public:
  using CombatEndedDirectorFactoryBase::CombatEndedDirectorFactoryBase;

 private:
  std::shared_ptr<ICombatDirector> Create(const CombatEndedDirectorContextBase& context) override;
};

class HybridCombatEndedDirectorFactory final : public CombatEndedDirectorFactoryBase {
 public:
  HybridCombatEndedDirectorFactory(CombatManagerBase& combatManager, CombatPresentationContextBase& presentationContext,
                                   IClockKeeperAdapter& clockKeeperAdapter, SignalBus& signalBus)
      : CombatEndedDirectorFactoryBase(combatManager, presentationContext, clockKeeperAdapter), _signalBus(signalBus) {}

 private:
  std::shared_ptr<ICombatDirector> Create(const CombatEndedDirectorContextBase& context) override;

  // Each director gets a pointer to this bus, so it must outlive the directors as well as the
  // factory.
  SignalBus& _signalBus;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
