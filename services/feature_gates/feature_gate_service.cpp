/*
 * Gives each authored gate a model with a state and a count of levels left. Initialize builds and
 * judges the models from the loaded profile, and its subscription judges them again when the
 * player's level changes. Until it has run, Get treats every id as unknown and GetNext gives null.
 */
#include "services/feature_gates/feature_gate_service.h"

#include "commons/collections/lists.h"
#include "services/profile/player_profile_service.h"
#include "services/time/date_time_service.h"

namespace Zendra::Vantorra::Game {

void FeatureGateService::Initialize() {
  _profileChanged = _profileService.PlayerProfileModel().PlayerProfileChanged.Subscribe(
      [this](const auto& previous, const auto& current) {
        // Level is the only profile field that Evaluate reads, so other changes are passed over.
        if (!current || (previous && previous->Level == current->Level)) return;
        for (const auto& model : _models.Values()) Evaluate(*model);
      });
  for (const FeatureGate& gate : _repository.GetAll())
    Evaluate(*_models.Set(gate.Id, std::make_shared<FeatureGateModel>(gate)));
}

std::shared_ptr<FeatureGateModel> FeatureGateService::Get(const std::string& id) {
  if (const auto* model = _models.Find(id)) return *model;
  // Kept apart from _models, so that unknown gates never appear in GetNext or GetAllUnlockedAt.
  // Repeated calls with one id share one model.
  auto& model = _unknownGates.GetOrAdd(id);
  if (!model) model = std::make_shared<FeatureGateModel>(_repository.Get(id));
  return model;
}

std::vector<std::shared_ptr<FeatureGateModel>> FeatureGateService::GetAllUnlockedAt(int level) const {
  return Where(_models.Values(), [&](const auto& model) { return model->Blueprint().PlayerLevel == level; });
}

std::shared_ptr<FeatureGateModel> FeatureGateService::GetNext(int level) const {
  std::shared_ptr<FeatureGateModel> next;
  for (const auto& [id, model] : _models) {
    const int opensAt = model->Blueprint().PlayerLevel;
    // With gates at 5, 8 and 12, level 5 gives the gate at 8, since a gate at the level itself is
    // already reached.
    if (opensAt > level && (!next || opensAt < next->Blueprint().PlayerLevel)) next = model;
  }
  return next;
}

void FeatureGateService::Evaluate(FeatureGateModel& model) const {
  const FeatureGate& gate = model.Blueprint();
  const int level = _profileService.PlayerProfileModel().Loaded().Level;
  // The date comes first: before it, even a player of sufficient level sees ComingSoon.
  if (_dateTimeService.CurrentUtcTime() < DateTime(gate.AvailabilityDate)) {
    model.SetState(FeatureGateState::ComingSoon);
  } else {
    model.SetState(level < gate.PlayerLevel ? FeatureGateState::Locked : FeatureGateState::Unlocked);
  }
  // Drops below zero past the gate: level 12 against a gate at 10 passes -2.
  model.SetLevelsRemaining(gate.PlayerLevel - level);
}

}  // namespace Zendra::Vantorra::Game
