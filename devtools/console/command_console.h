#pragma once

#include <map>
#include <memory>
#include <string>

#include "commons/event.h"
#include "devtools/console/console_views.h"
#include "devtools/console/debug_service.h"

namespace Zendra::Vantorra::Game::DevTools {

/// The console's window, with a tab for each context that was ever given a command.
class CommandConsole final : public Component, public IDebugService, private IConsoleCommandButtonListener {
 public:
  /// A closed console without commands, which outlasts scenes.
  static Ref<CommandConsole> Create();

  void Open();
  void Close();

  /// Builds every context's controls anew, with the options that its commands offer now.
  void InitializeContexts() override;
  void RemoveDebugCommand(const std::string& context, const std::string& groupName,
                          const std::string& commandName) override;

 private:
  void OnWake() override;
  void Add(const std::string& context, const std::string& groupName, std::shared_ptr<IConsoleCommand> command) override;
  void ButtonClicked(const CommandButtonClickedEventArgs& click) override;
  CommandContextView& ContextOf(const std::string& name);
  ConsoleCommandGroup* FindGroup(const std::string& context, const std::string& groupName);
  void ShowContext(const std::string& name);
  void RebuildIfOpen(const std::string& context);

  Ref<Button> _closeButton;
  Ref<SceneObject> _tabs;
  Ref<SceneObject> _pages;
  Ref<CommandConsoleTabView> _tabTemplate;
  Ref<CommandConsoleContainerView> _containerTemplate;
  Ref<CommandConsoleViewItem> _itemTemplate;

  std::map<std::string, CommandContextView> _contexts;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(CommandConsole, (Component), (), (),
                       (_closeButton, _tabs, _pages, _tabTemplate, _containerTemplate, _itemTemplate))
};

}  // namespace Zendra::Vantorra::Game::DevTools
