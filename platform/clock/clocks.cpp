/*
 * Advances scaled clocks and finds the global ones by key. The keeper that wakes puts itself into
 * a system slot, from which followers reach it and register with a clock.
 */
#include "platform/clock/clocks.h"

#include "platform/assets/register_type.h"
#include "platform/clock/clock_follower.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
namespace {

struct KeeperSlot final : System {
  Ref<ClockKeeper> Keeper;
};

}  // namespace

REGISTER_TYPE(LocalClock);
REGISTER_TYPE(GlobalClock);
REGISTER_TYPE(ClockKeeper);

// A delta of 0.02 at scale 0.5 adds 0.01; a new scale leaves the time already counted alone.
void SceneClock::OnUpdate() { _seconds += Time().Delta * _scale; }

void GlobalClock::SetScale(float scale) {
  // Stored first, since KeepPace reads the scale back.
  SceneClock::SetScale(scale);
  for (const auto& follower : _followers) {
    if (follower) follower->KeepPace();
  }
}

void GlobalClock::Register(Ref<ClockFollower> follower) {
  // Keeps each follower in the list at most once, and clears out empty references.
  Unregister(follower);
  _followers.push_back(std::move(follower));
}

void GlobalClock::Unregister(const Ref<ClockFollower>& follower) {
  std::erase_if(_followers, [&](const auto& other) { return !other || other == follower; });
}

Ref<ClockKeeper> ClockKeeper::Current() { return SystemOf<KeeperSlot>().Keeper; }

void ClockKeeper::OnWake() {
  SystemOf<KeeperSlot>().Keeper = this;
  Owner().KeepAcrossScenes();
}

Ref<GlobalClock> ClockKeeper::GetClock(const std::string& key) const {
  // If two clocks share a key, the first one found wins.
  for (const auto& clock : Owner().GetComponentsInChildren<GlobalClock>(Among::All)) {
    if (clock->Key() == key) return clock;
  }
  throw InvalidOperationException("There is no global clock \"" + key + "\".");
}

}  // namespace Zendra::Vantorra::Platform
