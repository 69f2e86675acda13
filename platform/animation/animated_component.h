#pragma once

#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {

/// A component that poses nodes in the frame's animation phase while it is live.
class AnimatedComponent : public Component {
 public:
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  virtual void Advance(float seconds) = 0;

 protected:
  void OnWake() override;

 private:
  float _speed = 1;

  BOOST_DESCRIBE_CLASS(AnimatedComponent, (Component), (), (), (_speed))
};

}  // namespace Zendra::Vantorra::Platform
