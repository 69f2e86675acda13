#pragma once

#include <boost/describe.hpp>
#include <vector>

#include "platform/assets/authored.h"
#include "platform/core/ref.h"
#include "platform/tasks/routine.h"

namespace Zendra::Vantorra::Platform {

class SceneObject;

/// Which coordinates stay as they are when an object gets another parent.
enum class Keep { Local, World };

/// A behaviour or a piece of data on a scene object. Its callbacks come in this order: OnLoaded (the template only),
/// OnInjected, OnWake, OnEnable, OnStart, the updates, OnDisable, OnDestroy. An error in one is logged.
class Component : public Object, public Authored {
 public:
  /// Throws once the component is destroyed.
  SceneObject& Owner() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in its scene.
  bool IsLive() const { return _isLive; }

  /// Runs the first step at once. The routine ends when the object is deactivated or the component destroyed, and
  /// on an inactive object it does not start.
  RunningRoutine StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Removes this component alone, at the frame's end.
  void DestroyComponent();

 protected:
  /// Once, when the object is first active, whether or not the component is enabled.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  /// Once, before the first update.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that woke.
  virtual void OnDestroy() {}

  // These come whether or not the object is active, but never in a template.
  /// The object, or one above it, was given another parent.
  virtual void OnParentChanged() {}
  /// This very object was given another parent, or was made by Instantiate; comes before OnParentChanged.
  virtual void OnReparented(Keep /*kept*/) {}
  /// A child came, went, moved among its siblings or changed its own active flag.
  virtual void OnChildrenChanged() {}
  /// The world matrix went out of date. It comes again only after that matrix was read.
  virtual void OnMoved() {}

 private:
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class World;

  // A component that does not override one of these is taken off that list at the first call.
  virtual void OnFixedUpdate() { _wantsFixedUpdate = false; }
  virtual void OnUpdate() { _wantsUpdate = false; }
  /// After animation and timelines.
  virtual void OnLateUpdate() { _wantsLateUpdate = false; }

  void Wake();
  void Refresh();
  void Finish();

  SceneObject* _owner = nullptr;
  std::vector<RunningRoutine> _routines;
  bool _enabled = true;
  bool _isAwake = false;
  bool _isLive = false;
  bool _isStarted = false;
  bool _isScheduled = false;
  bool _isFinishing = false;
  bool _wantsFixedUpdate = true;
  bool _wantsUpdate = true;
  bool _wantsLateUpdate = true;

  BOOST_DESCRIBE_CLASS(Component, (), (), (), (_enabled))
};

}  // namespace Zendra::Vantorra::Platform
