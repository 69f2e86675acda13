#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/collections/dictionary.h"
#include "services/feature_gates/feature_gate_repository.h"
#include "services/model.h"

namespace Zendra::Vantorra::Game {

class DateTimeService;
class IPlayerProfileService;

enum class FeatureGateState { ComingSoon, Locked, Unlocked };

class FeatureGateModel {
 public:
  explicit FeatureGateModel(FeatureGate blueprint) : _blueprint(std::move(blueprint)) {}

  const FeatureGate& Blueprint() const { return _blueprint; }
  FeatureGateState State() const { return _state; }
  void SetState(FeatureGateState state) { Assign(_state, state, StateChanged); }
  /// Negative once the gate's level is passed.
  int LevelsRemaining() const { return _levelsRemaining; }
  void SetLevelsRemaining(int levels) { Assign(_levelsRemaining, levels, LevelsRemainingChanged); }

  ValueChangedCallback<FeatureGateState> StateChanged;
  ValueChangedCallback<int> LevelsRemainingChanged;

 private:
  FeatureGate _blueprint;
  FeatureGateState _state = FeatureGateState::ComingSoon;
  int _levelsRemaining = 999;
};

/// Opens features as the player's level rises. Dates are looked at only then, and at start-up.
class FeatureGateService {
 public:
  FeatureGateService(const FeatureGateRepository& repository, IPlayerProfileService& profileService,
                     const DateTimeService& dateTimeService)
      : _repository(repository), _profileService(profileService), _dateTimeService(dateTimeService) {}

  /// Needs the profile.
  void Initialize();
  /// Never null: a gate that the settings do not hold is coming soon, for good.
  std::shared_ptr<FeatureGateModel> Get(const std::string& id);
  std::vector<std::shared_ptr<FeatureGateModel>> GetAllUnlockedAt(int level) const;
  /// The first gate to open above that level; null when there is none.
  std::shared_ptr<FeatureGateModel> GetNext(int level) const;

 private:
  void Evaluate(FeatureGateModel& model) const;

  const FeatureGateRepository& _repository;
  IPlayerProfileService& _profileService;
  const DateTimeService& _dateTimeService;
  Dictionary<std::string, std::shared_ptr<FeatureGateModel>> _models;
  Dictionary<std::string, std::shared_ptr<FeatureGateModel>> _unknownGates;
  Subscription _profileChanged;
};

}  // namespace Zendra::Vantorra::Game
