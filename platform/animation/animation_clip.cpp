/*
 * Reads a clip from its data and answers questions about playing it. Loading turns each property
 * name into a channel with a node, a target, an axis and keys. The clip keeps no playing position:
 * callers pass the total time played, from which `LocalTime` and `SendEvents` work out the loops,
 * so one clip can serve several players.
 */
#include "platform/animation/animation_clip.h"

#include <cmath>

#include "platform/animation/animatable.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
namespace {

using Kinds = NodeProperty::Kinds;

// Cuts an axis off the end of the name: "Position.y" becomes "Position" with axis 1. Colour
// letters share the numbers, so "g", at index 5, is axis 1 as well.
int TakeAxis(std::string_view& name) {
  if (name.size() < 3 || name[name.size() - 2] != '.') return AnimationChannel::AllAxes;
  const auto index = std::string_view("xyzwrgba").find(name.back());
  if (index == std::string_view::npos) return AnimationChannel::AllAxes;
  name.remove_suffix(2);
  return static_cast<int>(index % 4);
}

NodeProperty FindField(std::string_view name, const Data& data) {
  const auto dot = name.find('.');
  const auto* type = dot == std::string_view::npos ? nullptr : TypeInfo::Find(name.substr(0, dot));
  const auto* field = type ? type->FindField(name.substr(dot + 1)) : nullptr;
  if (!field) data.Fail("unknown property");
  if (!Animatable::Of(field->Type)) data.Fail("a field of this type cannot be animated");
  return {Kinds::Field, type, field};
}

AnimationChannel ReadChannel(std::string node, std::string_view name, const Data& data) {
  static const std::map<std::string_view, std::pair<Kinds, bool>> ofNodes = {
      {"Position", {Kinds::Position, false}}, {"Move", {Kinds::Position, true}}, {"Rotation", {Kinds::Rotation, false}},
      {"Turn", {Kinds::Rotation, true}},      {"Scale", {Kinds::Scale, false}},  {"Stretch", {Kinds::Scale, true}},
      {"Active", {Kinds::Active, false}}};

  AnimationChannel channel;
  channel.IsOptional = node.ends_with('?');
  if (channel.IsOptional) node.pop_back();
  channel.Node = std::move(node);
  // The axis has to go first, or "Move.x" would not be found among the node properties.
  channel.Axis = TakeAxis(name);
  if (const auto found = ofNodes.find(name); found != ofNodes.end()) {
    std::tie(channel.Property.Kind, channel.IsRelative) = found->second;
  } else {
    // For component fields a leading "+" marks a relative channel; node properties have separate
    // names for that, such as "Move" for "Position".
    channel.IsRelative = name.starts_with('+');
    channel.Property = FindField(name.substr(channel.IsRelative ? 1 : 0), data);
  }
  Read(data, channel.Values);
  return channel;
}

}  // namespace

REGISTER_TYPE(AnimationClip);

void AnimationClip::Load(const Data& data) {
  data.ForEachMember([&](const std::string& key, const Data& member) {
    if (key == "Nodes") {
      LoadNodes(member);
    } else if (key == "Loop") {
      Read(member, _isLooping);
    } else if (key == "Parameters") {
      Read(member, _parameters);
    } else if (key == "Events") {
      member.ForEachItem([&](const Data& event) {
        _events.emplace_back(event[std::size_t{0}].As<float>(), event[1].As<std::string>());
      });
    } else if (key != "Length" && key != "Type") {
      member.Fail("unknown field");
    }
  });
  // Read last, so that a given length wins over the last key, even a shorter one. Parameters and
  // events do not extend the length.
  if (data.Has("Length")) Read(data["Length"], _length);
  // A loop of length 0 would make `fmod` answer NaN.
  if (_length < 0 || (_isLooping && _length == 0)) data.Fail("the clip needs a length");
}

void AnimationClip::LoadNodes(const Data& nodes) {
  nodes.ForEachMember([&](const std::string& node, const Data& properties) {
    properties.ForEachMember([&](const std::string& name, const Data& keys) {
      _length = std::max(_length, _channels.emplace_back(ReadChannel(node, name, keys)).Values.Duration());
    });
  });
}

// With a length of 2, a time of 5 gives 1 in a looping clip and 2 in any other.
float AnimationClip::LocalTime(double played) const {
  return static_cast<float>(_isLooping ? std::fmod(played, _length) : std::min<double>(played, _length));
}

void AnimationClip::SendEvents(SceneObject& object, double from, double to) const {
  const Ref<SceneObject> target = &object;
  for (const auto& [time, name] : _events) {
    // The latest time at or before `to` at which the event falls. With a length of 2, an event at
    // 0.5 and `to` at 2.6, that is 2.5. An event is thus sent at most once a call.
    const double due = _isLooping && to > time ? to - std::fmod(to - time, _length) : time;
    if (due <= from || due > to || !target) continue;
    // Receivers may add or remove components or destroy the object, hence the copied list and the
    // checks on `target` and `IsDestroyed`.
    for (const auto& component : std::vector(target->Components())) {
      auto* receiver = dynamic_cast<IClipEventReceiver*>(component.get());
      if (receiver && !component->IsDestroyed()) Guarded([&] { receiver->OnClipEvent(name); });
    }
  }
}

}  // namespace Zendra::Vantorra::Platform
