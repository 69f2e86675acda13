#pragma once

#include <memory>

#include "combat_engine/ai/ai_strategy.h"
#include "combat_scene/model/combat_messages.h"
#include "foundation/messaging/messenger_service.h"
#include "platform/container/injected.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {
class FtueService;
}

namespace Zendra::Vantorra::Game::Core::Combats {

/// Supplies the actions of one side. The state must outlive the wait.
class IHybridInputHandler {
 public:
  virtual ~IHybridInputHandler() = default;
  virtual Task<Hybrid::CombatAction> GetInputAsync(const CombatState* state) = 0;
  /// Cancels a wait that is under way.
  virtual void Terminate() {}
};

/// Remembers the player's last card message, and lets the tutorial go on when it waits for one.
class PlayerHybridInputStrategy final : public Hybrid::IInputStrategy {
 public:
  explicit PlayerHybridInputStrategy(std::shared_ptr<CombatTargets> targets) : _targets(std::move(targets)) {}

  void Initialize();
  void Terminate() { _cardMessages.Clear(); }

  Hybrid::CombatAction Execute(const CombatState& state) override;
  void SetAbilityCardMessage(std::shared_ptr<const AbilityCardMessage> message) { _lastMessage = std::move(message); }

 private:
  void OnAbilityCardUseMessage(AbilityCardUseMessage message);
  void OnAbilityCardMoveMessage(const AbilityCardMoveMessage& message);
  void CheckFtueAbilityUse(const Hybrid::CombatAction& action);

  Injected<FtueService> _ftueService;
  Injected<IMessengerService> _messengerService;
  std::shared_ptr<CombatTargets> _targets;
  std::shared_ptr<const AbilityCardMessage> _lastMessage;
  Subscriptions _cardMessages;
};

/// Waits for a card message. Of several in one frame, the last counts.
class PlayerHybridInputHandler final : public IHybridInputHandler,
                                       public std::enable_shared_from_this<PlayerHybridInputHandler> {
 public:
  explicit PlayerHybridInputHandler(std::shared_ptr<CombatTargets> targets);

  Task<Hybrid::CombatAction> GetInputAsync(const CombatState* state) override;
  void Terminate() override;

 private:
  std::shared_ptr<CombatTargets> _targets;
  PlayerHybridInputStrategy _strategy;
  CompletionSource<> _decided;
  CancellationSource _terminated;
};

class AiHybridInputHandler final : public IHybridInputHandler,
                                   public std::enable_shared_from_this<AiHybridInputHandler> {
 public:
  /// In seconds. An answer within the frame is all that keeps the deck shut during the enemies' turn.
  static constexpr float MIN_WAIT_TIME = 0;
  static constexpr float MAX_WAIT_TIME = 0;

  Task<Hybrid::CombatAction> GetInputAsync(const CombatState* state) override;

 private:
  static Task<> RandomDelayAsync();

  Hybrid::AiInputStrategy _ai;
};

/// Asks the side whose turn it is.
class HybridInputController {
 public:
  HybridInputController(std::shared_ptr<const CombatState> state, std::shared_ptr<IHybridInputHandler> playerHandler,
                        std::shared_ptr<IHybridInputHandler> aiHandler = nullptr);

  Task<Hybrid::CombatAction> WaitForInputAsync() const { return GetCurrentInputHandler().GetInputAsync(_state.get()); }
  IHybridInputHandler& GetCurrentInputHandler() const;
  void Terminate();

 private:
  std::shared_ptr<const CombatState> _state;
  std::shared_ptr<IHybridInputHandler> _playerHandler;
  std::shared_ptr<IHybridInputHandler> _aiHandler;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
