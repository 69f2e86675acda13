#include "tutorial/overlay/text_dialog_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "platform/tasks/waits.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

/// Between the speech and what it keeps clear of.
constexpr float StandGap = 12;
/// For rounding, where the speech is as wide as the screen.
constexpr float Slack = 0.5f;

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
  _standHome = _stand->AnchoredPosition();
  _isStanding = behaviour.FtueCharacterSide != FtueTextCharacterSide::None;
  if (_isStanding) StandClear();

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

std::array<Rect, 2> FtueTextDialogView::SpeechArea() const {
  // The hint hangs below the bubble's middle, in a gap that the bubble's full width would not find.
  return {AreaOf(_stand->Owner()), AreaOf(_tapHint->Owner())};
}

std::vector<Rect> FtueTextDialogView::KeptAreas() const {
  const auto [left, top, right, bottom] =
      std::array{_keepInSightMargin.x, _keepInSightMargin.y, _keepInSightMargin.z, _keepInSightMargin.w};
  std::vector<Rect> kept;
  for (const auto& tag : _keepInSight) {
    const auto object = SystemOf<World>().FindByTag(tag, Among::Active);
    if (!object) continue;
    const Rect area = AreaOf(*object);
    kept.push_back(Rect::Between(area.Min - Vec2(left, bottom), area.Max() + Vec2(right, top)));
  }
  return kept;
}

bool FtueTextDialogView::HidesNothing(const std::array<Rect, 2>& speech, const std::vector<Rect>& kept) const {
  const Rect screen = UiRect::Of(Owner()).LocalRect();
  return std::ranges::all_of(speech, [&](const Rect& part) {
    return part.Min.x >= screen.Min.x - Slack && part.Max().x <= screen.Max().x + Slack &&
           part.Min.y >= screen.Min.y - Slack &&
           std::ranges::all_of(kept, [&](const Rect& area) { return part.Overlap(area).IsEmpty(); });
  });
}

void FtueTextDialogView::StandClear() {
  _stand->SetAnchoredPosition(_standHome);
  UiRect::Of(Owner()).LayOutNow();
  const auto speech = SpeechArea();
  const auto kept = KeptAreas();

  // The speech stands as high as it can, and as near the middle as it can at that height: it may drop to just below
  // anything it would hide, and slide sideways to just beside it, as long as it stays on the screen. Where no place
  // hides nothing, it stays at the top.
  std::vector<float> drops{0};
  std::vector<float> shifts{0};
  for (const Rect& area : kept) {
    for (const Rect& part : speech) {
      drops.push_back(part.Max().y - area.Min.y + StandGap);
      shifts.push_back(area.Max().x + StandGap - part.Min.x);
      shifts.push_back(area.Min.x - StandGap - part.Max().x);
    }
  }
  std::ranges::sort(drops);
  std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
  for (const float drop : drops) {
    if (drop < 0) continue;
    for (const float shift : shifts) {
      const Vec2 move(shift, -drop);
      const auto moved =
          std::array{Rect{speech[0].Min + move, speech[0].Size}, Rect{speech[1].Min + move, speech[1].Size}};
      if (!HidesNothing(moved, kept)) continue;
      _stand->SetAnchoredPosition(_standHome + move);
      return;
    }
  }
}

// What it keeps in sight may still be moving in when someone starts to speak, as the fighters of a new wave do; the
// speech then stands aside again.
void FtueTextDialogView::OnLateUpdate() {
  if (!_isStanding) return;
  if (!HidesNothing(SpeechArea(), KeptAreas())) StandClear();
}

void FtueTextDialogView::OnPressed() {
  if ((SystemClock::UtcNow() - _initialDateTime).TotalSeconds() > MinTimeToSkip) ForceCloseDialog();
}

void FtueTextDialogView::ForceCloseDialog() {
  _isStanding = false;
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
