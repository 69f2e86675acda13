#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "combat_engine/classic/combat_action.h"
#include "combat_engine/hybrid/combat_action.h"
#include "commons/event.h"
#include "platform/container/injected.h"
#include "services/ftue/ftue_steps.h"
#include "services/state/local_persistent_data.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game {

class DungeonService;
class IAnalyticsAdapter;
class IPlayerProfileService;
class ISceneService;

/// What the player just did, if anything.
using FtueParameter =
    std::variant<std::monostate, std::string, Combat::Hybrid::CombatAction, Combat::Classic::CombatAction>;

/// The progress file's record.
struct FtueStepsCompleted {
  std::vector<std::string> StepsCompleted;
};
BOOST_DESCRIBE_STRUCT(FtueStepsCompleted, (), (StepsCompleted))

/// The pointers lead into `Steps`, and are null for none.
struct FtueModel {
  std::shared_ptr<const std::vector<FtueStep>> Steps;
  FtueStepsCompleted StepsCompleted;
  const FtueStep* CurrentStep = nullptr;
  const FtueStepBehaviour* CurrentStepBehaviour = nullptr;
  const FtueStepBehaviour* PreviousStepBehaviour = nullptr;
};

/// Walks the tutorial's steps, remembers the completed ones, and announces the behaviours for others to perform.
class FtueService {
 public:
  static constexpr const char* CompletedStepFileName = "Ftue_Steps_Done";

  FtueService(const IJsonSerializer& serializer, IAnalyticsAdapter& analyticsAdapter);

  const FtueModel& GetModel() const { return _model; }
  const FtueStep* GetCurrentStep() const { return _model.CurrentStep; }
  const FtueStepBehaviour* GetCurrentStepBehaviour() const { return _model.CurrentStepBehaviour; }
  /// The list's length without a current behaviour, and -1 for one of another step.
  static int GetStepBehaviourIndex(const FtueModel& model);

  /// Completes the current step, and those that are to be skipped. The current behaviour stays.
  const FtueStep* GoToNextStep();
  const FtueStepBehaviour* GoToNextStepBehaviour();
  /// Announces the current behaviour if its step's conditions hold, and otherwise unloads the overlay.
  void TryExecuteBehaviour(const FtueParameter& parameter = {}, bool isUserInteraction = false);
  /// Goes to the next behaviour and tries it.
  void Advance(const FtueParameter& parameter = {}, bool isUserInteraction = false);

  /// A current step that the player's level has outgrown is passed over.
  bool CheckStepMeetConditions(bool ignoreLocation);
  bool CheckStepMeetConditions(const FtueStep& step, bool ignoreLocation);
  bool CheckStepMeetSkipConditions(const FtueStep* step) const;

  void ResetFtue();

  /// A handler may itself advance the tutorial, so announcements nest.
  Event<const FtueStepBehaviour&, const FtueParameter&> OnExecuteStepBehaviour;

 private:
  FtueStepsCompleted GetStepsCompleted() const;
  void MoveToFirstOpenStep();
  bool Validate(const FtueStepCondition& condition) const;
  bool ValidateLocation(const std::string& value) const;
  int GetPlayerProfileLevel() const;

  IAnalyticsAdapter& _analyticsAdapter;
  LocalPersistentDataWrapper _persistentData;
  Injected<ISceneService> _scenes;
  Injected<IPlayerProfileService> _profile;
  Injected<DungeonService> _dungeons;
  FtueModel _model;
};

struct FtueInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game
