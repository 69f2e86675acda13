/*
 * Reads the tutorial's ids and behaviour lists from data, and checks the loaded steps as a whole
 * before others walk them.
 */
#include "services/ftue/ftue_steps.h"

#include <set>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(FtueSteps);

void Read(const Data& data, NamedId& id) {
  const auto text = data.As<std::string>();
  // "card:slash" passes by its colon, while a bare "slash" fails.
  if (!text.empty() && text.find(':') == text.npos && !Guid::TryParse(text)) data.Fail("neither a GUID nor a name");
  id = NamedId(text);
}

void Read(const Data& data, std::vector<FtueStepBehaviour>& behaviours) {
  behaviours.clear();
  data.ForEachItem([&](const Data& item) {
    if (!item.Has("Behaviours")) return behaviours.push_back(item.As<FtueStepBehaviour>());
    // Groups may nest: a, {b, c}, d becomes a, b, c, d.
    std::ranges::move(item["Behaviours"].As<std::vector<FtueStepBehaviour>>(), std::back_inserter(behaviours));
  });
}

bool FtueStep::HasCondition(FtueCondition kind) const {
  return std::ranges::count(ConditionList, kind, &FtueStepCondition::Condition) > 0;
}

// FtueService records progress by id and takes the front and back of a step's behaviours
// unchecked, so both rules must hold.
void FtueSteps::OnLoaded() {
  std::set<std::string> ids;
  for (const auto& step : Steps) {
    if (!ids.insert(step.Id).second) throw ContentException("two steps are called \"" + step.Id + '"');
    if (step.BehaviourList.empty()) throw ContentException("the step \"" + step.Id + "\" has no behaviour");
  }
}

}  // namespace Zendra::Vantorra::Game
