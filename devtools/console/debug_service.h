/*
 * Lets callers register developer actions without knowing how they are shown. Each helper wraps
 * its callback or options in a command object and hands it to `Add`, the one entry that an
 * implementer supplies. The helpers for options are templates, which cannot be virtual, so the
 * value type is hidden behind `IConsoleCommand` before the call.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/console/console_commands.h"

namespace Zendra::Vantorra::Game::DevTools {

/// Where developer actions are registered, each by its context, its group and its own name.
class IDebugService {
 public:
  virtual ~IDebugService() = default;

  virtual void InitializeContexts() = 0;

  // An empty callback is accepted here, but running the command then throws
  // `std::bad_function_call`.
  void AddDebugCommand(const std::string& context, const std::string& groupName, std::string commandName,
                       std::function<void()> callback) {
    Add(context, groupName, std::make_shared<ConsoleCommand>(std::move(commandName), std::move(callback)));
  }

  // The provider is asked for the texts and again on execution. If three options were shown and
  // two remain, choosing index 2 throws.
  template <class T>
  void AddDebugMultipleOptionsCommand(const std::string& context, const std::string& groupName, std::string commandName,
                                      ConsoleOptions<T> options) {
    Add(context, groupName,
        std::make_shared<ConsoleMultipleOptionsCommandOf<T>>(std::move(commandName), std::move(options)));
  }

  /// Acts when its button is pressed.
  template <class T>
  void AddDebugDropdownCommand(const std::string& context, const std::string& groupName, std::string commandName,
                               ConsoleOptions<T> options) {
    // `true` makes the choice wait for the button.
    Add(context, groupName,
        std::make_shared<ConsoleDropdownCommandOf<T>>(std::move(commandName), std::move(options), true));
  }

  /// Acts on every choice.
  template <class T>
  void AddDebugSimpleDropdownCommand(const std::string& context, const std::string& groupName, std::string commandName,
                                     ConsoleOptions<T> options) {
    // The same command type as above; only this flag differs.
    Add(context, groupName,
        std::make_shared<ConsoleDropdownCommandOf<T>>(std::move(commandName), std::move(options), false));
  }

  // `options.Action` runs on every choice. The buttons' callbacks receive no index, so one that
  // depends on the choice must get it from state that the action has stored.
  template <class T>
  void AddDebugDropdownMultipleButtonsCommand(const std::string& context, const std::string& groupName,
                                              std::string commandName, ConsoleOptions<T> options,
                                              std::vector<ButtonData> buttonDatas) {
    Add(context, groupName,
        std::make_shared<ConsoleDropdownMultipleButtonsCommandOf<T>>(std::move(commandName), std::move(options),
                                                                     std::move(buttonDatas)));
  }

  /// Does nothing when there is no such command.
  virtual void RemoveDebugCommand(const std::string& context, const std::string& groupName,
                                  const std::string& commandName) = 0;

 protected:
  /// It replaces a command of the same three names.
  virtual void Add(const std::string& context, const std::string& groupName,
                   std::shared_ptr<IConsoleCommand> command) = 0;
};

}  // namespace Zendra::Vantorra::Game::DevTools
