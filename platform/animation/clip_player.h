#pragma once

#include <memory>

#include "platform/animation/animated_component.h"
#include "platform/animation/puppet.h"

namespace Zendra::Vantorra::Platform {

/// Plays one clip on the nodes below its object. With a speed of 0 it holds them in the pose at the start time.
class ClipPlayer final : public AnimatedComponent {
 public:
  /// From the start, whose pose is taken at once.
  void Play();
  void Stop() { _isPlaying = false; }
  bool IsPlaying() const { return _isPlaying; }
  void Advance(float seconds) override;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void ApplyPose();

  std::shared_ptr<AnimationClip> _clip;
  bool _playOnEnable = true;
  float _startTime = 0;

  Puppet _puppet;
  Puppet::BoundClip _bound;
  Puppet::Pose _pose;
  double _time = 0;
  double _eventsSentUntil = 0;
  bool _isPlaying = false;

  BOOST_DESCRIBE_CLASS(ClipPlayer, (AnimatedComponent), (), (), (_clip, _playOnEnable, _startTime))
};

}  // namespace Zendra::Vantorra::Platform
