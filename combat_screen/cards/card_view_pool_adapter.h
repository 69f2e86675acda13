#pragma once

#include <map>
#include <memory>

#include "combat_engine/hybrid/card.h"
#include "combat_screen/cards/card_character_pose.h"
#include "combat_screen/cards/card_view.h"
#include "foundation/pools/scene_object_pool.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game {
class HeroColorProvider;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class IAbilityTypeSpriteProvider;

/// Hands out cards dressed for an ability, and takes them back. Every pose is baked before the first card is drawn.
class CardViewPoolAdapter {
 public:
  /// By ability.
  using PosePools = std::map<Guid, std::unique_ptr<SceneObjectPool<CardCharacterPose>>>;

  CardViewPoolAdapter(std::unique_ptr<SceneObjectPool<CardView>> cardViewPool, PosePools characterPosePoolsMap,
                      DragHandler& dragHandler, const HeroColorProvider& heroColorProvider,
                      const IAbilityTypeSpriteProvider& abilityTypeSpriteProvider);

  Ref<CardView> Get(const Hybrid::Card& card, Ref<SceneObject> parent);
  /// Outside a battle: a card of level 1, whose id is the ability's.
  Ref<CardView> Get(const Guid& abilityId, AbilitySubType abilitySubType, bool isUltimate, Ref<SceneObject> parent,
                    Ref<SceneObject> lookAtPosition);
  void Return(Ref<CardView> cardView);
  /// Destroys what is idle, which would else outlive the scene. Cards that are out go with their parents.
  void Clear();

 private:
  struct Dress {
    Guid AbilityId;
    Guid CardId;
    int Level;
    AbilitySubType SubType;
    bool IsUltimate;
  };

  Ref<CardView> Pull(const Dress& dress, Ref<SceneObject> parent, Ref<SceneObject> lookAtPosition);
  Ref<CardCharacterPose> GetCharacterPose(const Guid& abilityId);

  std::unique_ptr<SceneObjectPool<CardView>> _cardViewPool;
  PosePools _characterPosePoolsMap;
  DragHandler& _dragHandler;
  const HeroColorProvider& _heroColorProvider;
  const IAbilityTypeSpriteProvider& _abilityTypeSpriteProvider;
  /// With the ability that each was dressed for.
  std::map<const CardView*, Guid> _pulledCardViews;
};

class CardViewPoolAdapterFactory {
 public:
  CardViewPoolAdapterFactory(SceneObjectPoolFactory<CardView>& cardViewPoolFactory,
                             SceneObjectPoolFactory<CardCharacterPose>& characterPosePoolFactory,
                             ICharacterCardLoader& characterCardLoader, DragHandler& dragHandler,
                             const HeroColorProvider& heroColorProvider,
                             const IAbilityTypeSpriteProvider& abilityTypeSpriteProvider);

  std::unique_ptr<CardViewPoolAdapter> Create(Ref<CardView> cardViewTemplate, const CharacterModels& characters) const;

 private:
  CardViewPoolAdapter::PosePools MapCardPosePools(const CharacterModels& characters) const;

  SceneObjectPoolFactory<CardView>& _cardViewPoolFactory;
  SceneObjectPoolFactory<CardCharacterPose>& _characterPosePoolFactory;
  ICharacterCardLoader& _characterCardLoader;
  DragHandler& _dragHandler;
  const HeroColorProvider& _heroColorProvider;
  const IAbilityTypeSpriteProvider& _abilityTypeSpriteProvider;
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
