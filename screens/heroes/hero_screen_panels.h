#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra {
struct AscensionRequirements;
}

namespace Zendra::Vantorra::Platform {
class Button;
class Image;
class Label;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {
class CharacterModel;
class DefaultProgressBar;
class ICharacterService;
class IGameResourcesIconLoader;
class IMessengerService;
class IResourceService;
class ResourceCostView;
class ResourceModel;
class StarsProgressBar;
class UiActiveHandler;
}  // namespace Zendra::Vantorra::Game

namespace Zendra::Vantorra::Game::Screens {

/// A hero's level, and the price of the next.
class HeroScreenUpgrade final : public Component {
 public:
  static constexpr const char* LevelUpMaxedTitle = "MAXED";

  void Initialize();
  void UpdateInfo(int level);
  void SoftCurrencyCost(std::shared_ptr<ResourceModel> resource, std::int64_t expectedAmount);
  void PotionCost(std::shared_ptr<ResourceModel> resource, std::int64_t expectedAmount);
  /// Without costs the hero is at its highest level, and the title says so for good.
  void SetResourceCostVisibility(bool value);
  void SetInteractability(bool interactable, bool canUpgrade);
  /// The trigger that the hero's model plays when it grows.
  const std::string& UpdateAnimation() const { return _upgradeAnimation; }

  Event<> OnUpgrade;

 private:
  Ref<UiActiveHandler> _buttonActiveHandler;
  Ref<Button> _buttonUpgrade;
  Ref<Label> _heroLevel;
  Ref<Label> _levelUpTitle;
  Ref<ResourceCostView> _potionCostView;
  Ref<ResourceCostView> _softCurrencyCostView;
  std::string _upgradeAnimation;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(HeroScreenUpgrade, (Component), (), (),
                       (_buttonActiveHandler, _buttonUpgrade, _heroLevel, _levelUpTitle, _potionCostView,
                        _softCurrencyCostView, _upgradeAnimation))
};

/// A hero's stars and tokens, and the button that turns tokens into a star. While the tokens fall short, the button
/// looks it, as the level-up button's price does, and a tap on it is refused.
class HeroScreenPromotePresenter final : public Component {
 public:
  /// The first handler hears of each star that was gained, the second of each tap that the tokens cannot pay.
  void Initialize(std::function<void()> promotedHandle, std::function<void()> refusedHandle = {});
  void Set(std::shared_ptr<CharacterModel> characterModel);
  /// The button stays off at the highest rank, and looks unaffordable while the tokens fall short.
  void SetInteractability(bool interactable);
  void PlayEffect();

 private:
  int GetCurrentStars() const;
  void OnPromoteButtonClicked();

  Injected<IResourceService> _resourceService;
  Injected<ICharacterService> _characterService;
  Injected<IGameResourcesIconLoader> _iconLoaderService;
  Ref<StarsProgressBar> _starsBar;
  Ref<DefaultProgressBar> _tokensBar;
  Ref<Button> _promoteButton;
  /// Optional; shows whether the tokens pay for the next star.
  Ref<UiActiveHandler> _buttonActiveHandler;
  Ref<Image> _tokenImage;
  std::shared_ptr<CharacterModel> _characterModel;
  std::function<void()> _promoted;
  std::function<void()> _refused;
  bool _canPromote = false;
  Subscription _click;

  BOOST_DESCRIBE_CLASS(HeroScreenPromotePresenter, (Component), (), (),
                       (_starsBar, _tokensBar, _promoteButton, _buttonActiveHandler, _tokenImage))
};

/// A hero's ascension tier, and the four costs of the next. What its button does is up to its owner.
class HeroScreenAscension final : public Component {
 public:
  /// The moment of an animation at which the tier is read again.
  static constexpr const char* UpdateTierTrigger = "UpdateTier";

  void Initialize(std::function<void()> onAscendClicked);
  void Terminate() { _subscriptions.Clear(); }
  void SetCharacterModel(std::shared_ptr<CharacterModel> characterModel);
  void SetInteractability(bool interactable, bool canAscend);
  void UpdateAscensionTier();

 private:
  void OnDestroy() override { Terminate(); }

  int Tier() const;
  void UpdateAscensionRequirements();
  void SetActiveContainer(bool isMaxed);
  void SetRequirements(const AscensionRequirements& requirements);

  Injected<IResourceService> _resourceService;
  Injected<ICharacterService> _characterService;
  Injected<IMessengerService> _messengerService;
  Ref<Label> _ascensionTier;
  Ref<Button> _buttonAscend;
  Ref<UiActiveHandler> _buttonActiveHandler;
  /// Element, race, role and catalyst.
  std::array<Ref<ResourceCostView>, 4> _requirements;
  Ref<SceneObject> _activeContainer;
  Ref<SceneObject> _lockedContainer;
  Ref<SceneObject> _maxTierContainer;
  std::shared_ptr<CharacterModel> _characterModel;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(HeroScreenAscension, (Component), (), (),
                       (_ascensionTier, _buttonAscend, _buttonActiveHandler, _requirements, _activeContainer,
                        _lockedContainer, _maxTierContainer))
};

}  // namespace Zendra::Vantorra::Game::Screens
