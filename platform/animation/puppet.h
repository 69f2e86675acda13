#pragma once

#include <memory>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/core/ref.h"

namespace Zendra::Vantorra::Platform {

/// The properties below one root that a set of clips animates, and the arithmetic on their values.
///
/// A property rests at the value it had when anything first animated it.
class Puppet {
 public:
  /// One value for each property, in the order in which they were added.
  using Pose = std::vector<Vec4>;
  struct BoundClip {
    static constexpr int Missing = -1;

    std::shared_ptr<const AnimationClip> Clip;
    /// For each channel, the place of its property in a pose.
    std::vector<int> Slots;
  };

  explicit Puppet(Ref<SceneObject> root = nullptr) : _root(std::move(root)) {}

  Ref<SceneObject> Root() const { return _root; }
  BoundClip Bind(std::shared_ptr<const AnimationClip> clip);

  void GetRest(Pose& pose) const;
  /// What a controller last gave each property, or its rest.
  void GetControlled(Pose& pose) const;
  /// Lays the clip's values at a local time over the pose.
  void Sample(const BoundClip& clip, float time, Pose& pose) const;
  /// The way from one value of a property to another; angles go the short way round.
  Vec4 Difference(int slot, Vec4 from, Vec4 to) const;
  void Blend(Pose& pose, const Pose& towards, float weight) const;

  void Apply(int slot, Vec4 value) const;
  void Apply(const Pose& pose) const;
  /// Applies the pose as the one that timelines blend in from and out to.
  void Control(const Pose& pose) const;

  struct Property;

 private:
  int Add(const AnimationChannel& channel);

  Ref<SceneObject> _root;
  std::vector<std::shared_ptr<Property>> _properties;
};

}  // namespace Zendra::Vantorra::Platform
