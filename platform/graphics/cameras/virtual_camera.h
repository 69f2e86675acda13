#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/graphics/listed.h"

namespace Zendra::Vantorra::Platform {

class SceneObject;

struct CameraPose {
  Vec3 Position{0};
  Quat Rotation = NoRotation;
  float FieldOfView = 60;
};

CameraPose Blend(const CameraPose& from, const CameraPose& to, float weight);

/// A pose with a lens, which a `CameraBlender` takes on.
class VirtualCamera final : public Listed<VirtualCamera> {
 public:
  /// Of the live ones with the highest priority, the one enabled last.
  static Ref<VirtualCamera> Leading();

  CameraPose Pose() const;

 private:
  float _fieldOfView = 33;
  int _priority = 0;
  /// When set, it faces this object instead of its own +z.
  Ref<SceneObject> _lookAt;

  BOOST_DESCRIBE_CLASS(VirtualCamera, (Component), (), (), (_fieldOfView, _priority, _lookAt))
};

/// Moves its object, and sets the lens of the camera on or below it, to follow the leading virtual camera. Without
/// one, it keeps the local pose that it had when it woke.
class CameraBlender final : public Listed<CameraBlender> {
 public:
  CameraBlender();

  /// Lays a shot over the virtual cameras until `EndOverride`.
  void Override(const CameraPose& pose, float weight) { _shot = Shot{pose, weight}; }
  void EndOverride() { _shot.reset(); }

  void Advance(float seconds);

 private:
  struct Shot {
    CameraPose Pose;
    float Weight;
  };

  void OnWake() override;
  CameraPose RestingPose() const;

  float _blendSeconds = 1;

  CameraPose _restingLocally;
  Ref<VirtualCamera> _followed;
  std::optional<CameraPose> _current;
  std::optional<CameraPose> _blendStart;
  float _blended = 0;
  std::optional<Shot> _shot;

  BOOST_DESCRIBE_CLASS(CameraBlender, (Component), (), (), (_blendSeconds))
};

}  // namespace Zendra::Vantorra::Platform
