#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/value_changed_callback.h"
#include "foundation/scenes/scene_base.h"
#include "foundation/scenes/scene_names.h"
#include "platform/container/injected.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Game {

class IInjectionContainerAdapter;

/// Switches between scenes and keeps track of the current scene's root.
class ISceneService {
 public:
  virtual ~ISceneService() = default;

  /// Claims the root as current, unless there is one or a switch is under way.
  virtual bool TrySetInitialScene(Ref<SceneBase> scene) = 0;
  /// Terminates the current root, loads the scene alone, and injects and initialises its root. Switches load one
  /// after the other.
  virtual void LoadScene(const std::string& sceneName, std::shared_ptr<SceneContext> context = nullptr) = 0;
  /// The same, since no load holds up the caller.
  void LoadSceneAsync(const std::string& sceneName, std::shared_ptr<SceneContext> context = nullptr) {
    LoadScene(sceneName, std::move(context));
  }
  /// Only asks for the load; the current root stays.
  virtual void LoadSceneAdditive(const std::string& sceneName) = 0;
  virtual Routine LoadSceneAdditiveAsync(std::string sceneName, std::function<void()> onDone = {}) = 0;
  virtual Routine UnloadSceneAsync(std::string sceneName) = 0;
  virtual std::vector<Ref<Scene>> GetAllLoadedScenes() const = 0;
  /// A load that was asked for counts already.
  virtual bool CheckIfSceneIsLoaded(const std::string& sceneName) const = 0;

  /// A switch has ended, with the new root initialised. Either root may be none.
  ValueChangedCallback<Ref<SceneBase>> SceneLoaded;
};

class SceneService final : public Component, public ISceneService {
 public:
  bool TrySetInitialScene(Ref<SceneBase> scene) override;
  void LoadScene(const std::string& sceneName, std::shared_ptr<SceneContext> context = nullptr) override;
  void LoadSceneAdditive(const std::string& sceneName) override;
  Routine LoadSceneAdditiveAsync(std::string sceneName, std::function<void()> onDone = {}) override;
  Routine UnloadSceneAsync(std::string sceneName) override;
  std::vector<Ref<Scene>> GetAllLoadedScenes() const override;
  bool CheckIfSceneIsLoaded(const std::string& sceneName) const override;

 private:
  Routine Switch(std::string sceneName, std::shared_ptr<SceneContext> context);
  Routine ReplaceCurrentScene(std::string sceneName);

  Injected<IInjectionContainerAdapter> _diContainer;
  Ref<SceneBase> _currentScene;
  int _loadsAsked = 0;
  int _loadsEnded = 0;
};

}  // namespace Zendra::Vantorra::Game
