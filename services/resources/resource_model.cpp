/*
 * Keeps a resource's amount in step with the player's record and tells listeners about changes.
 */
#include "services/resources/resource_model.h"

#include "foundation/presentation/value_presentation.h"
#include "rules/saturate.h"

namespace Zendra::Vantorra::Game {

ResourceModel::ResourceModel(std::string id, Shared<Resource> blueprint,
                             Shared<Vantorra::PlayerResource> playerResource)
    : BlueprintModel(std::move(id), std::move(blueprint)) {
  // Uses the setter so that the amount is derived in one place; no listener can be subscribed yet.
  SetPlayerResource(std::move(playerResource));
}

void ResourceModel::SetPlayerResource(const Shared<Vantorra::PlayerResource> playerResource) {
  const auto previous = std::exchange(_playerResource, playerResource);
  // A player without a record of this resource has none of it.
  const std::int64_t amount = playerResource ? playerResource->Amount : 0;
  // Must be worked out before `_amount` is overwritten, and so is ready when the callbacks run:
  // from 100 to 130 it is 30. The wide type keeps the subtraction from overflowing, and `Saturate`
  // brings the result back into 64 bits.
  _amountChangedDiff = Saturate<std::int64_t>(WideAmount{amount} - _amount);
  AssignIfDifferent(_amount, amount, AmountChanged);
  // Fires for each new record, even if the amount is unchanged.
  PlayerResourceChanged(previous, playerResource);
}

std::string ResourceModel::GetAmountPresentation() const {
  return HasCap() ? ToPresentation(_amount) + "/" + ToPresentation(_cap) : ToPresentation(_amount);
}

}  // namespace Zendra::Vantorra::Game
