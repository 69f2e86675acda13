/*
 * Wires the two buttons when the dialog starts: confirming raises the callback without hiding the
 * dialog, while cancelling hides it.
 */
#include "foundation/ui/dialogs/pause_dialog.h"

#include "platform/assets/register_type.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(PauseDialog);

void PauseDialog::OnStart() {
  _clicks += _confirmButton->OnClick.Subscribe([this] { OnConfirmCallback(); });
  _clicks += _cancelButton->OnClick.Subscribe([this] { Owner().SetActive(false); });
}

}  // namespace Zendra::Vantorra::Game
