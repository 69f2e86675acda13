/*
 * Takes orders for scene loads and unloads, and carries them out phase by phase together with the
 * components' callbacks and destruction. LoadScene finds its file at once but only queues the
 * work; the SceneLoads phase then copies the file's objects into a new scene. StartComponents and
 * Update go through one shared schedule, and the Destruction phase removes what was doomed and
 * takes components with nothing left to do off that schedule. Callbacks may add to these lists
 * while they are being worked on, so the loops here are written to allow for growth.
 */
#include "platform/scene/world.h"

#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/scene/object_builder.h"

namespace Zendra::Vantorra::Platform {
namespace {

// The built-in scene wins, then the first open bundle that has one: "Menu" is tried as
// "Scenes/Menu", then as "extra:Scenes/Menu" for a bundle named extra. It throws instead of
// returning null, so the caller needs no check.
Ref<SceneObject> FindSceneFile(const std::string& name) {
  auto& assets = SystemOf<Assets>();
  auto found = assets.LoadTemplate("Scenes/" + name);
  for (const auto& bundle : assets.OpenBundles()) {
    if (!found) found = assets.LoadTemplate(bundle + ":Scenes/" + name);
  }
  if (!found) throw ContentException("There is no scene \"" + name + "\".");
  return found;
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : _roots) roots.emplace_back(root.get());
  return roots;
}

Task<> World::LoadScene(const std::string& name, LoadMode mode) {
  Request request{.Name = name, .IsLoad = true, .Mode = mode};
  try {
    // The search happens now, not when the request is served. A missing scene therefore fails the
    // task at once and is never queued, so IsLoaded does not count it.
    request.Source = FindSceneFile(name);
    _requests.push_back(request);
  } catch (...) {
    request.Done.TrySetException(std::current_exception());
  }
  return request.Done.GetTask();
}

// Nothing is looked up here, and IsLoad stays false. The task also succeeds when the scene turns
// out not to be loaded.
Task<> World::UnloadScene(const std::string& name) { return _requests.emplace_back(Request{name}).Done.GetTask(); }

bool World::IsLoaded(const std::string& name) const {
  // The search runs from the back because the newest request for a name decides: after a load and
  // then an unload of the same scene, the answer is false. Only without a request do the loaded
  // scenes count.
  const auto latest = std::ranges::find(_requests.rbegin(), _requests.rend(), name, &Request::Name);
  return latest == _requests.rend() ? static_cast<bool>(FindScene(name)) : latest->IsLoad;
}

std::vector<Ref<Scene>> World::Scenes() const {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : _scenes) scenes.emplace_back(scene.get());
  return scenes;
}

Ref<Scene> World::FindScene(const std::string& name) const {
  const auto found = std::ranges::find(_scenes, name, &Scene::Name);
  return found == _scenes.end() ? nullptr : found->get();
}

Scene& World::ActiveScene() {
  // There is always a scene to return: an empty one is made when none is loaded, and the oldest
  // one stands in while none is set as active.
  if (_scenes.empty()) _scenes.push_back(std::make_shared<Scene>("Untitled"));
  return _active ? *_active : *_scenes.front();
}

void World::Walk(Among among, const std::function<bool(SceneObject&)>& visit) const {
  const auto walk = [&](const std::shared_ptr<Scene>& scene) {
    // all_of stops at the first false, which carries a visitor's wish to stop out through every
    // level. An inactive root that is skipped answers true, so the walk goes on to the next.
    return std::ranges::all_of(scene->_roots, [&](const auto& root) {
      return (among == Among::Active && !root->IsActiveSelf()) || root->Walk(among, visit);
    });
  };
  // The kept objects come last, and only if no visitor has stopped the walk before.
  if (std::ranges::all_of(_scenes, walk)) walk(_kept);
}

Ref<SceneObject> World::FindByTag(std::string_view tag, Among among) const {
  SceneObject* found = nullptr;
  // Each miss sets `found` back to null and goes on; a hit stops the walk, so the match is what
  // remains.
  Walk(among, [&](SceneObject& object) { return !(found = object.Tag() == tag ? &object : nullptr); });
  return found;
}

std::size_t World::ObjectCount() const {
  std::size_t count = 0;
  Walk(Among::All, [&](SceneObject&) { return ++count != 0; });
  return count;
}

void World::Run(Phase phase) {
  switch (phase) {
    case Phase::SceneLoads:
      // A request stays listed while it is served, so that its scene never seems not to be loaded.
      for (auto count = _requests.size(); count > 0; --count) {
        // Served from a copy, since callbacks may queue further requests and so move the list's
        // storage. The count was taken beforehand, so those wait for the next run; they join at
        // the back, and the front is still the one to erase.
        Serve(Request(_requests.front()));
        _requests.erase(_requests.begin());
      }
      break;
    case Phase::Start: StartComponents(); break;
    case Phase::FixedStep: Update(&Component::_wantsFixedUpdate, &Component::OnFixedUpdate); break;
    case Phase::Update: Update(&Component::_wantsUpdate, &Component::OnUpdate); break;
    case Phase::LateUpdate:
      // Components that were added during Update are started here, so that OnStart comes before
      // their first OnLateUpdate.
      StartComponents();
      Update(&Component::_wantsLateUpdate, &Component::OnLateUpdate);
      break;
    case Phase::Destruction: DestroyDoomed(); break;
    case Phase::CloseScenes:
    case Phase::DropAssets:
      _requests.clear();
      // The kept scene joins the others so that it is closed with them, and a fresh one takes its
      // place because Walk relies on `_kept` not being null.
      _scenes.push_back(std::exchange(_kept, std::make_shared<Scene>("Kept")));
      // Close erases from `_scenes` while it goes through its argument, so it must be given a
      // copy.
      Close(std::vector(_scenes));
      DestroyDoomed();
      break;
    default: break;
  }
}

void World::Serve(const Request& request) {
  try {
    if (!request.IsLoad) {
      const auto scene = std::ranges::find(_scenes, request.Name, &Scene::Name);
      if (scene != _scenes.end()) Close({*scene});
    } else {
      CopyMap copies;
      const auto file = ObjectBuilder::Copy(*request.Source, copies);
      // A file object without components is a mere holder, and its children become the roots. One
      // with components is itself the only root.
      const auto roots = file->_components.empty() ? std::exchange(file->_children, {}) : SceneObject::Siblings{file};
      // Taken before the new scene is added, or a Single load would close that one too. The kept
      // scene is not in this list and survives.
      const auto replaced = request.Mode == LoadMode::Single ? _scenes : decltype(_scenes)();
      const auto scene = _scenes.emplace_back(std::make_shared<Scene>(request.Name));
      Close(replaced);
      for (const auto& root : roots) {
        root->_parent = nullptr;
        // The root counts as inactive while it is relinked and then gets its own flag back.
        // Activity is worked out for all the roots in one call, once each of them is in the scene.
        const bool isActive = std::exchange(root->_isActiveSelf, false);
        root->Relink(nullptr, scene.get(), Keep::Local);
        root->_isActiveSelf = isActive;
      }
      SceneObject::RefreshActivity(roots);
    }
    request.Done.TrySetResult();
  } catch (...) {
    request.Done.TrySetException(std::current_exception());
  }
}

void World::Close(const std::vector<std::shared_ptr<Scene>>& scenes) {
  // A dying object may leave new ones behind.
  for (;;) {
    SceneObject::Siblings roots;
    // The copied pointers keep the roots alive while DestroyAll changes the scenes' own lists.
    for (const auto& scene : scenes) roots.insert(roots.end(), scene->_roots.begin(), scene->_roots.end());
    if (roots.empty()) break;
    SceneObject::DestroyAll(roots);
  }
  for (const auto& scene : scenes) {
    scene->MarkDestroyed();
    std::erase(_scenes, scene);
  }
}

void World::StartComponents() {
  // By index and with the size read anew, because OnStart may schedule more components; those are
  // started in this same pass.
  for (std::size_t i = 0; i < _scheduled.size(); ++i) {
    Component& component = *_scheduled[i];
    // The flag is set before the call, so OnStart is not called a second time. A component that is
    // not live keeps its flag unset and can still start later.
    if (component._isLive && !std::exchange(component._isStarted, true)) Guarded([&] { component.OnStart(); });
  }
}

void World::Update(bool Component::* wants, void (Component::*callback)()) {
  for (std::size_t i = 0; i < _scheduled.size(); ++i) {
    Component& component = *_scheduled[i];
    // One that was scheduled during this pass has not started yet, so it is passed over until
    // StartComponents has run.
    if (component._isLive && component._isStarted && component.*wants) Guarded([&] { (component.*callback)(); });
  }
}

void World::DestroyDoomed() {
  // Finishing one component may doom others. Each round swaps the lists for empty ones before
  // going through them, and the rounds go on until nothing new has come in.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    for (const auto& doomed : std::exchange(_doomedComponents, {})) {
      if (!doomed) continue;
      const auto component = std::static_pointer_cast<Component>(doomed->shared_from_this());
      component->Finish();
      // The local pointer still holds the component after its owner has let go of it, so it can be
      // marked afterwards.
      if (auto* owner = std::exchange(component->_owner, nullptr)) std::erase(owner->_components, component);
      component->MarkDestroyed();
      ++_hierarchyVersion;
    }
    SceneObject::Siblings objects;
    for (const auto& doomed : std::exchange(_doomedObjects, {})) {
      if (doomed) objects.push_back(doomed->Share());
    }
    SceneObject::DestroyAll(objects);
  }

  // Live components stay if they have yet to start or want some update; a started one that wants
  // none is dropped. The partition is stable, so the others keep their order of updates.
  const auto idle = std::ranges::stable_partition(_scheduled, [](const auto& c) {
    return c->_isLive && (!c->_isStarted || c->_wantsFixedUpdate || c->_wantsUpdate || c->_wantsLateUpdate);
  });
  for (const auto& component : idle) {
    component->_isScheduled = false;
    _remains.push_back(component);
  }
  _scheduled.erase(idle.begin(), idle.end());
  // Swapped out before it is released, so that a destructor that adds to the list does not change
  // the vector being emptied.
  std::exchange(_remains, {});
}

}  // namespace Zendra::Vantorra::Platform
