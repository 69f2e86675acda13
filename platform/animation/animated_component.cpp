/*
 * Advances the live animated components once in each animation phase. A component adds itself to
 * the runner's list when it wakes, and entries that have become empty are dropped before the next
 * pass.
 */
#include "platform/animation/animated_component.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {
namespace {

class AnimationRunner final : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::Animation) return;
    std::erase_if(Components, [](const auto& component) { return !component; });
    // Goes by index because `Advance` may wake another component, and the growing list would
    // invalidate iterators.
    for (std::size_t i = 0; i < Components.size(); ++i) {
      auto* component = Components[i].Get();
      if (component && component->IsLive()) Guarded([&] { component->Advance(Time().Delta * component->Speed()); });
    }
  }

  std::vector<Ref<AnimatedComponent>> Components;
};

}  // namespace

void AnimatedComponent::OnWake() { SystemOf<AnimationRunner>().Components.emplace_back(this); }

}  // namespace Zendra::Vantorra::Platform
