/*
 * Moves and fades a lit opening in a dark cover. Execute aims it and starts Show or Hide, Animate
 * sets up the fade, and OnLateUpdate places the opening from the target's position and the
 * progress. The tutorial advances at the end of either routine or, if a tap is awaited, from
 * OnFocusClicked.
 */
#include "tutorial/overlay/highlight_view.h"

#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "platform/tasks/waits.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Game::Tutorial {

using enum FtueStepBehaviourType;

REGISTER_TYPE(FtueHighlightView);

void FtueHighlightView::OnWake() {
  _to = WholeScreen();
  _focusImage->Area().SetRectInParent(_to);
  _frame->SetAlpha(0);
  for (const auto& image : _darkBlockerImages) image->SetColor(_darkBlockerColor.WithAlpha(0));
  _click = _focusButton->OnClick.Subscribe([this] { OnFocusClicked(); });
}

void FtueHighlightView::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {ShowHighlight, HideHighlight});
  // An earlier routine that is still waiting would otherwise wake up later and advance the
  // tutorial a second time.
  _animation.Stop();
  if (behaviour.Type == ShowHighlight) Aim(behaviour);
  _focusButton->SetInteractable(false);
  // The opening catches the pointer during the animation, so no early tap gets through.
  _focusImage->SetCatchesPointer(true);
  _animation = StartRoutine(behaviour.Type == ShowHighlight ? Show(!behaviour.AllowClickOnSelectedArea) : Hide());
}

void FtueHighlightView::Aim(const FtueStepBehaviour& behaviour) {
  _target = FindTarget(behaviour.ObjectTag, "highlight");
  // The second object is optional: if its tag is not found, the first is lit alone.
  _secondTarget = NamesSecondObject(behaviour) ? SystemOf<World>().FindByTag(behaviour.ObjectToMoveTag) : nullptr;
  _positionOffset = behaviour.HighlightPositionOffset;
  _sizeOffset = behaviour.HighlightSizeOffset;
  if (const auto canvas = Canvas::Of(*_target); canvas && behaviour.ForceParentingTarget) {
    Owner().SetParent(&canvas->Owner());
    UiRect::Of(Owner()).StretchToParent();
  }
}

Routine FtueHighlightView::Show(bool letThrough) {
  Animate(true, AnimationInTime);
  co_await WaitSeconds(AnimationInTime);
  co_await EndOfFrame();
  // With AllowClickOnSelectedArea the opening keeps catching the pointer and its button waits for
  // a tap. Without it the pointer passes through and the tutorial goes on.
  _focusImage->SetCatchesPointer(!letThrough);
  _focusButton->SetInteractable(!letThrough);
  // The next behaviour may come back to this view, and must not stop the routine that is calling it.
  _animation = {};
  if (letThrough) _ftueService->Advance();
}

Routine FtueHighlightView::Hide() {
  _target = nullptr;
  // Start and goal become the same rectangle, so the light fades out where it is.
  _to = _focusImage->Area().RectInParent();
  Animate(false, AnimationOutTime);
  co_await WaitSeconds(AnimationOutTime);
  co_await EndOfFrame();
  Close();
  _ftueService->Advance();
}

void FtueHighlightView::Animate(bool isShown, float seconds) {
  _from = _focusImage->Area().RectInParent();
  // This must be read before the new fade starts: a visible frame means that there is a lit place
  // to glide from.
  _glides = _frame->Alpha() > 0;
  _progress = 0;
  KillTweens(this);
  TweenValue(this, 0.0f, 1.0f, seconds, [this](float progress) { _progress = progress; });
  KillTweens(_frame);
  TweenAlpha(_frame, isShown ? 1 : 0, seconds);
  for (const auto& image : _darkBlockerImages) {
    KillTweens(image);
    TweenAlpha(image, isShown ? _darkBlockerColor.A : 0, seconds);
  }
}

void FtueHighlightView::OnLateUpdate() {
  if (_target) _to = LitAreaOf(*_target, _secondTarget.Get(), _positionOffset, _sizeOffset);
  const Rect from = _glides ? _from : _to;
  // At a progress of 0.25, an edge going from 100 to 200 stands at 125. At 1 the opening simply
  // follows its target.
  _focusImage->Area().SetRectInParent({Lerp(from.Min, _to.Min, _progress), Lerp(from.Size, _to.Size, _progress)});
}

void FtueHighlightView::OnFocusClicked() {
  // A second tap must not advance the tutorial again.
  _focusButton->SetInteractable(false);
  // The target is cleared first, so the light stays put whatever the passed-on tap does to that
  // object.
  if (const auto target = std::exchange(_target, nullptr)) Submit(*target);
  _ftueService->Advance(std::string(), true);
}

}  // namespace Zendra::Vantorra::Game::Tutorial
