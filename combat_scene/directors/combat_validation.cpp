/*
 * Gets a won battle confirmed by the server, pays out its rewards and records the dungeon as
 * finished, while a director holds back what is queued behind it. The factory copies the battle's
 * actions into a resolver, and building the director starts the first attempt. The director then
 * awaits attempts in a loop, and after each failure a popup lets the player start another or give
 * up. `CombatValidation` keeps the progress between attempts, so a retry does not repeat a
 * payment.
 */
#include "combat_scene/directors/combat_validation.h"

#include "commons/collections/lists.h"
#include "foundation/core/log.h"
#include "foundation/core/service_locator.h"
#include "foundation/ui/ui_service.h"
#include "platform/tasks/workers.h"
#include "services/dungeons/dungeon_service.h"
#include "services/gateway/api_gateway_client.h"
#include "services/resources/resource_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

Task<> CombatValidation::ValidateCombatAsync() {
  // The request goes out at once, from whichever thread; its answer belongs to the main thread.
  const Task<LootResults> answer = _isPaid ? Task<LootResults>() : RunOnWorker(_resolve);
  co_await BringToMainThread();
  try {
    if (!_isPaid) UpdatedResources(co_await answer);
    co_await SaveProgress();
  } catch (const std::exception& error) {
    Log::Instance().Error(error);
    // Logged and passed on, so that whoever awaits the attempt sees it fail.
    throw;
  }
}

void CombatValidation::UpdatedResources(const LootResults& results) {
  _resourceService->UpdateWithResults(results.AffectedResources, AnalyticsEventSource::LevelComplete);
  // Skipped after `End`, while the resources above are still credited.
  if (!_isEnded) _globalState->CurrentDungeonRewards = NonNull(results.Rewards);
  // Set only after the results have been applied, so a failure before this line makes the next
  // attempt ask the server again.
  _isPaid = true;
}

Task<> CombatValidation::SaveProgress() {
  // The service and the id are bound here, so the worker does not reach back into this object.
  return RunOnWorker([&dungeons = *_dungeonService, id = _dungeonId] { dungeons.AddFinishedDungeon(id); });
}

CombatValidationDirector::CombatValidationDirector(std::shared_ptr<CombatValidation> validation)
    : _validation(std::move(validation)) {
  _validation->Start();
}

Task<> CombatValidationDirector::ExecuteAsync() {
  co_await Delay(DelayToValidate);
  // Takes a copy, because `Start` and `End` replace or reset the stored task. After the popup, a
  // retry has left a new attempt here and the loop goes on; giving up has left none and the loop
  // ends.
  while (const auto attempt = _validation->ValidationTask()) {
    // Cancelling ends only this wait; the attempt itself runs on.
    if (co_await UnlessCanceled(HandleValidationAsync(*attempt), Token())) break;
    co_await Await(ShowServerErrorPopupAsync());
  }
}

void CombatValidationDirector::Cancel() {
  CombatDirectorBase::Cancel();
  // Ends the validation at once, so an attempt still running leaves the reward list alone. The
  // controller's later `Terminate` merely repeats this.
  Terminate();
}

Task<bool> CombatValidationDirector::HandleValidationAsync(Task<> attempt) {
  try {
    // Belongs to the `try` block, so it is destroyed before a failure is handled and the popup
    // opens.
    const UiBaseDisplay spinner(UiId::SpinnerOverlay);
    co_await attempt;
  } catch (const std::exception& error) {
    Log::Instance().Error(error);
    co_return false;
  }
  co_return true;
}

Task<> CombatValidationDirector::ShowServerErrorPopupAsync() {
  // The handlers share ownership of the validation, so they do not depend on the director.
  return RetryToConnectDialogHandler().ShowAsync([validation = _validation] { validation->Start(); },
                                                 [validation = _validation] { validation->End(); });
}

CombatValidationDirectorFactoryBase::CombatValidationDirectorFactoryBase(CombatManagerBase& combatManager,
                                                                         std::optional<std::string> combatSignature)
    : _gateway(ServiceLocator<ApiGatewayClient>::Service()), _combatSignature(std::move(combatSignature)) {
  // Read once, when the factory is made, so a later change of the current dungeon does not affect
  // this battle's record.
  const std::string dungeonId = ServiceLocator<GlobalStateService>::Service().CurrentDungeonId;
  CreateOn(combatManager.CombatCompleted, [this, dungeonId](const CombatState& state) {
    return std::make_shared<CombatValidationDirector>(
        std::make_shared<CombatValidation>(CreateResolver(state), dungeonId));
  });
}

CombatValidation::Resolver HybridCombatValidationDirectorFactory::CreateResolver(const CombatState& state) const {
  // The resolver carries its own copy of the result, so it can run on a worker without the
  // battle's state, and each retry sends the same data.
  const Hybrid::CombatResult result{Hybrid::GetCombatActions(state), _combatSignature};
  return [&client = _gateway.CombatClient(), result] { return client.Resolve(result); };
}

CombatValidation::Resolver ClassicCombatValidationDirectorFactory::CreateResolver(const CombatState& state) const {
  const Classic::CombatResult result{Classic::GetCombatActions(state), _combatSignature};
  return [&client = _gateway.ClassicCombatClient(), result] { return client.Resolve(result); };
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
