/*
 * Opens a generic dialog and turns what happens to it into one boolean answer. The awaiter creates
 * and fills the dialog, then starts a coroutine that listens for button events and for removal.
 * ShowAsync waits for that answer and runs the matching callback.
 */
#include "foundation/ui/dialogs/generic_dialog_handlers.h"

#include <utility>

#include "foundation/core/service_locator.h"
#include "foundation/messaging/messages.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/ui_service.h"

namespace Zendra::Vantorra::Game {
namespace {

// The parameters are taken by value because the constructor does not await this coroutine, which
// goes on after the constructor's own locals are gone.
Task<> WaitForPopupInputAsync(Ref<GenericDialog> dialog, std::string expectedButtonId, CompletionSource<bool> answer) {
  // Declared first and so destroyed last, after both subscriptions below.
  const DialogShow shown(dialog);
  const auto removal = dialog->OnRemoved.Subscribe([&] { answer.TrySetResult(false); });
  // The dialog outlasts a scene that drops all subscriptions, and must still be answerable then.
  const auto buttonEvents = ServiceLocator<IMessengerService>::Service().Subscribe<ButtonEventMessage>(
      [&](const auto& message) { answer.TrySetResult(message.Id == expectedButtonId); },
      {.SurvivesUnsubscribeAll = true});
  // The lambdas refer to the locals of this coroutine, and this wait keeps those alive until an
  // answer or a cancellation.
  co_await answer.GetTask();
}

}  // namespace

GenericDialogAwaiter::GenericDialogAwaiter(const std::string& message, std::string expectedButtonId,
                                           const std::vector<GenericDialogButton>& buttons) {
  auto& uiService = ServiceLocator<IUiService>::Service();
  const auto dialog = uiService.Create<GenericDialog>(UiId::GenericDialog);
  try {
    dialog->Initialize(message, buttons);
  } catch (...) {
    // The dialog already exists when Initialize throws, for example on four buttons, and the
    // destructor of a half-built awaiter does not run.
    uiService.Remove(dialog);
    throw;
  }
  WaitForPopupInputAsync(dialog, std::move(expectedButtonId), _waitForInputTaskSource);
}

Task<> GenericDialogHandlerBase::ShowAsync(std::function<void()> expectedButtonPressedHandle,
                                           std::function<void()> unexpectedButtonPressedHandle) const {
  // The texts are read from the handler before the wait, and nothing after it touches the handler.
  const GenericDialogAwaiter awaiter(DialogText(), ButtonValue(), {{ButtonText(), ButtonValue()}});
  const bool isExpected = co_await awaiter.WaitForInputTask();
  // An empty callback is skipped.
  if (const auto& handle = isExpected ? expectedButtonPressedHandle : unexpectedButtonPressedHandle) handle();
}

FindResourceDialogHandler::FindResourceDialogHandler(std::string buttonText, std::string buttonValue,
                                                     std::string dialogText) {
  // Tested one by one, so a caller can replace a single text.
  if (!buttonText.empty()) _buttonText = std::move(buttonText);
  if (!buttonValue.empty()) _buttonValue = std::move(buttonValue);
  if (!dialogText.empty()) _dialogText = std::move(dialogText);
}

}  // namespace Zendra::Vantorra::Game
