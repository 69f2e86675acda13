/*
 * Watches the player's hero tokens and marks a pip as pending once a locked hero can be paid for.
 * Each change of a token resource leads to its hero, then to the pending list and its callback; a
 * consumer takes the pip off again.
 */
#include "services/pips/pip_service.h"

#include "services/characters/character_service.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game {

void PipService::Initialize() {
  // Drops the earlier subscriptions, so that a repeated call does not react twice to one change.
  _watchedTokens.Clear();
  for (const auto& tokens : Where(_resourceService.GetAll(), &ResourceModel::IsHeroToken)) {
    // The callback keeps a reference to the model, which must therefore outlive the subscription.
    _watchedTokens += tokens->PlayerResourceChanged.Subscribe(
        [this, &model = *tokens](const auto&, const auto&) { OnTokensChanged(model); });
  }
}

bool PipService::ConsumeSimplePipNotification(SimplePipEnum pip) { return RemoveFirst(_pending, pip); }

void PipService::OnTokensChanged(const ResourceModel& tokens) {
  for (const auto& hero : _characterService.GetHeroes()) {
    const HeroAttributes& attributes = hero->Blueprint().Hero();
    if (attributes.TokenResourceId != tokens.Id()) continue;
    if (!hero->IsUnlocked() &&
        tokens.Amount() >= _characterService.Unlocking().GetTokensToUnlockAmount(attributes.Rarity)) {
      Add(SimplePipEnum::NewCharacterAvailableToUnlock);
    }
    // The search ends at the first hero that uses these tokens, whether or not a pip was raised.
    return;
  }
}

void PipService::Add(SimplePipEnum pip) {
  // A pip is pending at most once, so a further hero raises no second callback until it is
  // consumed.
  if (Contains(_pending, pip)) return;
  _pending.push_back(pip);
  SimplePipsNotificationsPendingAdded(_pending, _pending);
}

}  // namespace Zendra::Vantorra::Game
