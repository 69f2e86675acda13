#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {

/// A loaded scene: the root objects that came from one file, and those that joined them.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  std::vector<Ref<SceneObject>> Roots() const;

 private:
  friend class SceneObject;
  friend class World;

  std::string _name;
  std::vector<std::shared_ptr<SceneObject>> _roots;
};

enum class LoadMode { Single, Additive };
BOOST_DESCRIBE_ENUM(LoadMode, Single, Additive)

/// The loaded scenes. It runs their components' callbacks and carries out loads and destruction.
class World final : public System {
 public:
  /// Loads "Scenes/<name>", built in or from an open bundle, at the start of the next frame: the file's children
  /// become the roots. Requests are served in order, and the task fails when there is no such scene.
  Task<> LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Also in the next frame; does nothing for a scene that is not loaded then.
  Task<> UnloadScene(const std::string& name);
  /// A load or unload that was asked for already counts.
  bool IsLoaded(const std::string& name) const;

  /// In the order of loading, without the scene of the objects that are kept across loads.
  std::vector<Ref<Scene>> Scenes() const;
  Ref<Scene> FindScene(const std::string& name) const;
  /// Where new root objects go.
  Scene& ActiveScene();
  void SetActiveScene(Scene& scene) { _active = &scene; }

  /// Every object of every scene, depth first, until `visit` answers false. It must not change the hierarchy.
  void Walk(Among among, const std::function<bool(SceneObject&)>& visit) const;
  Ref<SceneObject> FindByTag(std::string_view tag, Among among = Among::All) const;
  template <class T>
  Ref<T> FindFirst(Among among = Among::Active) const {
    T* found = nullptr;
    Walk(among, [&](SceneObject& object) { return !(found = object.FindComponent<T>()); });
    return found;
  }
  std::size_t ObjectCount() const;
  /// Grows whenever an object or component is added, removed, reordered, activated or deactivated.
  std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }

  void Run(Phase phase) override;

 private:
  friend class Component;
  friend class SceneObject;

  struct Request {
    std::string Name;
    /// None for an unload.
    Ref<SceneObject> Source;
    bool IsLoad = false;
    LoadMode Mode = LoadMode::Additive;
    CompletionSource<> Done;
  };

  void Serve(const Request& request);
  void Close(const std::vector<std::shared_ptr<Scene>>& scenes);
  void StartComponents();
  void Update(bool Component::* wants, void (Component::*callback)());
  void DestroyDoomed();

  std::vector<std::shared_ptr<Scene>> _scenes;
  std::shared_ptr<Scene> _kept = std::make_shared<Scene>("Kept");
  Ref<Scene> _active;
  std::uint64_t _hierarchyVersion = 0;
  std::vector<Request> _requests;
  /// The components that still want a start or an update.
  std::vector<std::shared_ptr<Component>> _scheduled;
  std::vector<Ref<SceneObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  /// Destroyed during this frame; their callbacks may still be on the stack.
  std::vector<std::shared_ptr<Object>> _remains;
};

}  // namespace Zendra::Vantorra::Platform
