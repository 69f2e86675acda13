/*
 * Turns groups of commands into widgets and carries input back to them. An item spreads its group
 * over rows, and a row clones a template for each control and keeps the handlers it subscribes.
 * Plain buttons report their names to a listener, while a choice in a drop-down calls its command
 * directly with the option's index.
 */
#include "devtools/console/console_views.h"

#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(CommandConsoleTabView);
REGISTER_TYPE(CommandConsoleContainerView);
REGISTER_TYPE(CommandConsoleViewItemRow);
REGISTER_TYPE(CommandConsoleViewItem);

void CommandConsoleTabView::OnWake() {
  // The name is read at the click, not here, so `Initialize` may come after waking.
  _clicks = _button->OnClick.Subscribe([this] { OnClickCallback(_contextName); });
}

void CommandConsoleTabView::Initialize(std::string text, std::string contextName) {
  _text->SetText(std::move(text));
  _contextName = std::move(contextName);
}

void CommandConsoleTabView::SetChosen(bool chosen) { _whenChosen->SetActive(chosen); }

void CommandConsoleViewItemRow::AddButtonCommand(std::string contextName, std::string groupName,
                                                 std::string commandName, IConsoleCommandButtonListener& listener) {
  // The label is made first, because `commandName` is moved into the event below.
  const auto button = AddButton(commandName);
  const CommandButtonClickedEventArgs click{button, std::move(contextName), std::move(groupName),
                                            std::move(commandName)};
  // The handler owns its copy of the names but only refers to the listener.
  _controls += button->OnClick.Subscribe([&listener, click] { listener.ButtonClicked(click); });
}

void CommandConsoleViewItemRow::AddMultilineOptionsCommand(const Options& options, Choice callback) {
  _controls += AddDropdown(options)->OnChanged.Subscribe(std::move(callback));
}

void CommandConsoleViewItemRow::AddDropdownCommand(const std::string& commandName, const Options& options,
                                                   Choice callback, bool useButton) {
  const auto dropdown = AddDropdown(options);
  // With a button, a choice alone does nothing: the value is read at the press. Without one,
  // `commandName` is not shown.
  _controls += useButton ? AddButton(commandName)->OnClick.Subscribe([=] { callback(dropdown->Value()); })
                         : dropdown->OnChanged.Subscribe(callback);
}

void CommandConsoleViewItemRow::AddDropdownMultiButtonsCommand(const Options& options, Choice callback,
                                                               const std::vector<ButtonData>& buttonDatas) {
  _controls += AddDropdown(options)->OnChanged.Subscribe(std::move(callback));
  for (const ButtonData& data : buttonDatas) {
    const auto button = AddButton(data.Name);
    // Calling an empty `std::function` throws, so a button without a callback is shown but does
    // nothing.
    if (data.Callback) _controls += button->OnClick.Subscribe(data.Callback);
  }
}

Ref<Button> CommandConsoleViewItemRow::AddButton(const std::string& label) {
  const auto button = Instantiate(_buttonTemplate, &Owner());
  button->Owner().GetComponentInChildren<Label>()->SetText(label);
  return button;
}

Ref<DropDown> CommandConsoleViewItemRow::AddDropdown(const Options& options) {
  const auto dropdown = Instantiate(_dropdownTemplate, &Owner());
  dropdown->AddOptions(options);
  return dropdown;
}

void CommandConsoleViewItem::Initialize(const std::string& contextName, const ConsoleCommandGroup& group,
                                        IConsoleCommandButtonListener& listener) {
  // Checked first because the remainder below is undefined for zero.
  if (_commandsPerRow < 1) throw InvalidOperationException("A row must hold at least one command.");
  SetName(group.Name);
  Ref<CommandConsoleViewItemRow> row;
  for (int i = 0; const auto& command : group.Commands) {
    // With five per row, seven commands start rows at 0 and 5, giving rows of five and two. The
    // first pass creates a row, so `row` is set before its use; an empty group gets only its name.
    if (i++ % _commandsPerRow == 0) row = Instantiate(_itemRowTemplate, &Owner());
    // The captured pointer keeps the command alive for as long as the control can call it.
    const auto execute = [command](int index) { command->Execute({index}); };
    // These three kinds are siblings, so the order of the tests does not matter; anything else
    // becomes a plain button. The option texts are read once here, whereas `Execute` asks for the
    // values again.
    if (const auto* options = dynamic_cast<ConsoleMultipleOptionsCommand*>(command.get())) {
      row->AddMultilineOptionsCommand(options->Options(), execute);
    } else if (const auto* buttons = dynamic_cast<ConsoleDropdownMultipleButtonsCommand*>(command.get())) {
      row->AddDropdownMultiButtonsCommand(buttons->Options(), execute, buttons->ButtonDatas());
    } else if (const auto* dropdown = dynamic_cast<ConsoleDropdownCommand*>(command.get())) {
      row->AddDropdownCommand(command->Name(), dropdown->Options(), execute, dropdown->UseButton());
    } else {
      row->AddButtonCommand(contextName, group.Name, command->Name(), listener);
    }
  }
}

}  // namespace Zendra::Vantorra::Game::DevTools
