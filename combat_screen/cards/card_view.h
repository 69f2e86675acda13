#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat_screen/cards/card_effect_factory.h"
#include "combat_screen/cards/card_gestures.h"
#include "commons/event.h"
#include "foundation/presentation/element_view.h"
#include "platform/container/injected.h"
#include "platform/tween/tween.h"
#include "rules/characters/character.h"

namespace Zendra::Vantorra::Platform {
class Image;
class Renderer;
class Sprite;
class UiRect;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {
class RecolorableEffect;
}

namespace Zendra::Vantorra::Game::Core::Combats {

class CardAnimationComponent;
class CardCharacterPose;
class CardPicture;
class SetInstancedCardProperties;

/// An ability card: a frame, and behind it a posed hero who is seen only through the card's stencil mask. Cards are
/// pooled; get one from a `CardViewPoolAdapter`.
class CardView final : public Component, public IPointerTarget, public IElementView {
 public:
  static constexpr int MoveSortingLayerValue = 100;
  static constexpr float SelectCardTimeAnimation = 0.25f;
  static constexpr float SelectCardYMovementAnimation = 20;
  static constexpr int MoveStencilPropertiesValue = 3;
  static constexpr int StencilPropertyDefaultValue = 2;

  /// Without something to look at, the hero faces the main camera.
  void Set(int cardLevel, const Guid& cardId, Ref<CardCharacterPose> characterPose, CharacterColor characterColor,
           std::shared_ptr<Sprite> abilityTypeSprite, bool isUltimate, Ref<SceneObject> heroLookAtTransform);
  Ref<CardCharacterPose> DetachCharacterPose();
  /// Undoes whatever its animations and the player did to it.
  void ResetCardTransform();

  const Guid& CardId() const { return _cardId; }
  Ref<SceneObject> ElementSymbol() const override;
  UiRect& RootTransform() const;
  /// What the deck's merge timeline animates.
  Ref<SceneObject> Animator() const { return &Owner(); }
  CardAnimationComponent& Animations() const { return *_cardAnimationComponent; }

  void InitFrames(int cardLevel, bool isUltimate);
  bool IsUltimate() const { return _ultimateFrame->IsActiveSelf(); }
  void SetUltimateFrame(bool isUltimate) { _ultimateFrame->SetActive(isUltimate); }
  void DisableUltimateVisualEffects();
  void ChangeSortingLayer(const std::string& layer, int order);

  void ResetPosition() { MoveBodyTo(0); }
  void MoveToUnselectedPosition() { MoveBodyTo(-SelectCardYMovementAnimation); }
  void AddCardEffect(CardEffect effect);
  void ClearCardEffect();

  void EnableCardInteraction();
  void DisableCardInteraction();
  void EnableCardState();
  void DisableCardState();
  void EnableCardStateWithoutAnimation();
  void DisableCardStateWithoutAnimation();
  /// While its hero cannot act. A locked card still takes taps, and answers them with a shake of its lock.
  bool IsLocked() const { return _isLocked; }

  /// Between these two, it is drawn above the others.
  void MoveStarted() { SetRaised(true); }
  void EndMove() { SetRaised(false); }
  /// Between these two the hand moves the card to another place. A press while it slides is a tap only where the
  /// card stood when the slide began, so that a quick tap on a card just played cannot play the one sliding in.
  void SlideStarted() { _slideFrom = Owner().LocalPosition(); }
  void SlideEnded() { _slideFrom.reset(); }

  CardDragCallback OnBeginDragging;
  CardDragCallback OnDragging;
  CardDragCallback OnEndDragging;

 private:
  struct Pose {
    Ref<SceneObject> Object;
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale;
  };

  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override { _beginFrame.Dispose(); }

  bool OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool OnPointerClick(const PointerEvent& event) override;
  bool OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void AttachCardPose(Ref<CardCharacterPose> pose);
  void SetCardColor(CharacterColor color);
  void UpdateContentRotation();
  void MoveBodyTo(float y);
  void ShowRefusal();
  bool StoodUnderBeforeSlide(Vec2 screenPoint) const;
  void SetRaised(bool isRaised);
  void SetStencilProperties(int value);
  void SetSortingLayerOrder(int order);
  /// Its own, and then the hero's.
  std::vector<Ref<Renderer>> CombinedRenderers() const;

  std::optional<Vec3> _slideFrom;
  /// The press came down on the card while it slid, where it had not been.
  bool _isPressAstray = false;

  Ref<CardAnimationComponent> _cardAnimationComponent;
  /// Holds the hero; its parent is what turns.
  Ref<SceneObject> _cardBackgroundContent;
  Ref<Image> _cardInteractionImage;
  Ref<RecolorableEffect> _cardRecolor;
  Ref<SceneObject> _cardTransform;
  Ref<CardPicture> _abilityTypeIcon;
  /// Its ground has the colour of the hero's element, and this its symbol.
  Ref<CardPicture> _elementIcon;
  Vec3 _disableCardScale{1};
  float _disabledCardBrightness = 1;
  float _disabledCardGrayScale = 1;
  float _enabledCardBrightness = 1;
  float _enabledCardGrayScale = 0;
  /// One for each level.
  std::vector<Ref<SceneObject>> _frames;
  Ref<SetInstancedCardProperties> _instancedCardProperties;
  Ref<SceneObject> _lockSceneObject;
  Ref<SceneObject> _maskTransform;
  std::vector<Ref<Renderer>> _renderers;
  Ref<SceneObject> _ultimateFrame;
  std::vector<Ref<SceneObject>> _vfxObjects;
  std::vector<Ref<SceneObject>> _ultimateVfxObjects;

  Injected<TapHandler> _tapHandler;
  Injected<DragHandler> _dragHandler;
  Injected<ICardEffectFactory> _cardEffectFactory;
  Guid _cardId;
  Ref<CardCharacterPose> _characterPose;
  Ref<SceneObject> _currentEffect;
  Ref<SceneObject> _heroLookAtPosition;
  /// Of the body, the mask and the effects.
  std::vector<Pose> _initialPoses;
  Ref<Renderer> _maskRenderer;
  int _maskDefaultRenderQueue = -1;
  std::optional<Vec3> _lastFramePosition;
  Subscription _beginFrame;
  bool _isLocked = false;
  Tween _refusal;

  BOOST_DESCRIBE_CLASS(CardView, (Component), (), (),
                       (_cardAnimationComponent, _cardBackgroundContent, _cardInteractionImage, _cardRecolor,
                        _cardTransform, _abilityTypeIcon, _elementIcon, _disableCardScale, _disabledCardBrightness,
                        _disabledCardGrayScale, _enabledCardBrightness, _enabledCardGrayScale, _frames,
                        _instancedCardProperties, _lockSceneObject, _maskTransform, _renderers, _ultimateFrame,
                        _vfxObjects, _ultimateVfxObjects))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
