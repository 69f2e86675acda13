/*
 * Builds tutorial analytics events; each Create overload ends in the one that takes text, where
 * the details are checked and the version is added.
 */
#pragma once

#include <string>

#include "commons/enums.h"
#include "services/device/build_info.h"
#include "services/ftue/ftue_steps.h"

namespace Zendra::Vantorra::Game {

struct TutorialStepEvent {
  int Id = 0;
  std::string Details;
  std::string Version;
};
// A field added to the struct must be listed here too, or Boost.Describe will not report it.
BOOST_DESCRIBE_STRUCT(TutorialStepEvent, (), (Id, Details, Version))

class TutorialStepEventFactory {
 public:
  TutorialStepEvent Create(int stepId, FtueStepBehaviourAnalyticsDescription description) const {
    return Create(stepId, std::string(EnumName(description)));
  }
  TutorialStepEvent Create(int stepId, std::string details) const {
    if (details.empty()) throw ArgumentException("A tutorial event needs its details.", "details");
    // Filled by position, so the order must match Id, Details, Version.
    return {stepId, std::move(details), _version};
  }
  TutorialStepEvent Create(const FtueStepBehaviour& behaviour) const {
    return Create(behaviour.FtueStepBehaviourAnalyticsIndex, behaviour.FtueStepBehaviourAnalyticsDescription);
  }

 private:
  // Read once, when the factory is built.
  std::string _version = BuildInfoLoader::LoadOrDefault()->Version;
};

}  // namespace Zendra::Vantorra::Game
