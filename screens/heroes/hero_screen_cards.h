#pragma once

#include <string>
#include <vector>

#include "commons/event.h"
#include "commons/guid.h"
#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/input/pointer_target.h"
#include "platform/ui/label.h"
#include "rules/characters/character_color.h"

namespace Zendra::Vantorra::Platform {
class Button;
}

namespace Zendra::Vantorra::Game {
class ApiGatewayClient;
}

namespace Zendra::Vantorra::Game::Core::Combats {
class CardView;
}

namespace Zendra::Vantorra::Game::Screens {

class HeroScreenInfoPopup final : public Component {
 public:
  void Set(std::string description) { _description->SetText(std::move(description)); }

 private:
  Ref<Label> _description;

  BOOST_DESCRIBE_CLASS(HeroScreenInfoPopup, (Component), (), (), (_description))
};

/// An area that explains itself in a popup for as long as it is pressed.
class HeroScreenHoldArea : public UiComponent, public IPointerTarget {
 protected:
  virtual std::string Explanation() const = 0;

 private:
  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { HidePopup(); }
  void OnDisable() override { HidePopup(); }
  void HidePopup();

  Ref<HeroScreenInfoPopup> _infoPopup;

  BOOST_DESCRIBE_CLASS(HeroScreenHoldArea, (UiComponent), (), (), (_infoPopup))
};

/// The sign of a hero's element.
class CharacterColorCardView final : public HeroScreenHoldArea {
 public:
  void Initialize(CharacterColor color);

 private:
  std::string Explanation() const override;
  Ref<SceneObject> CardOf(CharacterColor color) const;

  Ref<SceneObject> _redCard;
  Ref<SceneObject> _blueCard;
  Ref<SceneObject> _greenCard;
  Ref<SceneObject> _purpleCard;
  Ref<SceneObject> _yellowCard;
  CharacterColor _currentCharacterColor = CharacterColor::None;

  BOOST_DESCRIBE_CLASS(CharacterColorCardView, (HeroScreenHoldArea), (), (),
                       (_redCard, _blueCard, _greenCard, _purpleCard, _yellowCard))
};

/// Lies over an ability's card, and says what the ability does at the card's level.
class HeroScreenAbilityView final : public HeroScreenHoldArea {
 public:
  void Init(const Guid& cardId);
  int CurrentCardLevel() const { return _currentCardLevel; }
  void SetCurrentCardLevel(int level) { _currentCardLevel = level; }

 private:
  std::string Explanation() const override;
  /// There must be at least one description.
  static int CheckLevelDescriptionIndex(const std::vector<std::string>& descriptions, int level);

  Injected<ApiGatewayClient> _gateway;
  Guid _cardId;
  int _currentCardLevel = 1;

  BOOST_DESCRIBE_CLASS(HeroScreenAbilityView, (HeroScreenHoldArea), (), (), ())
};

/// Chooses the level at which a hero's cards are shown. The last card, the special ability's, has only one.
class HeroScreenAbilitiesViewContainer final : public Component {
 public:
  enum class FrameType { Bronze = 1, Silver, Gold, Ultimate };

  /// A special ability's card lies under the last view, however few come before it. Views without a card are hidden.
  void Init(std::vector<Ref<Core::Combats::CardView>> cards);
  void ShowBronzeFrames() { ShowFrames(FrameType::Bronze, *_bronzeFrameButton); }
  void ShowSilverFrames() { ShowFrames(FrameType::Silver, *_silverFrameButton); }
  void ShowGoldFrames() { ShowFrames(FrameType::Gold, *_goldFrameButton); }

 private:
  void OnEnable() override;
  void OnDisable() override { _clicks.Clear(); }
  void ShowFrames(FrameType frameType, const Button& button);
  void UpdateCardsLevel(FrameType frameType);

  Ref<Button> _bronzeFrameButton;
  Ref<Button> _silverFrameButton;
  Ref<Button> _goldFrameButton;
  Ref<SceneObject> _marker;
  std::vector<Ref<HeroScreenAbilityView>> _heroScreenAbilityViews;
  std::vector<Ref<Core::Combats::CardView>> _cards;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(HeroScreenAbilitiesViewContainer, (Component), (), (),
                       (_bronzeFrameButton, _silverFrameButton, _goldFrameButton, _marker, _heroScreenAbilityViews))
};

}  // namespace Zendra::Vantorra::Game::Screens
