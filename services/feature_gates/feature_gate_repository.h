#pragma once

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "foundation/utilities/date_time_wrapper.h"
#include "platform/assets/asset.h"

namespace Zendra::Vantorra::Game {

/// A part of the game that is announced until a date, and then opens at a player level.
struct FeatureGate {
  std::string Id;
  std::string Name;
  int PlayerLevel = 0;
  DateTimeWrapper AvailabilityDate = DateTime::MinValue;
  std::string AssetsId;
};
BOOST_DESCRIBE_STRUCT(FeatureGate, (), (Id, Name, PlayerLevel, AvailabilityDate, AssetsId))

/// "Settings/FeatureGateSettings".
class FeatureGateRepository final : public Asset {
 public:
  /// An unknown id gives a gate that no level opens.
  FeatureGate Get(const std::string& id) const;
  /// By level, and in authored order within a level.
  const std::vector<FeatureGate>& GetAll() const { return _featureGates; }

 private:
  void OnLoaded() override;

  std::vector<FeatureGate> _featureGates;

  BOOST_DESCRIBE_CLASS(FeatureGateRepository, (Asset), (), (), (_featureGates))
};

}  // namespace Zendra::Vantorra::Game
