/*
 * Prepares a test fixture that wires the services into the engine's container and plays them
 * through a Driver. SetUp binds the services, lets the test add its own through Install, narrows
 * the UI settings to blueprints that load, fills the service locators and starts the container
 * last. Calls to the outside end in lists that the test can read.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/adapters.h"
#include "foundation/core/application.h"
#include "foundation/core/service_locator.h"
#include "foundation/core/sound_events.h"
#include "foundation/installers.h"
#include "foundation/messaging/messenger_service.h"
#include "foundation/ui/ui_repository.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/assets.h"
#include "platform/container/container.h"
#include "tests/support/driver/driver.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {

/// The blueprints of higher layers name state factories that this program does not have.
inline void HideUnlinkedViews() {
  Assets& assets = SystemOf<Assets>();
  // Settings without a "Folder" entry are left as they are. Otherwise the blueprints are loaded
  // one by one, and the paths of those that load become an explicit list under the same settings
  // path.
  if (assets.ReadFile("UI/UISettings.json")->find("Folder") == std::string::npos) return;
  std::vector<std::string> linked;
  for (const std::string& path : assets.List("UI/Blueprints")) {
    try {
      if (assets.Load<UiBlueprint>(path)) linked.push_back(path);
    } catch (const ContentException&) {
      continue;
    }
  }
  assets.AddBuiltIn({{"UI/UISettings.json", nlohmann::json{{"Type", "UiRepository"}, {"Uis", linked}}.dump()}});
}

/// The foundation's services over the real content, with a driver. Sounds and links are only noted.
class FoundationTest : public EngineTest {
 protected:
  struct Outside final : ISoundEventPlayer, ILinkOpener {
    void PostEvent(const std::string& eventName) override { Sounds.push_back(eventName); }
    void Open(const std::string& address) override { Links.push_back(address); }

    std::vector<std::string> Sounds;
    std::vector<std::string> Links;
  };

  /// For further bindings and content, before the container starts.
  virtual void Install(InjectionContainer&) {}

  void SetUp() override {
    auto& container = SystemOf<InjectionContainer>();
    container.Single<InjectionContainerAdapter>().As<IInjectionContainerAdapter>();
    container.Install<CommonsInstaller>();
    container.Install<UiInstaller>();
    // The container gets the fixture's own object, the same one that the sound locator gets below,
    // so the test reads what the services wrote.
    container.Single<Outside>([this](auto&) { return outside; }).As<ILinkOpener>();
    Install(container);
    // Runs after Install, so that blueprints a test adds there are looked at too, and before
    // Start.
    HideUnlinkedViews();
    ServiceLocator<InjectionContainer>::SetService(&container);
    ServiceLocator<ISoundEventPlayer>::SetService(outside.get());
    container.Start();
  }

  static IUiService& Ui() { return ServiceLocator<IUiService>::Service(); }
  static IMessengerService& Bus() { return ServiceLocator<IMessengerService>::Service(); }

  std::shared_ptr<Outside> outside = std::make_shared<Outside>();
  // Members are built after the base class, so the engine already runs when the driver is made.
  Driver game;
};

}  // namespace Zendra::Vantorra::Game
