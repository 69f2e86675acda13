/*
 * Keeps the object tree, in which parents own children through shared pointers and children point
 * back with raw ones, along with activity, poses and destruction. A new parent or scene is set by
 * Relink, which unlinks the object, links it again, restores the pose if asked and lets
 * RefreshActivity wake and enable components last. DestroyAll first switches objects off, then
 * runs their last callbacks, and only then unlinks them and marks them destroyed. World matrices
 * are computed when read, and MarkMoved spreads staleness downward.
 */
#include "platform/scene/scene_object.h"

#include <deque>

#include "platform/core/log.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Platform {
namespace {

/// The rotation as it appears under a parent with that scale. Applying it twice gives the rotation back.
Quat Mirrored(Quat rotation, Vec3 scale) {
  // Under scale (-1, 1, 1) the x part stays while y and z change sign, so a turn about z runs the
  // other way. A scale of 0 counts as positive.
  const Vec3 sign = glm::mix(Vec3(1), Vec3(-1), glm::lessThan(scale, Vec3(0)));
  return {rotation.w, rotation.x * sign.y * sign.z, rotation.y * sign.x * sign.z, rotation.z * sign.x * sign.y};
}

}  // namespace

int LayerNumber(std::string_view name) {
  // An empty string marks a free number. The first four new names get 1 to 4, and the fifth gets
  // 6, because 5 is taken by "UI".
  static std::array<std::string, 32> names = {"Default", "", "", "", "", "UI"};
  auto found = std::ranges::find(names, name);
  if (found == names.end()) found = std::ranges::find(names, "");
  if (found == names.end()) throw InvalidOperationException("There are too many layers.");
  *found = name;
  return static_cast<int>(found - names.begin());
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
  const std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
  if (parent) object->_layer = parent->_layer;
  object->Relink(parent.Get(), parent ? parent->_scene : &SystemOf<World>().ActiveScene(), Keep::Local);
  return object.get();
}

SceneObject::~SceneObject() {
  // Children and components may be held elsewhere and outlive this object, so their pointers back
  // to it are cleared.
  for (const auto& child : _children) child->_parent = nullptr;
  for (const auto& component : _components) {
    component->MarkDestroyed();
    component->_owner = nullptr;
  }
}

std::string SceneObject::Path() const { return _parent ? _parent->Path() + '/' + _name : _name; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(_isActiveSelf, active) == active) return;
  RefreshActivity({Share()});
  if (_parent) _parent->TellChildrenChanged();
}

void SceneObject::ListActivityChanges(std::vector<std::shared_ptr<Component>>& affected) {
  // A root is active only through being in a scene, so templates stay inactive whatever their own
  // flag says. The parent's state has to be settled first, hence the walk from the top down.
  const bool isActive = _isActiveSelf && !_isFinishing && (_parent ? _parent->_isActiveInHierarchy : _scene != nullptr);
  // An object that does not change cannot change those below it, so its subtree is skipped. When a
  // parent is switched off, a child that was already off is not listed.
  if (std::exchange(_isActiveInHierarchy, isActive) == isActive) return;
  affected.insert(affected.end(), _components.begin(), _components.end());
  for (const auto& child : _children) child->ListActivityChanges(affected);
}

// All flags are settled before the first callback, and all components are awake before the first is enabled.
void SceneObject::RefreshActivity(const Siblings& tops) {
  ++SystemOf<World>()._hierarchyVersion;
  // Strong pointers, since a callback may remove components or objects that are still to be
  // visited.
  std::vector<std::shared_ptr<Component>> affected;
  for (const auto& top : tops) top->ListActivityChanges(affected);
  for (const auto& component : affected) component->Wake();
  for (const auto& component : affected) component->Refresh();
}

void SceneObject::Destroy() { SystemOf<World>()._doomedObjects.emplace_back(this); }

void SceneObject::DestroyNow() { DestroyAll({Share()}); }

// Parents go first, so that one can still rescue a child, say into a pool.
void SceneObject::Finish(Siblings& finished) {
  _isFinishing = true;
  finished.push_back(Share());
  // By index, because a callback may attach another component and move the vector's storage.
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->Finish();
  for (;;) {
    // Searched afresh after each child, as its callbacks may have changed the list. The flag keeps
    // finished children from being taken twice.
    const auto child = std::ranges::find_if(_children, [](const auto& child) { return !child->_isFinishing; });
    if (child == _children.end()) return;
    (*child)->Finish(finished);
  }
}

// Every callback runs before any handle goes dead, so objects that go together can still use each other.
void SceneObject::DestroyAll(const Siblings& tops) {
  Siblings doomed;
  for (const auto& top : tops) {
    // An object that is already finishing is passed over, so destroying it again from one of its
    // own callbacks has no effect.
    if (!std::exchange(top->_isFinishing, true)) doomed.push_back(top);
  }
  // The flag just set makes the tops inactive, so OnDisable goes through the whole subtrees before
  // the first OnDestroy.
  RefreshActivity(doomed);
  Siblings finished;
  for (const auto& top : doomed) top->Finish(finished);

  auto& remains = SystemOf<World>()._remains;
  for (const auto& object : finished) {
    // Only the top of a destroyed tree leaves its siblings. When House goes with Door inside it,
    // Door stays linked to House.
    if (!object->_parent || !object->_parent->_isFinishing) object->Unlink();
  }
  for (const auto& object : finished) {
    object->MarkDestroyed();
    for (const auto& component : object->_components) {
      component->MarkDestroyed();
      component->_owner = nullptr;
    }
    // Keeps the object in memory for now, so a callback that called DestroyNow on its own object
    // can still return into it.
    remains.push_back(object);
  }
}

void SceneObject::KeepAcrossScenes() {
  auto* root = this;
  while (root->_parent) root = root->_parent;
  root->MoveToScene(*SystemOf<World>()._kept);
}

void SceneObject::MoveToScene(Scene& scene) {
  // A root that is already in that scene is left alone and so keeps its place among its siblings.
  if (_parent || _scene != &scene) Relink(nullptr, &scene, Keep::World);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  // A parent below this object would close a ring, and recursions up the tree such as Path and
  // WorldMatrix would not end.
  if (parent && parent->IsWithin(*this)) throw InvalidOperationException(Path() + " cannot be moved below itself.");
  if (!_scene || (parent && !parent->_scene)) throw InvalidOperationException("A template cannot be rearranged.");
  Relink(parent.Get(), parent ? parent->_scene : _scene, keep);
}

SceneObject::Siblings* SceneObject::OwnSiblings() const {
  return _parent ? &_parent->_children : _scene ? &_scene->_roots : nullptr;
}

void SceneObject::Unlink() {
  // The sibling list may hold the last other owner, so this pointer keeps the object alive past
  // the erase.
  const auto self = Share();
  if (auto* siblings = OwnSiblings()) std::erase(*siblings, self);
  _scene = nullptr;
  if (auto* parent = std::exchange(_parent, nullptr)) parent->TellChildrenChanged();
}

void SceneObject::Relink(SceneObject* parent, Scene* scene, Keep keep, const std::function<void()>& beforeWaking) {
  const auto self = Share();
  // The world pose has to be read before Unlink clears the parent it depends on.
  const Vec3 position = keep == Keep::World ? Position() : Vec3();
  const Quat rotation = keep == Keep::World ? Rotation() : NoRotation;
  const Vec3 scale = keep == Keep::World ? WorldScale() : Vec3();

  Unlink();
  _parent = parent;
  Siblings subtree;
  Walk(Among::All, [&](SceneObject& object) {
    object._scene = scene;
    subtree.push_back(object.Share());
    return true;
  });
  OwnSiblings()->push_back(self);
  MarkMoved();

  if (keep == Keep::World) {
    const Vec3 inherited = ParentScale();
    // World scale 2 under a parent scale of 4 gives local scale 0.5. With a 0 on any axis of the
    // parent there is nothing to divide by, and the local scale stays as it was.
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    SetPosition(position);
    SetRotation(rotation);
  }
  Tell([&](Component& component) { component.OnReparented(keep); });
  for (const auto& object : subtree) object->Tell(&Component::OnParentChanged);
  if (_parent) _parent->TellChildrenChanged();
  if (beforeWaking) beforeWaking();
  // Comes last, so that OnWake and OnEnable find the parent, scene and pose already settled.
  RefreshActivity({self});
}

void SceneObject::Tell(const std::function<void(Component&)>& callback) {
  if (!_scene || _isFinishing) return;
  for (std::size_t i = 0; i < _components.size(); ++i) Guarded([&] { callback(*_components[i]); });
}

void SceneObject::TellChildrenChanged() { Tell(&Component::OnChildrenChanged); }

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : _children) children.emplace_back(child.get());
  return children;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const auto name = path.substr(0, slash);
  // Breadth first, so a direct child wins over a deeper object of the same name. With "A/B", an A
  // that has no B below it is passed over and the search goes on.
  for (std::deque<const SceneObject*> open{this}; !open.empty(); open.pop_front()) {
    for (const auto& child : open.front()->_children) {
      if (child->_name == name) {
        if (slash == std::string_view::npos) return child.get();
        if (auto found = child->Find(path.substr(slash + 1))) return found;
      }
      open.push_back(child.get());
    }
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  const auto* siblings = OwnSiblings();
  if (!siblings) return 0;
  return static_cast<int>(std::ranges::find(*siblings, this, &Siblings::value_type::get) - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto* siblings = OwnSiblings();
  if (!siblings) return;
  const auto self = Share();
  std::erase(*siblings, self);
  // Clamped after the object was taken out: of three siblings two remain, so index 9 becomes 2,
  // the last place.
  siblings->insert(siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size())), self);
  ++SystemOf<World>()._hierarchyVersion;
  if (_parent) _parent->TellChildrenChanged();
}

bool SceneObject::Walk(Among among, const std::function<bool(SceneObject&)>& visit) {
  // A false from `visit` ends the whole walk, while a skipped inactive child counts as true and
  // its siblings still follow. The starting object is visited even if its own flag is off.
  return visit(*this) && std::ranges::all_of(_children, [&](const auto& child) {
           return (among == Among::Active && !child->_isActiveSelf) || child->Walk(among, visit);
         });
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(_rotation, rotation) != rotation) MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) MarkMoved();
}

// Whatever is below a stale matrix is stale too.
void SceneObject::MarkMoved() {
  // If this matrix is stale, those below it are too, so repeated moves between two reads stop here
  // and send no further OnMoved.
  if (std::exchange(_isMatrixStale, true)) return;
  for (const auto& child : _children) child->MarkMoved();
  if (!_components.empty()) Tell(&Component::OnMoved);
}

const Mat4& SceneObject::WorldMatrix() const {
  // Reading also brings the parents up to date, so no fresh matrix sits below a stale one, which
  // MarkMoved relies on.
  if (std::exchange(_isMatrixStale, false)) {
    _worldMatrix = ComposeMatrix(_position, _rotation, _scale);
    if (_parent) _worldMatrix = _parent->WorldMatrix() * _worldMatrix;
  }
  return _worldMatrix;
}

Quat SceneObject::Rotation() const {
  return _parent ? _parent->Rotation() * Mirrored(_rotation, ParentScale()) : _rotation;
}

Vec3 SceneObject::WorldScale() const { return ParentScale() * _scale; }

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // The inverse of Rotation(): the parent's turn is taken off, then the mirroring is undone by
  // applying it again.
  SetLocalRotation(_parent ? Mirrored(glm::conjugate(_parent->Rotation()) * rotation, ParentScale()) : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

// Step by step, not by an inverse matrix, so that an axis of scale 0 gives 0 instead of infinity.
Vec3 SceneObject::WorldToLocal(Vec3 point) const {
  // Undoes position, rotation and scale in that order, after the parent's own. Without a turn, x =
  // 14 at position 10 and scale 2 gives (14 - 10) / 2 = 2.
  Vec3 local = glm::conjugate(_rotation) * ((_parent ? _parent->WorldToLocal(point) : point) - _position);
  for (int axis = 0; axis < 3; ++axis) local[axis] = _scale[axis] == 0 ? 0 : local[axis] / _scale[axis];
  return local;
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
  // Has to be set before Wake and Refresh, which do nothing useful without an owner. On an active
  // object, OnWake and OnEnable run before this returns; otherwise they wait for RefreshActivity.
  component->_owner = this;
  _components.push_back(component);
  component->Wake();
  component->Refresh();
}

}  // namespace Zendra::Vantorra::Platform
