#pragma once

#include <concepts>
#include <memory>

#include "foundation/namespaces.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Game {

/// Raised by the start-up sequence once the services run: `SystemOf<StartUpFlag>().IsStarted`.
struct StartUpFlag final : System {
  bool IsStarted = false;
};

/// The base of what a scene can be handed.
struct SceneContext {
  virtual ~SceneContext() = default;
};

/// The root component of a scene. The scene service initialises it, once; a scene that the service did not load
/// claims itself when the start-up flag is raised.
class SceneBase : public Component {
 public:
  /// Runs on this component, so it is abandoned when the scene is terminated.
  virtual Routine Initialize(std::shared_ptr<SceneContext> context) = 0;
  /// Overrides unhook what they hold, also after an abandoned `Initialize`, and then call this one.
  virtual void Terminate() { Owner().SetActive(false); }

 protected:
  void OnWake() override;

 private:
  Routine ClaimWhenStarted();

  BOOST_DESCRIBE_CLASS(SceneBase, (Component), (), (), ())
};

/// A scene with a context type of its own.
template <std::derived_from<SceneContext> TContext>
class SceneBaseOf : public SceneBase {
 public:
  /// Scenes read what they need from the global state, so the given context is not passed on.
  Routine Initialize(std::shared_ptr<SceneContext>) final { return InitializeInternal(nullptr); }

 protected:
  virtual Routine InitializeInternal(std::shared_ptr<TContext> /*context*/) { co_return; }

 private:
  BOOST_DESCRIBE_CLASS(SceneBaseOf, (SceneBase), (), (), ())
};

/// Supplies a context to a scene that a developer starts directly.
template <std::derived_from<SceneContext> TContext>
class DebugSceneContextProviderBase : public Component {
 public:
  virtual std::shared_ptr<TContext> CreateContext() = 0;

  void OnLoaded() override { Owner().SetTag("EditorOnly"); }

 private:
  BOOST_DESCRIBE_CLASS(DebugSceneContextProviderBase, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
