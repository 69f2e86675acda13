#pragma once

#include <functional>
#include <string>

#include "services/ftue/ftue_steps.h"

// The tutorial's behaviours that have no view. Each is made for one call, and refuses behaviours of other types.
namespace Zendra::Vantorra::Game {

class IFtueBehaviour {
 public:
  virtual ~IFtueBehaviour() = default;
  virtual void Execute(const FtueStepBehaviour& behaviour) = 0;
};

/// What the tutorial does to an ability button of the classic battle, which it finds by the tag of its object.
class IFtueAbilityButton {
 public:
  virtual ~IFtueAbilityButton() = default;
  virtual void ShowGraphics(bool show) = 0;
  virtual void SetButtonInteractability(bool isInteractable) = 0;
  virtual void SetCooldown(int cooldown) = 0;
  virtual void SetupWaitForClick(std::function<void()> onClick) = 0;
};

/// Sets the team, the island and the dungeon that the behaviour names, and loads the battle. It blocks on the server.
class FtueForceGoToCombatBehaviour final : public IFtueBehaviour {
 public:
  FtueForceGoToCombatBehaviour(std::string sceneToLoad, bool ignoreLoadingScreen)
      : _sceneToLoad(std::move(sceneToLoad)), _ignoreLoadingScreen(ignoreLoadingScreen) {}
  void Execute(const FtueStepBehaviour& behaviour) override;

 private:
  std::string _sceneToLoad;
  bool _ignoreLoadingScreen;
};

struct FtueForceGoToMainBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

/// Runs once the overlay has seen the awaited action.
struct FtueWaitForSelectAbilityBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

/// Runs once the overlay has seen the awaited action.
struct FtueWaitForCardActionBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

struct FtueShowHideAbilityBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

struct FtueInteractabilityAbilityBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

struct FtueShowAbilityButtonCooldownBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

struct FtueWaitForAbilityButtonPressBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

struct FtueShowUiScreenBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

struct FtueCloseUiScreenBehaviour final : IFtueBehaviour {
  void Execute(const FtueStepBehaviour& behaviour) override;
};

/// Advances only in that dungeon.
class PlayerStartDungeonBehaviour final : public IFtueBehaviour {
 public:
  explicit PlayerStartDungeonBehaviour(std::string dungeonId) : _dungeonId(std::move(dungeonId)) {}
  void Execute(const FtueStepBehaviour& behaviour) override;

 private:
  std::string _dungeonId;
};

/// Advances only when that dungeon is the current one and has been won.
class PlayerFinishDungeonBehaviour final : public IFtueBehaviour {
 public:
  explicit PlayerFinishDungeonBehaviour(std::string dungeonId) : _dungeonId(std::move(dungeonId)) {}
  void Execute(const FtueStepBehaviour& behaviour) override;

 private:
  std::string _dungeonId;
};

/// Advances only at exactly that level.
class PlayerLevelUpBehaviour final : public IFtueBehaviour {
 public:
  explicit PlayerLevelUpBehaviour(int level) : _level(level) {}
  void Execute(const FtueStepBehaviour& behaviour) override;

 private:
  int _level;
};

}  // namespace Zendra::Vantorra::Game
