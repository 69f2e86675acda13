/*
 * Fills the panel that shows what a draw brought. The reward's token name leads to a hero: if
 * there is one, its details, photo and token progress are shown, otherwise the plain display. The
 * photo loads on its own after the rest has been set, and a counter of returns to the pool decides
 * whether it may still be used.
 */
#include "screens/gacha/gacha_result_loot_presenter.h"

#include <fmt/format.h>

#include "foundation/core/log.h"
#include "foundation/loaders/built_in_loaders.h"
#include "foundation/loaders/character_picture_loaders.h"
#include "foundation/ui/controls/progress_bars.h"
#include "platform/assets/register_type.h"
#include "platform/scene/scene_object.h"
#include "screens/heroes/hero_icon_view.h"
#include "screens/heroes/hero_presentation.h"
#include "services/characters/character_service.h"
#include "services/resources/resource_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(GachaResultLootPresenter);

void GachaResultLootPresenter::Initialize(const std::optional<GachaReward>& gachaReward) {
  const auto hero = gachaReward ? _characterService->GetByHeroToken(gachaReward->TokenName) : nullptr;
  _heroDetails->SetActive(hero != nullptr);
  _plainLoot->SetActive(!hero);
  // The hero's name comes first, then the token's name, and the fixed title stands in when there
  // is no reward at all.
  _characterTokenName->SetText(hero ? hero->Blueprint().Name : gachaReward ? gachaReward->TokenName : _plainTitle);
  _rewardTokens->SetText(gachaReward ? fmt::format("+{}", gachaReward->AmountRewardedTokens) : "");
  _rewardIcon->SetSprite(gachaReward ? _resourceIconLoader->Load(gachaReward->IconAssetPath) : nullptr);
  if (hero) {
    ShowHero(*hero);
  } else if (gachaReward) {
    // A reward without a hero is logged but still shown under its token name; a missing reward is
    // not logged.
    Log::Instance().Error("CHARACTER MODEL IS NULL");
  }
}

void GachaResultLootPresenter::ShowHero(const CharacterModel& hero) {
  const Character& blueprint = hero.Blueprint();
  _background->SetTexture(_itemAssets->GetItemBackground(blueprint.BaseColor));
  const ColorSettingsItem* look = _itemAssets->ColorSettings()[blueprint.BaseColor];
  // A colour without settings clears the symbol, so that none remains from an earlier hero.
  _elementSymbol->SetSprite(look ? look->Icon : nullptr);
  LoadPhoto(blueprint.AssetId);
  ShowTokenProgress(*_currentTokensBar, hero, *_resourceService, *_characterService);
}

Task<> GachaResultLootPresenter::LoadPhoto(std::string assetId) {
  const int timesReturned = _timesReturned;
  const auto photo = co_await _characterIconLoader->LoadAsync(assetId);
  // If the counter was 3 when loading began and the panel went back once meanwhile, it is now 4
  // and the photo is dropped.
  if (timesReturned == _timesReturned) _photo->SetTexture(photo);
}

void GachaResultLootPresenter::OnReturnedToPool() {
  ++_timesReturned;
  Owner().SetActive(false);
  // The next user would otherwise see the former hero until its own photo has loaded.
  _photo->SetTexture(nullptr);
}

}  // namespace Zendra::Vantorra::Game::Screens
