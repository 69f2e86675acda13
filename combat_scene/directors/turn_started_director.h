#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "combat_scene/directors/ability_result_factory.h"
#include "combat_scene/directors/combat_director.h"
#include "combat_scene/directors/turn_start_handlers.h"
#include "foundation/messaging/messenger_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class CardSubDirector;
class CombatService;
class MarkersSubDirectorBase;

struct TurnStartedDirectorContextBase {
  /// The heroes, then the wave's enemies.
  CombatantList Combatants;
  /// What has changed since the last ability, turn or wave ended.
  std::shared_ptr<Combats::AbilityResult> AbilityResult;
  /// Also true when the heroes have all fallen.
  bool IsWaveCompleted = false;
  /// What those whose turn it is carry. It is asked when the director plays; without it they carry nothing.
  std::function<std::vector<CachedStatusEffect>()> StatusEffects;
  MarkersSubDirectorBase* MarkersSubDirector = nullptr;
  IMessengerService* MessengerService = nullptr;
  std::shared_ptr<Combats::StatusEffectResultHandler> StatusEffectResultHandler;
  /// Heroes that no landing has brought back arrive now. A script hides heroes on purpose, and leaves this off.
  bool HiddenHeroesArrive = false;
};

struct HybridTurnStartedDirectorContext : TurnStartedDirectorContextBase {
  Combats::CombatService* CombatService = nullptr;
  Combats::CardSubDirector* CardSubDirector = nullptr;
  CombatantType CurrentTeamType = CombatantType::Player;
};

/// Brings the bars up to date, shows the ticks of effects over time, and marks whose turn it is.
class TurnStartedDirectorBase : public CombatDirectorBase {
 public:
  Task<> ExecuteAsync() override;

 protected:
  explicit TurnStartedDirectorBase(TurnStartedDirectorContextBase context) : _context(std::move(context)) {}

  virtual bool ShouldStartTurn() const { return !_context.IsWaveCompleted; }
  virtual CombatantType GetCurrentCombatantType() const = 0;
  virtual void StartTurn();
  std::vector<CachedStatusEffect> StatusEffects() const;

  TurnStartedDirectorContextBase _context;
};

/// First deals the new cards, locks those of heroes who cannot act, and shows the ultimate charges.
class HybridTurnStartedDirector final : public TurnStartedDirectorBase {
 public:
  explicit HybridTurnStartedDirector(const HybridTurnStartedDirectorContext& context);

  Task<> ExecuteAsync() override;

 private:
  CombatantType GetCurrentCombatantType() const override { return _currentTeamType; }
  void StartTurn() override;

  CombatService& _combatService;
  CardSubDirector& _cardSubDirector;
  CombatantType _currentTeamType;
};

class TurnStartedDirectorFactoryBase : public CombatDirectorFactoryBase {
 public:
  void Terminate() override;

 protected:
  TurnStartedDirectorFactoryBase(CombatManagerBase& combatManager, MarkersSubDirectorBase& markersSubDirector,
                                 IMessengerService& messengerService, std::shared_ptr<ITaskDelayer> taskDelayer,
                                 std::shared_ptr<AbilityResultFactoryBase> abilityResultFactory);

  /// When a turn or a wave has ended.
  virtual void ResetAbilityResult() { _abilityResultFactory->Clear(); }
  virtual std::shared_ptr<ICombatDirector> Create(CombatState& combatState) = 0;
  /// All but the status effects.
  TurnStartedDirectorContextBase CreateDirectorContext(const CombatState& combatState) const;

  std::shared_ptr<AbilityResultFactoryBase> _abilityResultFactory;

 private:
  MarkersSubDirectorBase& _markersSubDirector;
  IMessengerService& _messengerService;
  std::shared_ptr<StatusEffectResultHandler> _statusEffectResultHandler;
};

class HybridTurnStartedDirectorFactory final : public TurnStartedDirectorFactoryBase {
 public:
  HybridTurnStartedDirectorFactory(Hybrid::CombatManager& combatManager, MarkersSubDirectorBase& markersSubDirector,
                                   CombatService& combatService, IMessengerService& messengerService,
                                   std::shared_ptr<ITaskDelayer> taskDelayer, CardSubDirector& cardSubDirector);

 private:
  void ResetAbilityResult() override;
  std::shared_ptr<ICombatDirector> Create(CombatState& combatState) override;

  CombatService& _combatService;
  CardSubDirector& _cardSubDirector;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
