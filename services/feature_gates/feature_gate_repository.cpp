/*
 * Finds authored feature gates by id, and sorts them by player level once they are loaded.
 */
#include "services/feature_gates/feature_gate_repository.h"

#include <algorithm>
#include <limits>

#include "commons/collections/lists.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(FeatureGateRepository);

FeatureGate FeatureGateRepository::Get(const std::string& id) const {
  const FeatureGate* gate = FindFirst(_featureGates, [&](const FeatureGate& each) { return each.Id == id; });
  return gate ? *gate : FeatureGate{.Id = id, .PlayerLevel = std::numeric_limits<int>::max()};
}

void FeatureGateRepository::OnLoaded() { std::ranges::stable_sort(_featureGates, {}, &FeatureGate::PlayerLevel); }

}  // namespace Zendra::Vantorra::Game
