/*
 * Chooses the clock that sets the pace: in global mode it joins the shared one, and in local mode
 * it needs an assigned clock and throws without one.
 */
#include "combat_scene/timelines/timeline_wrapper.h"

#include "platform/animation/animation_controller.h"
#include "platform/assets/register_type.h"
#include "platform/particles/particle_emitter.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TimelineWrapper);

Ref<SceneClock> TimelineWrapper::FindClock() {
  switch (Mode()) {
    case ClockMode::Global: return JoinGlobalClock();
    case ClockMode::Local:
      if (!_localClock) throw InvalidOperationException("The timeline has no local clock.");
      return _localClock;
  }
  // Reached only by a mode value that matches neither case.
  throw InvalidOperationException("Unsupported clock mode: '" + std::to_string(static_cast<int>(Mode())) + "'.");
}

}  // namespace Zendra::Vantorra::Game
