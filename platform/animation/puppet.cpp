/*
 * Binds clips to the live properties of nodes and components, and moves their values about as
 * poses. Binding turns each channel into a slot of the pose: a caller fills a pose from the rest
 * or controlled values, samples and blends clips over it, then applies it. The properties are
 * shared through one system, so puppets that animate the same node see the same rest, controlled
 * value and animated axes. A pose must be filled after the last binding, or it may be too short
 * for the new slots.
 */
#include "platform/animation/puppet.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/animation/animatable.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

using Kinds = NodeProperty::Kinds;

struct Puppet::Property {
  bool Exists() const { return Node && (Kind != Kinds::Field || Holder); }

  Vec4 Get() const {
    switch (Kind) {
      case Kinds::Position: return {Node->LocalPosition(), 0};
      case Kinds::Rotation: return {Node->LocalEuler(), 0};
      case Kinds::Scale: return {Node->LocalScale(), 0};
      case Kinds::Active: return Vec4(Node->IsActiveSelf());
      case Kinds::Field: return Access->Get(Field);
    }
    return {};
  }

  void Set(Vec4 value) const {
    switch (Kind) {
      case Kinds::Position: return Node->SetLocalPosition(value);
      case Kinds::Rotation: return Node->SetLocalEuler(value);
      case Kinds::Scale: return Node->SetLocalScale(value);
      // A flag travels as 0 or 1, so a blend between off and on switches halfway.
      case Kinds::Active: return Node->SetActive(value.x >= 0.5f);
      case Kinds::Field:
        const Vec4 before = Access->Get(Field);
        Access->Set(Field, value);
        // Compared after reading back, so a write that leaves the stored value as it was raises no
        // notification.
        if (Access->Get(Field) != before) Holder->OnFieldsAnimated();
    }
  }

  Kinds Kind = Kinds::Position;
  Ref<SceneObject> Node;
  Ref<Component> Holder;
  void* Field = nullptr;
  const Animatable* Access = nullptr;
  Vec4 Rest{0};
  Vec4 Controlled{0};
  /// The axes that any clip has keys for; the others are left to whoever else sets them.
  glm::bvec4 Axes{false};
};

namespace {

/// Remembers each animated property for as long as its node lives, so that all who animate it agree on its rest.
class KnownProperties final : public System {
 public:
  /// Null when the node lacks the component.
  std::shared_ptr<Puppet::Property> Of(SceneObject& node, const NodeProperty& which) {
    // Dead entries are swept out only once the map reaches a limit, which then follows the number
    // of survivors: 100 left puts the next sweep at 456 entries. This spreads the cost of a sweep
    // over many lookups.
    if (_known.size() >= _sweepAt) {
      std::erase_if(_known, [](const auto& entry) { return !entry.second || !entry.second->Exists(); });
      _sweepAt = 2 * _known.size() + 256;
    }
    auto& known = _known[{&node, which}];
    // The key holds a bare address, which a new node may reuse after the old one is gone. The
    // check replaces such a stale entry, and also retries a component that was missing before.
    if (!known || !known->Exists()) known = Create(node, which);
    return known;
  }

 private:
  static std::shared_ptr<Puppet::Property> Create(SceneObject& node, const NodeProperty& which) {
    const auto property = std::make_shared<Puppet::Property>();
    property->Kind = which.Kind;
    property->Node = &node;
    if (which.Kind == Kinds::Field) {
      const auto isHolder = [&](const auto& component) {
        const Component& instance = *component;
        // Exact class only: a component derived from the named one does not match.
        return which.ComponentType->Type == typeid(instance);
      };
      const auto holder = std::ranges::find_if(node.Components(), isHolder);
      if (holder == node.Components().end()) return nullptr;
      property->Holder = holder->get();
      property->Field = which.Field->Address(**holder);
      property->Access = Animatable::Of(which.Field->Type);
    }
    property->Rest = property->Controlled = property->Get();
    return property;
  }

  std::map<std::pair<const SceneObject*, NodeProperty>, std::shared_ptr<Puppet::Property>> _known;
  std::size_t _sweepAt = 0;
};

}  // namespace

Puppet::BoundClip Puppet::Bind(std::shared_ptr<const AnimationClip> clip) {
  BoundClip bound{std::move(clip), {}};
  if (!bound.Clip) return bound;
  // A missing property still takes a place, so that slot i belongs to channel i.
  for (const auto& channel : bound.Clip->Channels()) bound.Slots.push_back(Add(channel));
  return bound;
}

int Puppet::Add(const AnimationChannel& channel) {
  const auto node = channel.Node == "." ? _root : _root->Find(channel.Node);
  const auto property = node ? SystemOf<KnownProperties>().Of(*node, channel.Property) : nullptr;
  if (!property) {
    if (!channel.IsOptional) {
      const auto lack = node ? "a " + channel.Property.ComponentType->Name + " on " : "";
      WriteLog(Severity::Error, fmt::format("A clip needs {}\"{}\" below {}.", lack, channel.Node, _root->Path()));
    }
    return BoundClip::Missing;
  }
  for (int axis = 0; axis < 4; ++axis) {
    // Axes are only ever added, and for everyone who shares the property.
    property->Axes[axis] |= channel.Axis == axis || channel.Axis == AnimationChannel::AllAxes;
  }
  // Channels of the same property share one slot, so different clips for it can be blended.
  const auto slot = std::ranges::find(_properties, property) - _properties.begin();
  if (slot == std::ssize(_properties)) _properties.push_back(property);
  return static_cast<int>(slot);
}

void Puppet::GetRest(Pose& pose) const {
  pose.resize(_properties.size());
  std::ranges::transform(_properties, pose.begin(), &Property::Rest);
}

void Puppet::GetControlled(Pose& pose) const {
  pose.resize(_properties.size());
  std::ranges::transform(_properties, pose.begin(), &Property::Controlled);
}

void Puppet::Sample(const BoundClip& clip, float time, Pose& pose) const {
  for (std::size_t i = 0; i < clip.Slots.size(); ++i) {
    if (clip.Slots[i] == BoundClip::Missing) continue;
    const AnimationChannel& channel = clip.Clip->Channels()[i];
    Vec4& posed = pose[clip.Slots[i]];
    Vec4 value = channel.Values.Evaluate(time);
    // Relative keys build on what the pose already holds, so it must be filled first. With 2 in
    // the pose and a key of 1.5, a scale becomes 3 and a position 3.5.
    if (channel.IsRelative) value = channel.Property.Kind == Kinds::Scale ? posed * value : posed + value;
    if (channel.Axis == AnimationChannel::AllAxes) {
      posed = value;
    } else {
      posed[channel.Axis] = value[channel.Axis];
    }
  }
}

Vec4 Puppet::Difference(int slot, Vec4 from, Vec4 to) const {
  if (_properties[slot]->Kind != Kinds::Rotation) return to - from;
  return {DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z), 0};
}

void Puppet::Blend(Pose& pose, const Pose& towards, float weight) const {
  // Copying gives the target's exact values; adding the shortest turn could end on angles that are
  // a full turn away.
  if (weight == 1) {
    pose = towards;
    return;
  }
  for (int slot = 0; slot < std::ssize(pose); ++slot)
    pose[slot] += Difference(slot, pose[slot], towards[slot]) * weight;
}

void Puppet::Apply(int slot, Vec4 value) const {
  const Property& property = *_properties[slot];
  if (!property.Exists()) return;
  // Angles read back from a rotation need not be the ones written, so a rotation is always written whole.
  const bool isWhole = glm::all(property.Axes) || property.Kind == Kinds::Rotation;
  // Axes without keys are read back and written unchanged: with keys on x alone, a position of (1,
  // 2, 3) and a value of (5, 0, 0) give (5, 2, 3).
  property.Set(isWhole ? value : glm::mix(property.Get(), value, property.Axes));
}

void Puppet::Apply(const Pose& pose) const {
  for (int slot = 0; slot < std::ssize(pose); ++slot) Apply(slot, pose[slot]);
}

void Puppet::Control(const Pose& pose) const {
  for (std::size_t slot = 0; slot < pose.size(); ++slot) _properties[slot]->Controlled = pose[slot];
  Apply(pose);
}

}  // namespace Zendra::Vantorra::Platform
