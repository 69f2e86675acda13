/*
 * Splits the console's window into a tab and a container for each context, an item for each group,
 * and rows of controls inside the item. Input leaves by two ways: a tab raises its context's name
 * and a plain button calls the listener, while drop-downs run the callback they were given. Views
 * are created first and then filled through `Initialize` or the row's methods.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commons/event.h"
#include "devtools/console/console_commands.h"
#include "foundation/namespaces.h"
#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/drop_down.h"

namespace Zendra::Vantorra::Game::DevTools {

/// A click on a plain command's button.
struct CommandButtonClickedEventArgs {
  Ref<Button> Source;
  std::string ContextName;
  std::string GroupName;
  std::string CommandName;
};

/// Runs the plain commands. It must outlive the views that it is given to.
class IConsoleCommandButtonListener {
 public:
  virtual ~IConsoleCommandButtonListener() = default;
  virtual void ButtonClicked(const CommandButtonClickedEventArgs& click) = 0;
};

class CommandConsoleTabView final : public Component {
 public:
  // `text` is what the tab shows and `contextName` what it reports, so the two may differ.
  void Initialize(std::string text, std::string contextName);
  // A click does not call this; the tab only reports it, and its owner has to mark the chosen tab.
  void SetChosen(bool chosen);

  /// With the context's name.
  Event<const std::string&> OnClickCallback;

 private:
  void OnWake() override;

  Ref<Button> _button;
  Ref<Label> _text;
  Ref<SceneObject> _whenChosen;
  std::string _contextName;
  Subscription _clicks;

  BOOST_DESCRIBE_CLASS(CommandConsoleTabView, (Component), (), (), (_button, _text, _whenChosen))
};

/// Holds the groups of one context.
class CommandConsoleContainerView final : public Component {
 public:
  const Ref<SceneObject>& ContentAnchor() const { return _contentAnchor; }

 private:
  Ref<SceneObject> _contentAnchor;

  BOOST_DESCRIBE_CLASS(CommandConsoleContainerView, (Component), (), (), (_contentAnchor))
};

/// The controls of a few commands.
class CommandConsoleViewItemRow final : public Component {
 public:
  using Options = std::vector<std::string>;
  /// With the index of an option.
  using Choice = std::function<void(int)>;

  // The names are taken by value because the button's handler keeps them after the call.
  void AddButtonCommand(std::string contextName, std::string groupName, std::string commandName,
                        IConsoleCommandButtonListener& listener);
  void AddMultilineOptionsCommand(const Options& options, Choice callback);
  // `useButton` decides when `callback` runs: at a press, with the value selected by then, or at
  // each change.
  void AddDropdownCommand(const std::string& commandName, const Options& options, Choice callback, bool useButton);
  void AddDropdownMultiButtonsCommand(const Options& options, Choice callback,
                                      const std::vector<ButtonData>& buttonDatas);

 private:
  // Returns a labelled button without a handler, so that the caller decides what a press does.
  Ref<Button> AddButton(const std::string& label);
  Ref<DropDown> AddDropdown(const Options& options);

  Ref<Button> _buttonTemplate;
  Ref<DropDown> _dropdownTemplate;
  // Gathers the handlers of all the row's controls, as one row serves several commands.
  Subscriptions _controls;

  BOOST_DESCRIBE_CLASS(CommandConsoleViewItemRow, (Component), (), (), (_buttonTemplate, _dropdownTemplate))
};

/// One group: its name, and its commands in rows.
class CommandConsoleViewItem final : public Component {
 public:
  // Meant for a fresh item: it adds rows and removes none, so a second call would show the
  // commands twice.
  void Initialize(const std::string& contextName, const ConsoleCommandGroup& group,
                  IConsoleCommandButtonListener& listener);

  // The label's text is the only store of the name.
  const std::string& Name() const { return _nameLabel->Text(); }
  void SetName(std::string name) { _nameLabel->SetText(std::move(name)); }

 private:
  Ref<CommandConsoleViewItemRow> _itemRowTemplate;
  // Must be at least 1, or `Initialize` throws. At 5, eleven commands make rows of five, five and
  // one.
  int _commandsPerRow = 5;
  Ref<Label> _nameLabel;

  BOOST_DESCRIBE_CLASS(CommandConsoleViewItem, (Component), (), (), (_itemRowTemplate, _commandsPerRow, _nameLabel))
};

// Ties a context's widgets to the groups behind them. The groups keep their order, and copying one
// shares its commands instead of duplicating them.
struct CommandContextView {
  Ref<CommandConsoleTabView> TabView;
  Ref<CommandConsoleContainerView> ContainerView;
  std::vector<ConsoleCommandGroup> Groups;
};

}  // namespace Zendra::Vantorra::Game::DevTools
