#include "tutorial/overlay/text_dialog_view.h"

#include <algorithm>

#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "platform/tasks/waits.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

/// Between the speech and what it keeps clear of.
constexpr float StandGap = 12;

}  // namespace

REGISTER_TYPE(FtueTextDialogView);

void FtueTextDialogView::Execute(const FtueStepBehaviour& behaviour) {
  Accept(behaviour, {FtueStepBehaviourType::TextDialog});
  _initialDateTime = SystemClock::UtcNow();
  _initialPosition = _textDialog->AnchoredPosition();
  _textDialogIcon->SetSprite(behaviour.FaceSprite);
  _textDialogText->SetText(behaviour.Text);
  _textDialogMainScreenText->SetText(behaviour.Text);
  SetSide(behaviour.FtueCharacterSide);
  if (behaviour.FtueCharacterSide != FtueTextCharacterSide::None) StandClear();

  if (behaviour.ShowBackground) TweenAlpha(_blockerImage, _blockerImage->Alpha(), AnimationInTime);
  TweenAlpha(_textDialogMainScreenText, _textDialogMainScreenText->Alpha(), AnimationInTime);
  TweenAnchoredPosition(_textDialog, Vec2(0), AnimationInTime).With(Ease::OutBack);
  _blockerImage->SetAlpha(0);
  _textDialogMainScreenText->SetAlpha(0);
  _tapHint->SetAlpha(0);

  _blockerImage->SetCatchesPointer(behaviour.AllowClick);
  _textDialogButton->SetInteractable(behaviour.AllowClick);
  if (!behaviour.AllowClick) return _ftueService->Advance();
  TweenAlpha(_tapHint, 1, AnimationInTime).After(MinTimeToSkip);
  _click = _textDialogButton->OnClick.Subscribe([this] { OnPressed(); });
}

void FtueTextDialogView::SetSide(FtueTextCharacterSide side) {
  using enum FtueTextCharacterSide;
  _textDialog->Owner().SetActive(side != None);
  _textDialogMainScreenText->Owner().SetActive(side == None);
  _speaker->SetParent(side == Left ? _leftSideIcon : _rightSideIcon);
  if (side == Right) return;
  // The text lies in the bubble, so its own mirroring makes it readable again.
  for (SceneObject* object : {&_bubbleImage->Owner(), &_textDialogText->Owner()}) {
    object->SetLocalScale(object->LocalScale() * Vec3(-1, 1, 1));
  }
}

void FtueTextDialogView::StandClear() {
  UiRect::Of(Owner()).LayOutNow();
  const Rect speech = AreaOf(_stand->Owner());
  float drop = 0;
  for (const auto& tag : _keepInSight) {
    const auto object = SystemOf<World>().FindByTag(tag, Among::Active);
    if (!object) continue;
    const Rect area = AreaOf(*object);
    if (!speech.Overlap(area).IsEmpty()) drop = std::max(drop, speech.Max().y - area.Min.y + StandGap);
  }
  _stand->SetAnchoredPosition(_stand->AnchoredPosition() - Vec2(0, drop));
}

void FtueTextDialogView::OnPressed() {
  if ((SystemClock::UtcNow() - _initialDateTime).TotalSeconds() > MinTimeToSkip) ForceCloseDialog();
}

void FtueTextDialogView::ForceCloseDialog() {
  _textDialogButton->SetInteractable(false);
  for (const auto& target :
       std::initializer_list<Ref<Object>>{&_textDialog->Owner(), _blockerImage, _textDialogMainScreenText, _tapHint}) {
    KillTweens(target);
  }
  TweenAnchoredPosition(_textDialog, _initialPosition, AnimationOutTime).With(Ease::InQuad);
  TweenAlpha(_blockerImage, 0, AnimationOutTime);
  TweenAlpha(_textDialogMainScreenText, 0, AnimationOutTime);
  TweenAlpha(_tapHint, 0, AnimationOutTime);
  OnClosed();
  StartRoutine(DestroyWhenGone());
  _ftueService->Advance(std::string(), true);
}

Routine FtueTextDialogView::DestroyWhenGone() {
  co_await WaitSeconds(AnimationOutTime);
  co_await EndOfFrame();
  Owner().Destroy();
}

}  // namespace Zendra::Vantorra::Game::Tutorial
