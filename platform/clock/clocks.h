#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {

class ClockFollower;

/// Game time at a pace of its own. It stands still while it is not live.
class SceneClock : public Component {
 public:
  double Seconds() const { return _seconds; }
  /// 0 pauses.
  float Scale() const { return _scale; }
  virtual void SetScale(float scale) { _scale = scale; }

 private:
  void OnUpdate() override;

  float _scale = 1;
  double _seconds = 0;

  BOOST_DESCRIBE_CLASS(SceneClock, (Component), (), (), (_scale))
};

/// A clock for the followers that refer to it directly.
class LocalClock final : public SceneClock {
  BOOST_DESCRIBE_CLASS(LocalClock, (SceneClock), (), (), ())
};

/// A clock that is found by its key, on or below the keeper's object.
class GlobalClock final : public SceneClock {
 public:
  const std::string& Key() const { return _key; }
  /// Registered followers change pace at once, not at their next update.
  void SetScale(float scale) override;
  void Register(Ref<ClockFollower> follower);
  void Unregister(const Ref<ClockFollower>& follower);

 private:
  std::string _key;
  std::vector<Ref<ClockFollower>> _followers;

  BOOST_DESCRIBE_CLASS(GlobalClock, (SceneClock), (), (), (_key))
};

/// Holds the global clocks, across scene loads.
class ClockKeeper final : public Component {
 public:
  /// The one that woke last, if it still exists.
  static Ref<ClockKeeper> Current();

  /// Throws for an unknown key.
  Ref<GlobalClock> GetClock(const std::string& key) const;

 private:
  void OnWake() override;

  BOOST_DESCRIBE_CLASS(ClockKeeper, (Component), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
