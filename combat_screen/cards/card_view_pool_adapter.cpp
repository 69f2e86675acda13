/*
 * Joins two kinds of pooled objects: a card view, alike for all abilities, and a hero pose from
 * the pool of one ability. `Pull` puts them together and notes the ability, and `Return` uses that
 * note to send the pose back to the right pool. The factory builds the pose pools beforehand from
 * the heroes' active abilities, so only those abilities can be drawn.
 */
#include "combat_screen/cards/card_view_pool_adapter.h"

#include "combat_screen/cards/ability_type_sprites.h"
#include "commons/guards.h"
#include "platform/ui/sprite.h"
#include "services/characters/character_service.h"

namespace Zendra::Vantorra::Game::Core::Combats {

// The drag handler and both providers are held by reference and must outlive the adapter. The
// factory passes on the references it was given, so the same holds for an adapter it creates.
CardViewPoolAdapter::CardViewPoolAdapter(std::unique_ptr<SceneObjectPool<CardView>> cardViewPool,
                                         PosePools characterPosePoolsMap, DragHandler& dragHandler,
                                         const HeroColorProvider& heroColorProvider,
                                         const IAbilityTypeSpriteProvider& abilityTypeSpriteProvider)
    : _cardViewPool(std::move(cardViewPool)),
      _characterPosePoolsMap(std::move(characterPosePoolsMap)),
      _dragHandler(dragHandler),
      _heroColorProvider(heroColorProvider),
      _abilityTypeSpriteProvider(abilityTypeSpriteProvider) {}

Ref<CardView> CardViewPoolAdapter::Get(const Hybrid::Card& card, Ref<SceneObject> parent) {
  const Ability& ability = *VerifyNotNull(card.Ability, "card");
  // Without a look-at object, `CardView::Set` turns the hero to the main camera.
  return Pull({ability.Id, card.Id, card.Level, ability.SubType, ability.Type == AbilityType::Special},
              std::move(parent), nullptr);
}

Ref<CardView> CardViewPoolAdapter::Get(const Guid& abilityId, AbilitySubType abilitySubType, bool isUltimate,
                                       Ref<SceneObject> parent, Ref<SceneObject> lookAtPosition) {
  return Pull({abilityId, abilityId, 1, abilitySubType, isUltimate}, std::move(parent), std::move(lookAtPosition));
}

Ref<CardView> CardViewPoolAdapter::Pull(const Dress& dress, Ref<SceneObject> parent, Ref<SceneObject> lookAtPosition) {
  // Fetched before the card, so an ability without a pose pool throws while the card is still in
  // its own pool.
  const auto pose = GetCharacterPose(dress.AbilityId);
  const auto view = _cardViewPool->GetItem(std::move(parent));
  view->Set(dress.Level, dress.CardId, pose, _heroColorProvider.GetHeroColor(dress.AbilityId),
            VerifyNotNull(_abilityTypeSpriteProvider.GetSprite(dress.SubType), "The ability's icon"), dress.IsUltimate,
            std::move(lookAtPosition));
  _dragHandler.BindCardView(*view);
  _pulledCardViews[view.Get()] = dress.AbilityId;
  return view;
}

Ref<CardCharacterPose> CardViewPoolAdapter::GetCharacterPose(const Guid& abilityId) {
  const auto pool = _characterPosePoolsMap.find(abilityId);
  if (pool == _characterPosePoolsMap.end()) {
    throw NullReferenceException(fmt::format("No card pose pool with Id {0} exists", abilityId));
  }
  // The pose has no parent until `CardView::AttachCardPose` puts it behind the frame.
  return pool->second->GetItem(nullptr);
}

void CardViewPoolAdapter::Return(Ref<CardView> cardView) {
  // Taking the entry out makes a second return of the same card throw here, before the card or
  // either pool is touched.
  const auto pulled = _pulledCardViews.extract(VerifyNotNull(cardView, "cardView").Get());
  if (!pulled) throw KeyNotFoundException("cardView");
  cardView->OnBeginDragging = cardView->OnDragging = cardView->OnEndDragging = nullptr;
  cardView->ResetCardTransform();
  // The pose has to leave before the card goes back. Otherwise the next `Set` would attach a new
  // pose beside the old one, which its own pool would never see again.
  _characterPosePoolsMap.at(pulled.mapped())->ReturnItem(cardView->DetachCharacterPose());
  _cardViewPool->ReturnItem(cardView);
}

void CardViewPoolAdapter::Clear() {
  _cardViewPool->Clear();
  // Empties the pools but keeps their entries in the map, so the `at` in `Return` still finds the
  // pool for a card that was out at the time.
  for (const auto& [abilityId, pool] : _characterPosePoolsMap) pool->Clear();
}

CardViewPoolAdapterFactory::CardViewPoolAdapterFactory(
    SceneObjectPoolFactory<CardView>& cardViewPoolFactory,
    SceneObjectPoolFactory<CardCharacterPose>& characterPosePoolFactory, ICharacterCardLoader& characterCardLoader,
    DragHandler& dragHandler, const HeroColorProvider& heroColorProvider,
    const IAbilityTypeSpriteProvider& abilityTypeSpriteProvider)
    : _cardViewPoolFactory(cardViewPoolFactory),
      _characterPosePoolFactory(characterPosePoolFactory),
      _characterCardLoader(characterCardLoader),
      _dragHandler(dragHandler),
      _heroColorProvider(heroColorProvider),
      _abilityTypeSpriteProvider(abilityTypeSpriteProvider) {}

std::unique_ptr<CardViewPoolAdapter> CardViewPoolAdapterFactory::Create(Ref<CardView> cardViewTemplate,
                                                                        const CharacterModels& characters) const {
  VerifyNotNull(cardViewTemplate, "cardViewTemplate");
  if (characters.empty()) throw ArgumentException("Cards need at least one hero.", "characters");
  return std::make_unique<CardViewPoolAdapter>(_cardViewPoolFactory.Create(cardViewTemplate),
                                               MapCardPosePools(characters), _dragHandler, _heroColorProvider,
                                               _abilityTypeSpriteProvider);
}

CardViewPoolAdapter::PosePools CardViewPoolAdapterFactory::MapCardPosePools(const CharacterModels& characters) const {
  CardViewPoolAdapter::PosePools pools;
  for (const auto& hero : characters) {
    for (int cardNumber = 0; const Guid& abilityId : hero->Blueprint().ActiveAbilityIds) {
      // Counted before anything is skipped, because the number names the card to load. If a hero's
      // first ability is already pooled for another hero, the second still loads card 2.
      ++cardNumber;
      // An ability that two heroes share shows the first of them.
      if (pools.contains(abilityId)) continue;
      const auto pose = _characterCardLoader.Load<CardCharacterPose>(hero->Blueprint().AssetId, cardNumber);
      // An ability without a pose gets no pool. This passes quietly here, and `GetCharacterPose`
      // throws once such a card is asked for.
      if (!pose) continue;
      pools[abilityId] = _characterPosePoolFactory.Create(pose);
      // The loaded pose serves as the template and also goes in as the pool's first idle item.
      pools[abilityId]->ReturnItem(pose);
    }
  }
  return pools;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
