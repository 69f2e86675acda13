/*
 * Plays an entrance by setting the look of the object's rectangle anew in each frame, from offset,
 * scaled and transparent to plain. Finishing early and disabling both put the plain look back, so
 * no half-played state remains.
 */
#include "platform/ui/widgets/entrance.h"

#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Platform {

namespace {

/// Passes its goal a little, and comes back.
float Overshooting(float t) { return 1 + (t - 1) * (t - 1) * (2.4f * (t - 1) + 1.4f); }

}  // namespace

REGISTER_TYPE(Entrance);

void Entrance::OnEnable() { _playing = StartRoutine(Play()); }

void Entrance::Finish() {
  _playing.Stop();
  Area().SetLook({});
}

Routine Entrance::Play() {
  // Counting starts at minus the delay: with a delay of 0.1 and a length of 0.25 the loop lasts
  // about 0.35 seconds.
  for (float passed = -_delay; passed < _seconds && IsLive(); passed += Time().UnscaledDelta) {
    const float t = InverseLerp(0, _seconds, passed);
    const float arrived = Overshooting(t);
    // The curve gives 0 at the start and 1.05 at t = 0.75, which is why the scale needs an
    // unclamped lerp. The alpha is full after a third of the time.
    Area().SetLook({_from * (1 - arrived), LerpUnclamped(_scale, 1.0f, arrived), Clamp01(t * 3)});
    co_await NextFrame();
  }
  Area().SetLook({});
}

}  // namespace Zendra::Vantorra::Platform
