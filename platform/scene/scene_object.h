#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {

class Scene;

enum class Among { Active, All };

/// The number of a layer, for camera masks (bit 1 << number). "Default" is 0 and "UI" is 5; other names get the next
/// free number when first used.
int LayerNumber(std::string_view name);

/// A named node of a scene, with a pose, children and components.
class SceneObject final : public Object {
 public:
  /// An empty object under the parent, or at the root of the active scene.
  static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  /// The names from the root down, joined by slashes.
  std::string Path() const;
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }
  bool IsStatic() const { return _isStatic; }
  void SetStatic(bool isStatic) { _isStatic = isStatic; }

  bool IsActiveSelf() const { return _isActiveSelf; }
  /// Active itself, under active parents, in a scene.
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool active);

  /// With its children, at the frame's end.
  void Destroy();
  void DestroyNow();
  /// Moves the root above this object to a scene that is never unloaded.
  void KeepAcrossScenes();
  /// Makes it a root of that scene, keeping its world pose.
  void MoveToScene(Scene& scene);
  /// Null for a template.
  Scene* OwningScene() const { return _scene; }

  // Hierarchy

  Ref<SceneObject> Parent() const { return _parent; }
  /// Becomes the last child; without a parent, a root of its scene.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::Local);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(index); }
  /// A snapshot, so the children may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const;
  /// The nearest descendant of that name; "A/B" is the nearest B below the nearest A.
  Ref<SceneObject> Find(std::string_view path) const;
  /// True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  /// The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
  /// This object and those below it, depth first, until `visit` answers false. It must not change the hierarchy.
  bool Walk(Among among, const std::function<bool(SceneObject&)>& visit);

  // Pose

  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  Vec3 LocalEuler() const { return ToEuler(_rotation); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
  /// A mirrored parent mirrors the turn, so Forward() agrees with what is drawn unless z itself is mirrored.
  Quat Rotation() const;
  /// The product of the scales from the root down.
  Vec3 WorldScale() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 Right() const { return Rotation() * AxisRight; }
  Vec3 Up() const { return Rotation() * AxisUp; }
  Vec3 Forward() const { return Rotation() * AxisForward; }
  /// Does nothing when the point is where the object is.
  void LookAt(Vec3 point, Vec3 up = AxisUp);
  Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
  Vec3 WorldToLocal(Vec3 point) const;
  const Mat4& WorldMatrix() const;

  // Components. T may be any base class or interface of a component.

  template <std::derived_from<Component> T, class... Args>
  Ref<T> AddComponent(Args&&... args) {
    const auto component = std::make_shared<T>(std::forward<Args>(args)...);
    Attach(component);
    return component.get();
  }
  void Attach(std::shared_ptr<Component> component);
  const std::vector<std::shared_ptr<Component>>& Components() const { return _components; }

  /// The form for interfaces, which a Ref cannot hold, and for hot loops. Do not keep the pointer.
  template <class T>
  T* FindComponent() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetComponent() const {
    return FindComponent<T>();
  }
  /// On this object or the nearest above it.
  template <class T>
  Ref<T> GetComponentInParents() const {
    for (const auto* object = this; object; object = object->_parent) {
      if (auto* found = object->FindComponent<T>()) return found;
    }
    return nullptr;
  }
  /// On this object or the first below it. Among::Active passes over children whose own flag is off.
  template <class T>
  Ref<T> GetComponentInChildren(Among among = Among::Active) {
    T* found = nullptr;
    Walk(among, [&](SceneObject& object) { return !(found = object.FindComponent<T>()); });
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Among among = Among::Active) {
    std::vector<Ref<T>> all;
    Walk(among, [&](SceneObject& object) {
      for (const auto& component : object._components) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
      }
      return true;
    });
    return all;
  }

  ~SceneObject() override;

 private:
  friend class Component;
  friend class ObjectBuilder;
  friend class World;
  using Siblings = std::vector<std::shared_ptr<SceneObject>>;

  explicit SceneObject(std::string name) : _name(std::move(name)) {}

  Siblings* OwnSiblings() const;
  void Relink(SceneObject* parent, Scene* scene, Keep keep, const std::function<void()>& beforeWaking = {});
  void ListActivityChanges(std::vector<std::shared_ptr<Component>>& affected);
  static void RefreshActivity(const Siblings& tops);
  void Finish(Siblings& finished);
  static void DestroyAll(const Siblings& tops);
  std::shared_ptr<SceneObject> Share() { return std::static_pointer_cast<SceneObject>(shared_from_this()); }
  void Unlink();
  void TellChildrenChanged();
  void Tell(const std::function<void(Component&)>& callback);
  void MarkMoved();
  Vec3 ParentScale() const { return _parent ? _parent->WorldScale() : Vec3(1); }

  std::string _name;
  std::string _tag;
  int _layer = 0;
  bool _isStatic = false;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isFinishing = false;
  Scene* _scene = nullptr;
  SceneObject* _parent = nullptr;
  Siblings _children;
  std::vector<std::shared_ptr<Component>> _components;

  Vec3 _position{0};
  Quat _rotation = NoRotation;
  Vec3 _scale{1};
  mutable Mat4 _worldMatrix{1};
  mutable bool _isMatrixStale = true;
};

enum class Injection { Off, On };

/// Copies a template or a live object, with its local pose, under the parent (or to the root of the active scene).
/// Described fields are copied, and references inside the original point into the copy. It wakes before this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr,
                             Injection injection = Injection::Off);

namespace Detail {
Ref<Component> InstantiateOwnerOf(const Component& original, Ref<SceneObject> parent, Injection injection);
}

/// Copies the component's object and returns the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent = nullptr, Injection injection = Injection::Off) {
  return static_cast<T*>(Detail::InstantiateOwnerOf(*original, std::move(parent), injection).Get());
}

}  // namespace Zendra::Vantorra::Platform
