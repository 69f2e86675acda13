#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/errors.h"
#include "commons/namespaces.h"

namespace Zendra::Vantorra::Game::DevTools {

/// A command with options takes the index of the chosen one first; a plain command takes none.
using ConsoleParams = std::vector<int>;

class IConsoleCommand {
 public:
  virtual ~IConsoleCommand() = default;
  virtual const std::string& Name() const = 0;
  virtual void Execute(const ConsoleParams& params) = 0;
};

class IDropdownOptionsProvider {
 public:
  virtual ~IDropdownOptionsProvider() = default;
  virtual std::vector<std::string> Options() const = 0;
};

struct ConsoleCommandGroup {
  std::string Name;
  std::vector<std::shared_ptr<IConsoleCommand>> Commands;
};

struct ButtonData {
  std::string Name;
  /// May be empty.
  std::function<void()> Callback;
};

/// A button.
class ConsoleCommand final : public IConsoleCommand {
 public:
  ConsoleCommand(std::string name, std::function<void()> action) : _name(std::move(name)), _action(std::move(action)) {}

  const std::string& Name() const override { return _name; }
  void Execute(const ConsoleParams&) override { _action(); }

 private:
  std::string _name;
  std::function<void()> _action;
};

/// A drop-down that acts on every choice.
class ConsoleMultipleOptionsCommand : public IConsoleCommand, public IDropdownOptionsProvider {};

/// A drop-down that acts on every choice, or else only when the button beside it is pressed.
class ConsoleDropdownCommand : public IConsoleCommand, public IDropdownOptionsProvider {
 public:
  virtual bool UseButton() const = 0;
};

/// A drop-down that acts on every choice, with buttons of their own beside it.
class ConsoleDropdownMultipleButtonsCommand : public IConsoleCommand, public IDropdownOptionsProvider {
 public:
  virtual const std::vector<ButtonData>& ButtonDatas() const = 0;
};

/// The values that a command offers, their texts, and what it does with the chosen one.
template <class T>
struct ConsoleOptions {
  std::function<std::vector<T>()> OptionsProvider;
  std::function<std::string(const T&)> OptionStringifier;
  std::function<void(const T&)> Action;
};

/// A command of that kind over values of `T`. `Execute` asks the provider again, so it acts on the value that is at the
/// index by then, and an index that is no longer there is an error.
template <class Kind, class T>
class OptionsCommand : public Kind {
 public:
  OptionsCommand(std::string name, ConsoleOptions<T> options) : _name(std::move(name)), _options(std::move(options)) {}

  const std::string& Name() const override { return _name; }

  std::vector<std::string> Options() const override {
    std::vector<std::string> texts;
    for (const T& value : _options.OptionsProvider()) texts.push_back(_options.OptionStringifier(value));
    return texts;
  }

  void Execute(const ConsoleParams& params) override {
    const std::vector<T> values = _options.OptionsProvider();
    if (params.empty() || params[0] < 0 || params[0] >= std::ssize(values)) throw ArgumentOutOfRangeException("params");
    _options.Action(values[params[0]]);
  }

 private:
  std::string _name;
  ConsoleOptions<T> _options;
};

template <class T>
using ConsoleMultipleOptionsCommandOf = OptionsCommand<ConsoleMultipleOptionsCommand, T>;

template <class T>
class ConsoleDropdownCommandOf final : public OptionsCommand<ConsoleDropdownCommand, T> {
 public:
  ConsoleDropdownCommandOf(std::string name, ConsoleOptions<T> options, bool useButton)
      : ConsoleDropdownCommandOf::OptionsCommand(std::move(name), std::move(options)), _useButton(useButton) {}

  bool UseButton() const override { return _useButton; }

 private:
  bool _useButton;
};

template <class T>
class ConsoleDropdownMultipleButtonsCommandOf final : public OptionsCommand<ConsoleDropdownMultipleButtonsCommand, T> {
 public:
  ConsoleDropdownMultipleButtonsCommandOf(std::string name, ConsoleOptions<T> options,
                                          std::vector<ButtonData> buttonDatas)
      : ConsoleDropdownMultipleButtonsCommandOf::OptionsCommand(std::move(name), std::move(options)),
        _buttonDatas(std::move(buttonDatas)) {}

  const std::vector<ButtonData>& ButtonDatas() const override { return _buttonDatas; }

 private:
  std::vector<ButtonData> _buttonDatas;
};

}  // namespace Zendra::Vantorra::Game::DevTools
