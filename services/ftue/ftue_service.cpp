/*
 * Keeps the player's place in the tutorial and decides when a behaviour may run. The constructor
 * loads the steps and the saved ids and stands at the first open step. From then on the GoToNext
 * methods move the pointers in _model and save completed steps, while TryExecuteBehaviour checks
 * the conditions and raises OnExecuteStepBehaviour. Checking conditions can itself complete the
 * current step, so it is not a pure query.
 */
#include "services/ftue/ftue_service.h"

#include "commons/collections/lists.h"
#include "commons/guards.h"
#include "foundation/core/application.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/scenes/scene_service.h"
#include "foundation/tasks/routine_helper.h"
#include "platform/container/container.h"
#include "platform/core/log.h"
#include "services/analytics/analytics_adapter.h"
#include "services/dungeons/dungeon_service.h"
#include "services/ftue/tutorial_step_event.h"
#include "services/profile/player_profile_service.h"

namespace Zendra::Vantorra::Game {
namespace {

std::shared_ptr<const std::vector<FtueStep>> GetStepsFromFile() {
  const bool isVantorra = ApplicationSettings::Current().IsVantorraEdition();
  const auto asset = isVantorra ? FtueStepsSolmaraLoader().Load() : FtueStepsLoader().Load();
  // Points to the list but shares ownership of the whole asset, which keeps the model's raw step
  // and behaviour pointers valid.
  return {asset, &Deref(asset).Steps};
}

}  // namespace

// _persistentData must stay declared before _model, since GetStepsCompleted reads it while _model
// is being built.
FtueService::FtueService(const IJsonSerializer& serializer, IAnalyticsAdapter& analyticsAdapter)
    : _analyticsAdapter(analyticsAdapter),
      _persistentData(serializer, PersistentDataFolder()),
      _model{GetStepsFromFile(), GetStepsCompleted()} {
  MoveToFirstOpenStep();
  if (_model.StepsCompleted.StepsCompleted.empty()) {
    _analyticsAdapter.LogEvent(
        TutorialStepEventFactory().Create(1, FtueStepBehaviourAnalyticsDescription::FunnelInitialized));
  }
}

FtueStepsCompleted FtueService::GetStepsCompleted() const {
  try {
    return _persistentData.Load<FtueStepsCompleted>(CompletedStepFileName);
  } catch (const Exception&) {
    return {};
  }
}

// Takes the first gap in list order: with A and C completed out of A, B, C, it is B. front()
// relies on FtueSteps::OnLoaded, which rejects steps without behaviours.
void FtueService::MoveToFirstOpenStep() {
  const auto isOpen = [&](const FtueStep& step) { return !Contains(_model.StepsCompleted.StepsCompleted, step.Id); };
  _model.CurrentStep = FindFirst(*_model.Steps, isOpen);
  _model.CurrentStepBehaviour = _model.CurrentStep ? &_model.CurrentStep->BehaviourList.front() : nullptr;
}

int FtueService::GetStepBehaviourIndex(const FtueModel& model) {
  const auto& list = Deref(model.CurrentStep).BehaviourList;
  const int count = static_cast<int>(list.size());
  if (!model.CurrentStepBehaviour) return count;
  for (int i = 0; i < count; ++i) {
    if (&list[i] == model.CurrentStepBehaviour) return i;
  }
  return -1;
}

// Following steps whose skip conditions all hold are completed and saved on the way. The finished
// id is added before those conditions are checked, so FirstTimeInGame no longer holds there.
const FtueStep* FtueService::GoToNextStep() {
  if (!_model.CurrentStep) return nullptr;
  do {
    const FtueStep* finished = _model.CurrentStep;
    _model.CurrentStep = finished == &_model.Steps->back() ? nullptr : finished + 1;
    _model.StepsCompleted.StepsCompleted.push_back(finished->Id);
    // A full disk costs a repeat of the step at the next start, but must not strand the player halfway through a move.
    Guarded([this] { _persistentData.Save(CompletedStepFileName, _model.StepsCompleted); });
  } while (CheckStepMeetSkipConditions(_model.CurrentStep));
  return _model.CurrentStep;
}

// After a change of step the current behaviour still belongs to the old one, so its index is -1
// and the next is 0, the new step's first. With no current behaviour the index is the list's
// length, and the result is null.
const FtueStepBehaviour* FtueService::GoToNextStepBehaviour() {
  if (_model.CurrentStep && _model.CurrentStepBehaviour == &_model.CurrentStep->BehaviourList.back()) GoToNextStep();

  const FtueStepBehaviour* next = nullptr;
  if (_model.CurrentStep) {
    const auto& list = _model.CurrentStep->BehaviourList;
    if (const int index = GetStepBehaviourIndex(_model) + 1; index < std::ssize(list)) next = &list[index];
  }
  _model.PreviousStepBehaviour = std::exchange(_model.CurrentStepBehaviour, next);
  return next;
}

void FtueService::TryExecuteBehaviour(const FtueParameter& parameter, bool isUserInteraction) {
  const auto* previous = _model.PreviousStepBehaviour;
  if (isUserInteraction && previous &&
      previous->FtueStepBehaviourAnalyticsDescription != FtueStepBehaviourAnalyticsDescription::None) {
    _analyticsAdapter.LogEvent(TutorialStepEventFactory().Create(*previous));
  }
  if (!_model.CurrentStepBehaviour) return;

  const bool isOverlayLoaded = _scenes->CheckIfSceneIsLoaded(SceneNames::Ftue);
  // The check moves the model only when it returns false, so the current behaviour tested above is
  // still set in this branch.
  if (CheckStepMeetConditions(false)) {
    if (!isOverlayLoaded) _scenes->LoadSceneAdditive(SceneNames::Ftue);
    OnExecuteStepBehaviour(*_model.CurrentStepBehaviour, parameter);
  } else if (isOverlayLoaded) {
    RoutineHelper::StartRoutine(_scenes->UnloadSceneAsync(SceneNames::Ftue), ERoutineGroup::DEFAULT);
  }
}

void FtueService::Advance(const FtueParameter& parameter, bool isUserInteraction) {
  GoToNextStepBehaviour();
  TryExecuteBehaviour(parameter, isUserInteraction);
}

bool FtueService::CheckStepMeetConditions(bool ignoreLocation) {
  return CheckStepMeetConditions(Deref(_model.CurrentStep), ignoreLocation);
}

// Only the first failed condition counts, so an outgrown MaxLevel completes the step only if no
// condition before it fails. With MaxLevel 5 and level 6 the step is completed, yet the result is
// false. A value that is no number fails too, but completes nothing.
bool FtueService::CheckStepMeetConditions(const FtueStep& step, bool ignoreLocation) {
  const auto* failed = FindFirst(step.ConditionList, [&](const FtueStepCondition& condition) {
    return !(ignoreLocation && condition.Condition == FtueCondition::Location) && !Validate(condition);
  });
  if (failed && &step == _model.CurrentStep && failed->Condition == FtueCondition::MaxLevel &&
      TryParseNumber<int>(failed->Value)) {
    GoToNextStep();
    GoToNextStepBehaviour();
  }
  return !failed;
}

bool FtueService::CheckStepMeetSkipConditions(const FtueStep* step) const {
  // all_of is true for an empty list; without the emptiness test, steps that have no skip
  // conditions would be skipped.
  return step && !step->SkipConditionList.empty() &&
         std::ranges::all_of(step->SkipConditionList, [this](const auto& condition) { return Validate(condition); });
}

bool FtueService::Validate(const FtueStepCondition& condition) const {
  const auto number = TryParseNumber<int>(condition.Value);
  switch (condition.Condition) {
    case FtueCondition::Location: return ValidateLocation(condition.Value);
    case FtueCondition::MinLevel: return number && GetPlayerProfileLevel() >= *number;
    case FtueCondition::MaxLevel: return number && GetPlayerProfileLevel() <= *number;
    case FtueCondition::FirstTimeInGame: return _model.StepsCompleted.StepsCompleted.empty();
    case FtueCondition::DungeonPlayed: {
      const auto dungeon = _dungeons->Get(condition.Value);
      return dungeon && dungeon->HasBeenPlayed();
    }
  }
  return false;
}

// Takes a number or a name: enum_from_string overwrites the parsed number only when the text is a
// known name.
bool FtueService::ValidateLocation(const std::string& value) const {
  auto location = static_cast<Locations>(TryParseNumber<int>(value).value_or(-1));
  boost::describe::enum_from_string(value.c_str(), location);
  switch (location) {
    case Locations::Main: return _scenes->CheckIfSceneIsLoaded(SceneNames::Main);
    case Locations::Combat: return _scenes->CheckIfSceneIsLoaded(SceneNames::GetCorrectCombatScene());
    case Locations::FtueClassicCombat: return _scenes->CheckIfSceneIsLoaded(SceneNames::FtueClassicCombat);
    case Locations::FtueHybridCombat: return _scenes->CheckIfSceneIsLoaded(SceneNames::FtueHybridCombat);
  }
  return false;
}

int FtueService::GetPlayerProfileLevel() const {
  const auto& profile = _profile->PlayerProfileModel().PlayerProfile();
  // Without a profile a MaxLevel of 5 holds and a MinLevel of 1 does not.
  return profile ? profile->Level : 0;
}

void FtueService::ResetFtue() {
  _persistentData.Erase(CompletedStepFileName);
  // Must be cleared before the search for the open step, which reads it. Nothing is announced by
  // the reset itself.
  _model.StepsCompleted = {};
  MoveToFirstOpenStep();
}

void FtueInstaller::InstallBindings(InjectionContainer& container) {
  container.Single<FtueService, IJsonSerializer, IAnalyticsAdapter>();
}

}  // namespace Zendra::Vantorra::Game
