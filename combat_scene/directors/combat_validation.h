#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat_scene/directors/combat_director.h"
#include "foundation/ui/dialogs/generic_dialog_handlers.h"
#include "platform/container/injected.h"
#include "rules/loot/loot_table.h"

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
class DungeonService;
class IResourceService;
struct GlobalStateService;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Core::Combats {

/// Has the server check a won battle, and applies its rewards: once, however often it is tried, and also when the
/// player has left the battle meanwhile. Make it with `make_shared`.
class CombatValidation : public std::enable_shared_from_this<CombatValidation> {
 public:
  /// Posts the battle and blocks for the answer.
  using Resolver = std::function<LootResults()>;

  CombatValidation(Resolver resolve, std::string dungeonId)
      : _resolve(std::move(resolve)), _dungeonId(std::move(dungeonId)) {}

  /// Begins an attempt, at the step where the last one failed. Any thread may start the first.
  void Start() { _validationTask = ValidateCombatAsync(); }
  /// The latest attempt; absent before the first and after `End`.
  const std::optional<Task<>>& ValidationTask() const { return _validationTask; }
  /// Gives up, or leaves the running attempt to itself: the global state's reward list may be a later battle's by the
  /// time it ends.
  void End() {
    _validationTask.reset();
    _isEnded = true;
  }

 private:
  Task<> ValidateCombatAsync();
  void UpdatedResources(const LootResults& results);
  Task<> SaveProgress();

  Injected<IResourceService> _resourceService;
  Injected<DungeonService> _dungeonService;
  Injected<GlobalStateService> _globalState;
  Resolver _resolve;
  std::string _dungeonId;
  std::optional<Task<>> _validationTask;
  bool _isPaid = false;
  bool _isEnded = false;
};

class RetryToConnectDialogHandler final : public GenericDialogHandlerBase {
 public:
  std::string ButtonText() const override { return "Reconnect"; }
  std::string ButtonValue() const override { return "GenericDialog.Button.Reconnect"; }
  std::string DialogText() const override { return "Connection to server lost"; }
};

/// Holds back the battle's end until the validation has succeeded or the player has given it up. The server is asked
/// as soon as the director is built, while the last blow is still being shown.
class CombatValidationDirector final : public CombatDirectorBase {
 public:
  static constexpr float DelayToValidate = 1;

  explicit CombatValidationDirector(std::shared_ptr<CombatValidation> validation);

  Task<> ExecuteAsync() override;
  void Cancel() override;
  void Terminate() override { _validation->End(); }

 private:
  /// Whether the attempt succeeded.
  Task<bool> HandleValidationAsync(Task<> attempt);
  Task<> ShowServerErrorPopupAsync();

  std::shared_ptr<CombatValidation> _validation;
};

class CombatValidationDirectorFactoryBase : public CombatDirectorFactoryBase {
 public:
  CombatValidationDirectorFactoryBase(CombatManagerBase& combatManager, std::optional<std::string> combatSignature);

 protected:
  /// With a copy of the battle's whole action log.
  virtual CombatValidation::Resolver CreateResolver(const CombatState& state) const = 0;

  ApiGatewayClient& _gateway;
  std::optional<std::string> _combatSignature;
};

class HybridCombatValidationDirectorFactory final : public CombatValidationDirectorFactoryBase {
 public:
  using CombatValidationDirectorFactoryBase::CombatValidationDirectorFactoryBase;

 private:
  CombatValidation::Resolver CreateResolver(const CombatState& state) const override;
};

class ClassicCombatValidationDirectorFactory final : public CombatValidationDirectorFactoryBase {
 public:
  using CombatValidationDirectorFactoryBase::CombatValidationDirectorFactoryBase;

 private:
  CombatValidation::Resolver CreateResolver(const CombatState& state) const override;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
