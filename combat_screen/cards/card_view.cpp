/*
 * Runs one pooled ability card from dressing to return. `Set` dresses it and attaches the hero's
 * pose, after which stencil, sorting and colour changes reach the card's renderers and the pose's
 * together through `CombinedRenderers`. Before rendering, a card that has moved turns its hero
 * again towards the look-at object. Pointer events pass through the lock, the slide check and the
 * drag handler before they count as taps or drags. `ResetCardTransform` and then
 * `DetachCharacterPose` undo all this before the card is dressed again.
 */
#include "combat_screen/cards/card_view.h"

#include "combat_scene/effects/recolorable_effect.h"
#include "combat_screen/cards/card_character_pose.h"
#include "combat_screen/cards/card_parts.h"
#include "combat_screen/cards/shader_ids.h"
#include "foundation/core/sound_events.h"
#include "foundation/presentation/color_settings.h"
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/tween/pose_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr int RaisedMaskQueueOffset = 10;
// A comparison mode for `_StencilComp`. `MoveStencilPropertiesValue` is also 3, but that is a
// reference value for `_StencilRef`, so the two must not be merged.
constexpr int StencilEqual = 3;
/// The lock of a card that cannot be played wags, as a head shakes.
const Punch RefusalWag{.By = {0, 0, 18}, .Seconds = 0.45f, .Oscillations = 3};
constexpr const char* RefusalSound = "UI_Refused";

}  // namespace

REGISTER_TYPE(CardView);

void CardView::OnWake() {
  ChangeSortingLayer(CardSortingLayer, 0);
  // A copy, because the body and the mask are added to it. Were they added to `_vfxObjects`
  // itself, `ResetCardTransform` would switch them off along with the effects.
  std::vector animated = _vfxObjects;
  animated.insert(animated.end(), {_cardTransform, _maskTransform});
  for (const auto& object : animated) {
    _initialPoses.push_back({object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
  }
  _maskRenderer = _maskTransform->GetComponent<Renderer>();
  if (_maskRenderer) _maskDefaultRenderQueue = _maskRenderer->OwnMaterial().Queue();
}

void CardView::OnEnable() {
  // Only now do the camera and the canvas that follows it agree on where they are.
  _beginFrame = SystemOf<Graphics>().OnBeforeRender.Subscribe([this] {
    const Vec3 position = Owner().Position();
    // An empty `_lastFramePosition` differs from every position, so the first frame after `Set`
    // turns the hero even if the card has not moved. After that a card at rest costs only this
    // comparison.
    if (std::exchange(_lastFramePosition, position) != position) UpdateContentRotation();
  });
}

// The pose must not be null. It is attached before the stencil, colour and instanced properties
// are set, because those steps also work on the pose or its renderers; attached later, the hero
// would keep the values of its last use.
void CardView::Set(int cardLevel, const Guid& cardId, Ref<CardCharacterPose> characterPose,
                   CharacterColor characterColor, std::shared_ptr<Sprite> abilityTypeSprite, bool isUltimate,
                   Ref<SceneObject> heroLookAtTransform) {
  _cardId = cardId;
  InitFrames(cardLevel, isUltimate);
  _heroLookAtPosition = std::move(heroLookAtTransform);
  if (const auto camera = Camera::Main(); camera && !_heroLookAtPosition) _heroLookAtPosition = &camera->Owner();
  _lastFramePosition.reset();
  AttachCardPose(std::move(characterPose));
  SetStencilProperties(StencilPropertyDefaultValue);
  SetCardColor(characterColor);
  _abilityTypeIcon->SetSprite(std::move(abilityTypeSprite));
  _instancedCardProperties->Initialize(CombinedRenderers());
}

void CardView::AttachCardPose(Ref<CardCharacterPose> pose) {
  _characterPose = std::move(pose);
  _characterPose->Owner().SetParent(_cardBackgroundContent);
}

// Leaves the card without a pose. `CombinedRenderers` copes with that, but `SetCardColor` does
// not, so the next use has to begin with `Set`.
Ref<CardCharacterPose> CardView::DetachCharacterPose() {
  _characterPose->Owner().SetParent(nullptr);
  return std::exchange(_characterPose, nullptr);
}

Ref<SceneObject> CardView::ElementSymbol() const { return ObjectOf(_elementIcon); }

// `None`, or a colour whose settings have no icon, hides the element symbol. The old sprite stays
// on it, unseen, until a later colour brings its own.
void CardView::SetCardColor(CharacterColor color) {
  _cardRecolor->Setup();
  _cardRecolor->SetColor(color);
  _characterPose->SetColor(color);
  const ColorSettingsItem* look = color == CharacterColor::None ? nullptr : (*ColorSettingsLoader::Load())[color];
  _elementIcon->Owner().SetActive(look && look->Icon);
  if (look && look->Icon) _elementIcon->SetSprite(look->Icon);
}

// Animations and tweens are stopped before the stored poses are written back, as one still running
// would move the parts away again. The root is not among those poses: it loses its tweens and gets
// its alpha back, but keeps its place.
void CardView::ResetCardTransform() {
  _cardAnimationComponent->Cancel();
  _slideFrom.reset();
  _isPressAstray = false;
  KillTweens(&Owner());
  KillTweens(_cardTransform);
  ClearCardEffect();
  for (const Pose& pose : _initialPoses) {
    pose.Object->SetLocalPosition(pose.Position);
    pose.Object->SetLocalRotation(pose.Rotation);
    pose.Object->SetLocalScale(pose.Scale);
  }
  for (const auto& effect : _vfxObjects) effect->SetActive(false);
  if (const auto group = Owner().GetComponent<UiGroup>()) group->SetAlpha(1);
  EnableCardStateWithoutAnimation();
}

UiRect& CardView::RootTransform() const { return UiRect::Of(Owner()); }

void CardView::InitFrames(int cardLevel, bool isUltimate) {
  SetUltimateFrame(isUltimate);
  // Levels count from 1: for `cardLevel` 2 the first frame compares 1 and goes off, the second
  // compares 2 and goes on. An ultimate card, or a level without a frame, shows none of them.
  for (int level = 0; const auto& frame : _frames) frame->SetActive(++level == cardLevel && !isUltimate);
}

void CardView::DisableUltimateVisualEffects() {
  for (const auto& effect : _ultimateVfxObjects) effect->SetActive(false);
}

// Turns the parent of the content, not the content itself. `LookAt` gives the facing, which is
// then corrected by the card's own tilt, and roll is dropped. With a facing of (10, 30, 4) and a
// card at (2, 5, 0), the pivot ends at (8, 35, 0).
void CardView::UpdateContentRotation() {
  if (!_heroLookAtPosition) return;
  SceneObject& pivot = *_cardBackgroundContent->Parent();
  pivot.LookAt(_heroLookAtPosition->Position(), _cardBackgroundContent->Up());
  const Vec3 facing = pivot.LocalEuler(), own = Owner().LocalEuler();
  pivot.SetLocalEuler({facing.x - own.x, facing.y + own.y, 0});
}

void CardView::MoveBodyTo(float y) {
  // Stopped before the comparison, since a body that is at `y` just now may still be under way to
  // somewhere else. A body caught at -12 on its way to -20 goes back to 0 from -12, without a
  // jump.
  KillTweens(_cardTransform);
  if (_cardTransform->LocalPosition().y != y) TweenLocalPosition(_cardTransform, Axis::Y, y, SelectCardTimeAnimation);
}

void CardView::AddCardEffect(CardEffect effect) {
  ClearCardEffect();
  _currentEffect = _cardEffectFactory->GetInstanceOfEffect(effect, _cardTransform);
}

void CardView::ClearCardEffect() {
  if (const auto effect = std::exchange(_currentEffect, nullptr)) effect->Destroy();
}

void CardView::EnableCardInteraction() { _cardInteractionImage->SetCatchesPointer(true); }

void CardView::DisableCardInteraction() { _cardInteractionImage->SetCatchesPointer(false); }

// The card counts as unlocked at once, not when the animation ends. This also undoes an earlier
// `DisableCardInteraction`.
void CardView::EnableCardState() {
  _isLocked = false;
  EnableCardInteraction();
  _cardAnimationComponent->PlayUnlockAnimation();
}

// Leaves the interaction image alone: clicks must still arrive for `OnPointerClick` to answer them
// with `ShowRefusal`.
void CardView::DisableCardState() {
  _isLocked = true;
  _cardAnimationComponent->PlayLockAnimation();
}

void CardView::EnableCardStateWithoutAnimation() {
  _isLocked = false;
  EnableCardInteraction();
  _lockSceneObject->SetActive(false);
  _instancedCardProperties->SetCardState(_enabledCardBrightness, _enabledCardGrayScale);
}

void CardView::DisableCardStateWithoutAnimation() {
  _isLocked = true;
  // No animation brings the lock to its place here, so its final position and scale are written
  // directly.
  _lockSceneObject->SetLocalPosition(Vec3(0));
  _lockSceneObject->SetLocalScale(_disableCardScale);
  _lockSceneObject->SetActive(true);
  _instancedCardProperties->SetCardState(_disabledCardBrightness, _disabledCardGrayScale);
}

void CardView::SetRaised(bool isRaised) {
  // Counted from the queue stored in `OnWake`, not from the current one, so raising twice does not
  // add the offset twice. A mask with queue 2450 goes to 2460 and back to 2450.
  if (_maskRenderer)
    _maskRenderer->OwnMaterial().SetQueue(_maskDefaultRenderQueue + (isRaised ? RaisedMaskQueueOffset : 0));
  SetStencilProperties(isRaised ? MoveStencilPropertiesValue : StencilPropertyDefaultValue);
  SetSortingLayerOrder(isRaised ? MoveSortingLayerValue : 0);
}

void CardView::SetStencilProperties(int value) {
  const auto maskShader = ShaderReferences::CardStencilMask();
  for (const auto& renderer : CombinedRenderers()) {
    for (const auto& material : renderer->OwnMaterials()) {
      if (material->HasProperty(ShaderIDs::StencilRef)) material->SetInt(ShaderIDs::StencilRef, value);
      // The mask takes the reference value but keeps its own comparison. The other materials are
      // drawn only where the stencil already equals their reference, which is what confines the
      // hero to the card.
      if (material->HasProperty(ShaderIDs::StencilComp) && material->GetShader() != maskShader) {
        material->SetInt(ShaderIDs::StencilComp, StencilEqual);
      }
    }
  }
}

void CardView::ChangeSortingLayer(const std::string& layer, int order) {
  for (const auto& renderer : CombinedRenderers()) renderer->SetSortingLayer(layer);
  SetSortingLayerOrder(order);
}

void CardView::SetSortingLayerOrder(int order) {
  for (const auto& renderer : CombinedRenderers()) renderer->SetSortingOrder(order);
}

std::vector<Ref<Renderer>> CardView::CombinedRenderers() const {
  std::vector all = _renderers;
  if (_characterPose) std::ranges::copy(_characterPose->Renderers(), std::back_inserter(all));
  return all;
}

void CardView::ShowRefusal() {
  PostSoundEvent(RefusalSound);
  // A wag that is under way goes on, so that quick taps cannot leave the lock askew.
  if (!_refusal.IsRunning()) _refusal = PunchRotation(_lockSceneObject, RefusalWag);
}

bool CardView::OnPointerDown(const PointerEvent& event) {
  // Decided when the press comes down and kept for the click, because the slide may have ended by
  // then and `_slideFrom` with it.
  _isPressAstray = _slideFrom && !StoodUnderBeforeSlide(event.Position);
  if (!_isLocked && !_isPressAstray && !_dragHandler->IsDragging()) {
    _tapHandler->StartLongTapAsync(this, &*_dragHandler);
  }
  return true;
}

bool CardView::StoodUnderBeforeSlide(Vec2 screenPoint) const {
  const auto canvas = Canvas::Of(Owner());
  if (!canvas) return true;
  Rect before = canvas->ScreenRectOf(RootTransform());
  // Moves the rectangle's origin back by the distance slid, converted from local units to screen
  // units. A slide from x = 300 that has reached 200, on a canvas of scale 2, gives (300 - 200) *
  // 2 = 200.
  before.Min += Vec2(*_slideFrom - Owner().LocalPosition()) * canvas->Scale();
  return before.Contains(screenPoint);
}

void CardView::OnPointerUp(const PointerEvent&) { _tapHandler->CancelLongTap(); }

bool CardView::OnPointerClick(const PointerEvent&) {
  // Comes before the lock check, so a stray press on a locked card does not even shake the lock.
  // The exchange clears the mark, which costs the player this one click only.
  if (std::exchange(_isPressAstray, false)) return true;
  if (_isLocked) {
    ShowRefusal();
  } else if (!_dragHandler->IsDragging()) {
    _tapHandler->Tap(*this);
  }
  return true;
}

bool CardView::OnBeginDrag(const PointerEvent& event) {
  // A locked card stays where it is.
  if (!_isLocked && OnBeginDragging) OnBeginDragging(*this, event);
  return true;
}

// Does not look at the lock, so a card that is locked in the middle of a drag still reports its
// movement and, through `OnEndDrag`, its end.
void CardView::OnDrag(const PointerEvent& event) {
  if (OnDragging) OnDragging(*this, event);
}

void CardView::OnEndDrag(const PointerEvent& event) {
  if (OnEndDragging) OnEndDragging(*this, event);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
