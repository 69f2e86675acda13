/*
 * Builds object trees in two passes, from data or from an existing tree. The first pass creates
 * the objects and components and the second fills in fields, so a reference can point at a part
 * that comes later in the tree. For data, Outline and Fill go through the same members in the same
 * order and match them by position. For copies, a CopyMap from original to copy links CopyOutline
 * and CopyFields. Instantiate then places the finished copy in a scene, and only there can it
 * wake.
 */
#include "platform/scene/object_builder.h"

#include <deque>

#include "commons/type_name.h"
#include "platform/assets/assets.h"
#include "platform/assets/register_type.h"
#include "platform/container/container.h"
#include "platform/scene/world.h"

namespace Zendra::Vantorra::Platform {
namespace {

bool IsObjectKey(std::string_view key) {
  constexpr std::string_view Keys[] = {"Name",     "Active",   "Tag",   "Layer",   "Static",
                                       "Position", "Rotation", "Scale", "Children"};
  return std::ranges::find(Keys, key) != std::end(Keys);
}

// Cuts at the first '#', so "Light#2" and "Light" both give "Light", and one parent can hold
// several members of the same type or name.
std::string WithoutSuffix(const std::string& key) { return key.substr(0, key.find('#')); }

template <class T>
void ReadIfPresent(const Data& data, std::string_view key, T& value) {
  if (data.Has(key)) Read(data[key], value);
}

// The object itself is tried before its components. A null object comes back as null, so callers
// can pass in the result of a failed lookup unchecked.
Object* AcceptedPartOf(SceneObject* object, Detail::Accepts accepts) {
  if (!object || accepts(*object)) return object;
  for (const auto& component : object->Components()) {
    if (accepts(*component)) return component.get();
  }
  return nullptr;
}

// Searches outward: everything below the scope, breadth first, then the scope itself, then the
// same from its parent, up to the root. With a scope Door inside House, "Lamp" finds a Lamp below
// Door before one that stands beside it. A name that matches but has no accepted part does not end
// the search.
Object* FindNearest(SceneObject* scope, std::string_view path, Detail::Accepts accepts) {
  if (path == ".") return AcceptedPartOf(scope, accepts);
  if (path == "..") return AcceptedPartOf(scope->Parent().Get(), accepts);
  if (path.starts_with("../")) {
    return scope->Parent() ? FindNearest(scope->Parent().Get(), path.substr(3), accepts) : nullptr;
  }

  const auto slash = path.find('/');
  const auto match = [&](SceneObject* object) -> Object* {
    if (object->Name() != path.substr(0, slash)) return nullptr;
    return AcceptedPartOf(slash == path.npos ? object : object->Find(path.substr(slash + 1)).Get(), accepts);
  };
  for (; scope; scope = scope->Parent().Get()) {
    for (std::deque open{scope}; !open.empty(); open.pop_front()) {
      for (int i = 0; i < open.front()->ChildCount(); ++i) {
        open.push_back(&open.front()->Child(i));
        if (auto* found = match(open.back())) return found;
      }
    }
    if (auto* found = match(scope)) return found;
  }
  return nullptr;
}

}  // namespace

Object* Detail::ReadReference(const Data& data, const std::type_info& type, Accepts accepts) {
  // Null data and an empty path both mean no reference and are no error, unlike a path that leads
  // nowhere.
  const auto path = data.IsNull() ? "" : data.As<std::string>();
  if (path.empty()) return nullptr;

  Object* found = nullptr;
  if (path.starts_with('@')) {
    auto& assets = SystemOf<Assets>();
    found = AcceptedPartOf(assets.LoadTemplate(assets.Qualify(path.substr(1), data.From().Bundle)).Get(), accepts);
  } else if (data.From().Owner) {
    found = FindNearest(data.From().Owner, path, accepts);
  }
  if (!found) data.Fail(fmt::format("there is no {} at \"{}\"", GetShortName(type), path));
  return found;
}

void ObjectBuilder::BuildTemplate(const Data& data, const std::string& name,
                                  const std::function<void(std::shared_ptr<SceneObject>)>& publish) {
  const auto root = Outline(data, name, nullptr);
  publish(root);
  Origin origin = data.From();
  Fill(Data(data.Raw(), origin), *root, origin);
  // Runs after the whole tree is filled, so OnLoaded can rely on the fields of other components in
  // it.
  for (const auto& component : root->GetComponentsInChildren<Component>(Among::All)) {
    try {
      component->OnLoaded();
    } catch (const std::exception& error) {
      data.Fail(fmt::format("{} on {}: {}", component->Type().Name, component->Owner().Path(), error.what()));
    }
  }
}

std::shared_ptr<SceneObject> ObjectBuilder::Outline(const Data& data, const std::string& name, SceneObject* parent) {
  const std::shared_ptr<SceneObject> object(new SceneObject(name));
  object->_parent = parent;
  // A child without a layer of its own takes its parent's, so this has to be set before the
  // children are outlined.
  object->_layer = data.Has("Layer") ? LayerNumber(data["Layer"].As<std::string>()) : parent ? parent->_layer : 0;
  ReadIfPresent(data, "Name", object->_name);
  ReadIfPresent(data, "Active", object->_isActiveSelf);
  ReadIfPresent(data, "Tag", object->_tag);
  ReadIfPresent(data, "Static", object->_isStatic);
  ReadIfPresent(data, "Position", object->_position);
  ReadIfPresent(data, "Rotation", object->_rotation);
  ReadIfPresent(data, "Scale", object->_scale);

  data.ForEachMember([&](const std::string& key, const Data& member) {
    if (IsObjectKey(key)) return;
    const auto* type = TypeInfo::Find(WithoutSuffix(key));
    const auto component = type ? std::dynamic_pointer_cast<Component>(type->Create()) : nullptr;
    if (!component) member.Fail("unknown component");
    // Attach tries to wake the component, which has no effect here: the object is in no scene yet
    // and so is not active.
    object->Attach(component);
  });
  if (data.Has("Children")) {
    data["Children"].ForEachMember([&](const std::string& key, const Data& child) {
      if (key.find('/') != key.npos) child.Fail("no such object is inherited");
      object->_children.push_back(Outline(child, WithoutSuffix(key), object.get()));
    });
  }
  return object;
}

void ObjectBuilder::Fill(const Data& data, SceneObject& object, Origin& origin) {
  // ReadReference starts its search at this owner, so it has to be set before the components load.
  origin.Owner = &object;
  std::size_t component = 0;
  data.ForEachMember([&](const std::string& key, const Data& fields) {
    // Relies on Outline having attached one component for each such key, in this order. With the
    // keys Name, Light, Position and Door, Light is component 0 and Door is component 1.
    if (!IsObjectKey(key)) object._components[component++]->Load(fields);
  });
  if (!data.Has("Children")) return;
  std::size_t child = 0;
  data["Children"].ForEachMember(
      [&](const std::string&, const Data& member) { Fill(member, *object._children[child++], origin); });
}

// The outline has to be complete before fields are copied, because a field may refer to any part
// of the tree and needs its counterpart in the map.
std::shared_ptr<SceneObject> ObjectBuilder::Copy(const SceneObject& original, CopyMap& copies) {
  auto copy = CopyOutline(original, copies);
  CopyFields(original, copies);
  return copy;
}

std::shared_ptr<SceneObject> ObjectBuilder::CopyOutline(const SceneObject& original, CopyMap& copies) {
  const std::shared_ptr<SceneObject> copy(new SceneObject(original._name));
  copy->_tag = original._tag;
  copy->_layer = original._layer;
  copy->_isStatic = original._isStatic;
  copy->_isActiveSelf = original._isActiveSelf;
  copy->_position = original._position;
  copy->_rotation = original._rotation;
  copy->_scale = original._scale;
  copies[&original] = copy.get();

  for (const auto& shared : original._components) {
    const Component& component = *shared;
    // What code alone can add, code must add again.
    if (const auto* type = TypeInfo::Find(typeid(component))) {
      copy->Attach(std::static_pointer_cast<Component>(type->Create()));
      copies[&component] = copy->_components.back().get();
    }
  }
  for (const auto& child : original._children) {
    copy->_children.push_back(CopyOutline(*child, copies));
    copy->_children.back()->_parent = copy.get();
  }
  return copy;
}

void ObjectBuilder::CopyFields(const SceneObject& original, const CopyMap& copies) {
  for (const auto& component : original._components) {
    const auto copy = copies.find(component.get());
    // A component whose type is not registered got no copy in CopyOutline, so there is nothing to
    // fill.
    if (copy == copies.end()) continue;
    for (const auto& field : component->Type().Fields) {
      field.Copy(field.Address(*static_cast<Component*>(copy->second)), field.Address(*component), copies);
    }
  }
  for (const auto& child : original._children) CopyFields(*child, copies);
}

Ref<SceneObject> ObjectBuilder::Instantiate(const SceneObject& original, const Ref<SceneObject>& parent,
                                            Injection injection, CopyMap& copies) {
  const auto copy = Copy(original, copies);
  // Injection runs inside Relink, when the copy has its parent and scene but is not yet awake, so
  // OnWake already finds the injected members.
  copy->Relink(parent.Get(), parent ? parent->_scene : &SystemOf<World>().ActiveScene(), Keep::Local, [&] {
    if (injection == Injection::On) SystemOf<InjectionContainer>().Inject(*copy);
  });
  return copy.get();
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent, Injection injection) {
  CopyMap copies;
  return ObjectBuilder::Instantiate(*original, parent, injection, copies);
}

// Copies the whole object with its children, then follows the map from the original component to
// its counterpart. A component of an unregistered type has none, hence the exception.
Ref<Component> Detail::InstantiateOwnerOf(const Component& original, Ref<SceneObject> parent, Injection injection) {
  CopyMap copies;
  ObjectBuilder::Instantiate(original.Owner(), parent, injection, copies);
  const auto copy = copies.find(&original);
  if (copy == copies.end()) throw InvalidOperationException(GetShortName(typeid(original)) + " is not registered.");
  return static_cast<Component*>(copy->second);
}

}  // namespace Zendra::Vantorra::Platform
