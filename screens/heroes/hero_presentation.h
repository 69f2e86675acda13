#pragma once

#include <memory>

#include "foundation/ui/controls/progress_bars.h"
#include "services/characters/character_service.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game::Screens {

/// The element of the player's own copy of a hero, or else the one that it would come with.
inline CharacterColor ColorOf(const CharacterModel& hero) {
  return hero.IsUnlocked() ? hero.Owned().Color : hero.Blueprint().BaseColor;
}

/// The player's balance of a hero's tokens.
inline std::shared_ptr<ResourceModel> TokensOf(const CharacterModel& hero, IResourceService& resources) {
  return resources.CreateOrGet(hero.Blueprint().Hero().TokenResourceId);
}

/// Shows how far those tokens go towards unlocking the hero, or towards its next star.
inline void ShowTokenProgress(DefaultProgressBar& bar, const CharacterModel& hero, IResourceService& resources,
                              const ICharacterService& characters) {
  const bool isMaxStarred = characters.Promotion().IsAtMaxStars(hero);
  bar.SetTokensPresentation(isMaxStarred, TokensOf(hero, resources)->Amount(),
                            isMaxStarred ? 0 : characters.GetTokensNeededToProgress(hero));
}

}  // namespace Zendra::Vantorra::Game::Screens
