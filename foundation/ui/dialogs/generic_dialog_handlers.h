#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/ui/dialogs/generic_dialog.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {

/// Opens the generic dialog and closes it with the first button event of the whole client. The answer is true for the
/// expected id, and false for any other or when the dialog is removed unanswered.
class GenericDialogAwaiter {
 public:
  GenericDialogAwaiter(const std::string& message, std::string expectedButtonId,
                       const std::vector<GenericDialogButton>& buttons);
  GenericDialogAwaiter(const GenericDialogAwaiter&) = delete;
  ~GenericDialogAwaiter() { Dispose(); }

  Task<bool> WaitForInputTask() const { return _waitForInputTaskSource.GetTask(); }
  /// Cancels an open wait, which closes the dialog.
  void Dispose() { _waitForInputTaskSource.TrySetCanceled(); }

 private:
  CompletionSource<bool> _waitForInputTaskSource;
};

/// A dialog with one button.
class GenericDialogHandlerBase {
 public:
  virtual ~GenericDialogHandlerBase() = default;

  virtual std::string ButtonText() const = 0;
  virtual std::string ButtonValue() const = 0;
  virtual std::string DialogText() const = 0;

  /// Ends once the answer has been handled. The handler need not outlive the call.
  Task<> ShowAsync(std::function<void()> expectedButtonPressedHandle = {},
                   std::function<void()> unexpectedButtonPressedHandle = {}) const;
};

/// Tells the player where to get what a price asks for.
class FindResourceDialogHandler final : public GenericDialogHandlerBase {
 public:
  /// Empty texts keep their defaults.
  explicit FindResourceDialogHandler(std::string buttonText = {}, std::string buttonValue = {},
                                     std::string dialogText = {});

  std::string ButtonText() const override { return _buttonText; }
  std::string ButtonValue() const override { return _buttonValue; }
  std::string DialogText() const override { return _dialogText; }

 private:
  std::string _buttonText = "Ok";
  std::string _buttonValue = "GenericDialog.Button.Find";
  std::string _dialogText = "Find resources playing campaigns or buying on shop";
};

}  // namespace Zendra::Vantorra::Game
