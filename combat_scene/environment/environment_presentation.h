#pragma once

#include <string>
#include <vector>

#include "combat_scene/environment/dungeon_settings.h"
#include "platform/container/injected.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game::Core::Combats {

class IEnvironmentLoader;

/// The environments of one battle, of which one at a time is shown and holds the stage.
class EnvironmentPresentation {
 public:
  static constexpr float RunDuration = 2;
  static constexpr float RunOffset = 5;

  const Ref<Combats::DungeonSettings>& DungeonSettings() const { return _stage; }
  void Initialize(Ref<Combats::DungeonSettings> settings) { _stage = std::move(settings); }
  /// Without a default it shows the first. `Terminate` must come before the object goes.
  Task<> LoadAsync(std::vector<std::string> environmentIds, std::string defaultEnvironmentId = {});
  void Terminate();

  /// Shows that environment, and moves the stage into its first room.
  void SetRoom(const std::string& environmentId);
  const Places& GetStartLocators() const { return _stage->StartLandingSkillLocators.Locators; }
  const Places& GetEndLocators() const { return _stage->EndLandingSkillLocators.Locators; }
  /// Carries the heroes towards the next room, and then puts their points back.
  void RunPlayerSpawnPoints();
  /// The stage goes with them.
  void Hide();

 private:
  void EnableEnvironment(const std::string& environmentId);

  Injected<IEnvironmentLoader> _loader;
  Ref<Combats::DungeonSettings> _stage;
  std::vector<std::string> _environmentIds;
  CancellationSource _terminated;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
