#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/animation/keys.h"
#include "platform/assets/asset.h"

namespace Zendra::Vantorra::Platform {

class SceneObject;

/// Which value of a node is animated.
struct NodeProperty {
  enum class Kinds { Position, Rotation, Scale, Active, Field };

  Kinds Kind = Kinds::Position;
  const TypeInfo* ComponentType = nullptr;
  const FieldInfo* Field = nullptr;

  auto operator<=>(const NodeProperty&) const = default;
};

struct AnimationChannel {
  static constexpr int AllAxes = -1;

  /// A name below the animated root, or "." for the root itself.
  std::string Node;
  /// A missing node is an error unless it is optional.
  bool IsOptional = false;
  NodeProperty Property;
  int Axis = AllAxes;
  /// Added to the resting value (a scale multiplies it) instead of replacing it.
  bool IsRelative = false;
  Keys Values;
};

/// For components beside a controller, clip player or animated timeline target that want the clips' events.
class IClipEventReceiver {
 public:
  virtual ~IClipEventReceiver() = default;
  virtual void OnClipEvent(const std::string& name) = 0;
};

/// Keyed values for named nodes; docs/animation.md has the format.
class AnimationClip final : public Asset {
 public:
  void Load(const Data& data) override;
  /// Reads the "Nodes" record of a clip, and extends the length to its last key.
  void LoadNodes(const Data& nodes);

  float Length() const { return _length; }
  bool IsLooping() const { return _isLooping; }
  const std::vector<AnimationChannel>& Channels() const { return _channels; }
  /// Float parameters of the controller that plays it.
  const std::map<std::string, Keys>& Parameters() const { return _parameters; }

  /// Where in the clip one is after playing it for so long.
  float LocalTime(double played) const;
  /// Tells the object's receivers of the events after `from`, up to and including `to`.
  void SendEvents(SceneObject& object, double from, double to) const;

 private:
  float _length = 0;
  bool _isLooping = false;
  std::vector<AnimationChannel> _channels;
  std::map<std::string, Keys> _parameters;
  std::vector<std::pair<float, std::string>> _events;

  BOOST_DESCRIBE_CLASS(AnimationClip, (Asset), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
