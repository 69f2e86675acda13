#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/pools/poolable.h"
#include "foundation/presentation/element_view.h"
#include "platform/container/injected.h"
#include "platform/tasks/task.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "services/shops/gacha_service.h"

namespace Zendra::Vantorra::Game {
class CharacterModel;
class DefaultProgressBar;
class ICharacterIconLoader;
class ICharacterService;
class IGameResourcesIconLoader;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

class HeroCollectionListItemAssets;

/// Shows whose tokens a chest held, and how near they bring that hero to the next star. It is hidden in its pool, and
/// stays so until its user activates it.
class GachaResultLootPresenter final : public Component, public IPoolable, public IElementView {
 public:
  void Initialize(std::shared_ptr<HeroCollectionListItemAssets> itemAssets) { _itemAssets = std::move(itemAssets); }
  /// Without a reward, or without a hero for it, the hero's details are left out.
  void Initialize(const std::optional<GachaReward>& gachaReward);

  void OnReturnedToPool() override;
  Ref<SceneObject> ElementSymbol() const override { return ObjectOf(_elementSymbol); }

 private:
  void ShowHero(const CharacterModel& hero);
  Task<> LoadPhoto(std::string assetId);

  Injected<ICharacterService> _characterService;
  Injected<IResourceService> _resourceService;
  Injected<ICharacterIconLoader> _characterIconLoader;
  Injected<IGameResourcesIconLoader> _resourceIconLoader;
  Ref<Label> _characterTokenName;
  Ref<Label> _rewardTokens;
  Ref<Image> _rewardIcon;
  Ref<DefaultProgressBar> _currentTokensBar;
  Ref<TextureImage> _background;
  Ref<TextureImage> _photo;
  Ref<Image> _elementSymbol;
  Ref<SceneObject> _heroDetails;
  /// Shown in their place.
  Ref<SceneObject> _plainLoot;
  std::string _plainTitle;
  std::shared_ptr<HeroCollectionListItemAssets> _itemAssets;
  /// Tells a photo that arrives late that it is no longer wanted.
  int _timesReturned = 0;

  BOOST_DESCRIBE_CLASS(GachaResultLootPresenter, (Component), (), (),
                       (_characterTokenName, _rewardTokens, _rewardIcon, _currentTokensBar, _background, _photo,
                        _elementSymbol, _heroDetails, _plainLoot, _plainTitle))
};

}  // namespace Zendra::Vantorra::Game::Screens
