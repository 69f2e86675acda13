#pragma once

#include "combat_scene/directors/card_sub_director.h"
#include "combat_scene/directors/markers_sub_director.h"
#include "combat_scene/model/combat_service.h"
#include "combat_scene/presentation/presentation_context.h"
#include "combat_scene/presentation/teams_loader.h"
#include "tutorial/battles/director_blueprints.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// Feeds scripted changes into the hand, each at once.
class FtueCardSubDirector final : public CardSubDirector {
 public:
  FtueCardSubDirector(Hybrid::CombatManager& combatManager, CombatService& combatService)
      : CardSubDirector(combatManager, combatService), _combatModel(combatService.CombatModel()) {}

  void OnCardAdd(const Guid& cardId, const NamedId& abilityId, int cardLevel);
  /// Does nothing for a card that is not in the hand.
  void OnCardRemove(const Guid& cardId, Hybrid::CardLostReason reason);
  /// Logs an error, and merges nothing, unless both lost cards are in the hand.
  void OnCardMerge(const Guid& cardId, const NamedId& abilityId, int cardLevel, const NamedId& lost0,
                   const NamedId& lost1);
  void OnUltimateChange(const Guid& characterId, int charge);

 private:
  /// It is always the player's turn, and cards can be played from the first event on.
  bool IsPlayerTurn(const CombatState*) override { return _combatModel.CanPlayCard = true; }
  const Hybrid::Card* FindInHand(const Guid& cardId) const;

  CombatModel& _combatModel;
};

/// Shows nothing: the script sets the markers itself.
class FtueMarkersSubDirector final : public MarkersSubDirectorBase {
 public:
  explicit FtueMarkersSubDirector(MarkersPresentation& markers) : _markers(markers) {}

  void TurnStarted(CombatantType) override {}
  void SetActiveCharacterMarker(const CombatantState&) override {}
  void HideAllMarkers() override { _markers.HideAllMarkers(); }
  void Terminate() override {}
  void EndTurn() override {}

 private:
  MarkersPresentation& _markers;
};

/// Its models do not answer to touches.
class FtueCombatPresentationTeamsLoader final : public CombatPresentationTeamsLoaderBase {
 public:
  using CombatPresentationTeamsLoaderBase::CombatPresentationTeamsLoaderBase;
};

}  // namespace Zendra::Vantorra::Game::Tutorial
