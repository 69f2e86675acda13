#include "services/ftue/ftue_steps.h"

#include <set>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(FtueSteps);

bool FtueStep::HasCondition(FtueCondition kind) const {
  return std::ranges::count(ConditionList, kind, &FtueStepCondition::Condition) > 0;
}

void FtueSteps::OnLoaded() {
  std::set<std::string> ids;
  for (const auto& step : Steps) {
    if (!ids.insert(step.Id).second) throw ContentException("two steps are called \"" + step.Id + '"');
    if (step.BehaviourList.empty()) throw ContentException("the step \"" + step.Id + "\" has no behaviour");
  }
}

}  // namespace Zendra::Vantorra::Game
