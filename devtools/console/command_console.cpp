/*
 * Keeps commands by context and group, and shows each context as a tab with a page of items built
 * from its groups. Adding and removing change the stored groups first and then rebuild the page,
 * but only while the console is active; opening rebuilds all pages, which brings in whatever
 * changed meanwhile. A click arrives as names, which are looked up in the stored groups again.
 */
#include "devtools/console/command_console.h"

#include <algorithm>

#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game::DevTools {

REGISTER_TYPE(CommandConsole);

Ref<CommandConsole> CommandConsole::Create() {
  const auto console = Instantiate(LoadTemplate<CommandConsole>("DevTools/Console/Console"));
  console->Owner().KeepAcrossScenes();
  return console;
}

void CommandConsole::OnWake() {
  _clicks += _closeButton->OnClick.Subscribe([this] { Close(); });
}

void CommandConsole::Open() {
  Owner().SetActive(true);
  // This has to follow the activation, since RebuildIfOpen does nothing while the console is
  // inactive.
  InitializeContexts();
}

void CommandConsole::Close() { Owner().SetActive(false); }

void CommandConsole::InitializeContexts() {
  for (const auto& [name, context] : _contexts) RebuildIfOpen(name);
}

void CommandConsole::Add(const std::string& context, const std::string& groupName,
                         std::shared_ptr<IConsoleCommand> command) {
  auto* group = FindGroup(context, groupName);
  // The first use of a context's name also creates its tab and page.
  if (!group) group = &ContextOf(context).Groups.emplace_back(groupName);
  // A command of the same name is replaced where it stands, so the group keeps its order and its
  // names stay unique.
  if (const auto same = std::ranges::find(group->Commands, command->Name(), &IConsoleCommand::Name);
      same != group->Commands.end()) {
    *same = std::move(command);
  } else {
    group->Commands.push_back(std::move(command));
  }
  RebuildIfOpen(context);
}

void CommandConsole::RemoveDebugCommand(const std::string& context, const std::string& groupName,
                                        const std::string& commandName) {
  // Looking up without creating means that removing from an unknown context adds no tab. A group
  // that this empties stays stored.
  auto* group = FindGroup(context, groupName);
  if (!group) return;
  std::erase_if(group->Commands, [&](const auto& command) { return command->Name() == commandName; });
  RebuildIfOpen(context);
}

void CommandConsole::ButtonClicked(const CommandButtonClickedEventArgs& click) {
  // A copy, since a command may remove itself.
  const auto commands = FindGroup(click.ContextName, click.GroupName)->Commands;
  const auto command = std::ranges::find(commands, click.CommandName, &IConsoleCommand::Name);
  // A command removed since its button was built is not found, and the click does nothing.
  if (command != commands.end()) (*command)->Execute({});
}

CommandContextView& CommandConsole::ContextOf(const std::string& name) {
  // An existing entry is left untouched, so the views are created once for each name.
  const auto [entry, isNew] = _contexts.try_emplace(name);
  CommandContextView& context = entry->second;
  if (!isNew) return context;

  context.TabView = Instantiate(_tabTemplate, _tabs);
  context.TabView->Initialize(name, name);
  context.ContainerView = Instantiate(_containerTemplate, _pages);
  _clicks += context.TabView->OnClickCallback.Subscribe([this](const std::string& clicked) { ShowContext(clicked); });
  // The new entry is counted already, so a size of one means the first context, which is shown at
  // once. Both of its views must exist by now, because ShowContext uses them.
  if (_contexts.size() == 1) ShowContext(name);
  return context;
}

ConsoleCommandGroup* CommandConsole::FindGroup(const std::string& context, const std::string& groupName) {
  const auto found = _contexts.find(context);
  if (found == _contexts.end()) return nullptr;
  auto& groups = found->second.Groups;
  const auto group = std::ranges::find(groups, groupName, &ConsoleCommandGroup::Name);
  return group == groups.end() ? nullptr : &*group;
}

void CommandConsole::ShowContext(const std::string& name) {
  // One pass marks the named context and hides the others, so no record of the previous choice is
  // needed.
  for (const auto& [key, context] : _contexts) {
    context.TabView->SetChosen(key == name);
    context.ContainerView->Owner().SetActive(key == name);
  }
}

void CommandConsole::RebuildIfOpen(const std::string& context) {
  if (!Owner().IsActiveSelf()) return;
  // This throws for an unknown name; the callers here pass only names that are in the map by then.
  const CommandContextView& view = _contexts.at(context);
  const auto& anchor = view.ContainerView->ContentAnchor();
  // The page is built anew from the stored groups, so the old items go first or they would appear
  // twice.
  for (const auto& item : anchor->Children()) item->Destroy();
  for (const ConsoleCommandGroup& group : view.Groups) {
    // A group without commands gets no item, though it remains stored and reappears once a command
    // is added.
    if (!group.Commands.empty()) Instantiate(_itemTemplate, anchor)->Initialize(context, group, *this);
  }
}

}  // namespace Zendra::Vantorra::Game::DevTools
