/*
 * Opens a target view on request. Any target but the refill dialog opens directly; for that dialog
 * the offer is first fetched into the global state.
 */
#include "foundation/widgets/refill_button_clicked_command.h"

#include <optional>

#include "foundation/core/log.h"
#include "foundation/core/service_locator.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/ui/ui_service.h"
#include "services/shops/purchase_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game {

void RefillButtonClickedCommand::Execute() const {
  if (PrepareTransition()) ServiceLocator<IUiService>::Service().CreateAndShow(_targetUi);
}

bool RefillButtonClickedCommand::PrepareTransition() const {
  if (_targetUi != UiId::ResourceRefillDialog) return true;
  auto& offer = ServiceLocator<GlobalStateService>::Service().PurchaseModel;
  // Cleared first, so that a failed lookup cannot leave an earlier offer behind and pass for
  // success below.
  offer = nullptr;
  try {
    offer = ServiceLocator<PurchaseService>::Service().Get(std::nullopt, _resourceId);
  } catch (const ForbiddenException&) {
    // The message needs a view to appear on, so without one only the warning is logged.
    if (const auto views = ServiceLocator<IUiService>::Service().Views(); !views.empty()) {
      ShowTextMessage(*views.back(), "No more refills today!");
    }
  }
  if (!offer) Log::Instance().Warning("There is no offer of " + _resourceId + ".");
  return offer != nullptr;
}

}  // namespace Zendra::Vantorra::Game
