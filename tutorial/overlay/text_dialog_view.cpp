#include "tutorial/overlay/text_dialog_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "platform/tasks/waits.h"
#include "platform/tween/ui_tweens.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

using enum FtueStepBehaviourType;

/// Between the speech and what it keeps clear of.
constexpr float StandGap = 12;
/// For rounding, where the speech is as wide as the screen.
constexpr float Slack = 0.5f;
/// How far at a time the hint tries places along the bubble's lower edge.
constexpr float TapHintStep = 40;
/// How many steps lower than its place it may hang.
constexpr int TapHintDrops = 3;
/// Beyond what the words take on one line, so that a font's rounding never breaks them.
constexpr float WordsSlack = 8;
/// How closely the shortest width for two lines is looked for.
constexpr float WordsStep = 10;
/// Pictures no larger than this across are symbols or icons, which say something, rather than panels or art.
constexpr float LargestMark = 110;
constexpr std::string_view ShownEntry = "Shown";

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
  _widestWords = _textDialogText->Area().Width();
  _aroundWords = _stand->Width() - _widestWords;
  _screenSize = UiRect::Of(Owner()).LocalRect().Size;
  _tapHintHome = UiRect::Of(_tapHint->Owner()).AnchoredPosition();
  _hasTapHint = behaviour.AllowClick;
  _isStanding = behaviour.FtueCharacterSide != FtueTextCharacterSide::None;
  if (_isStanding) {
    FindWhatIsShown(behaviour);
    StandClear();
  }

  if (behaviour.ShowBackground) TweenAlpha(_blockerImage, _blockerImage->Alpha(), AnimationInTime);
  TweenAlpha(_textDialogMainScreenText, _textDialogMainScreenText->Alpha(), AnimationInTime);
  Enter();
  _blockerImage->SetAlpha(0);
  _textDialogMainScreenText->SetAlpha(0);
  _tapHint->SetAlpha(0);

  _blockerImage->SetCatchesPointer(behaviour.AllowClick);
  _textDialogButton->SetInteractable(behaviour.AllowClick);
  if (!behaviour.AllowClick) return _ftueService->Advance();
  TweenAlpha(_tapHint, 1, AnimationInTime).After(MinTimeToSkip);
  StartRoutine(PlaceTapHintWhenDue());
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

void FtueTextDialogView::FindWhatIsShown(const FtueStepBehaviour& behaviour) {
  _shown.clear();
  const FtueStep* step = _ftueService->GetCurrentStep();
  if (!step) return;
  const auto& list = step->BehaviourList;
  const auto at = std::ranges::find(list, &behaviour, [](const FtueStepBehaviour& each) { return &each; });
  if (at == list.end()) return;
  // The last showing or hiding of each view before the words says whether it is up.
  for (const auto [show, hide] :
       {std::pair{ShowHighlight, HideHighlight}, std::pair{ShowPointingIndication, HidePointingIndication}}) {
    const auto last = std::find_if(std::make_reverse_iterator(at), list.rend(), [&](const FtueStepBehaviour& each) {
      return each.Type == show || each.Type == hide;
    });
    if (last != list.rend() && last->Type == show) _shown.push_back(&*last);
  }
  if (behaviour.AllowClick) return;
  for (auto next = std::next(at); next != list.end() && next->Type != ForceCloseTextDialog && next->Type != TextDialog;
       ++next) {
    if (next->Type == ShowHighlight || next->Type == ShowPointingIndication) _shown.push_back(&*next);
  }
}

std::vector<Rect> FtueTextDialogView::SpeechArea() const {
  // The hint hangs below the bubble's middle, in a gap that the bubble's full width would not find.
  std::vector<Rect> speech{AreaOf(_stand->Owner())};
  if (_hasTapHint) speech.push_back(AreaOf(_tapHint->Owner()));
  return speech;
}

bool FtueTextDialogView::IsShown(const std::string& entry) { return entry == ShownEntry; }

std::vector<Rect> FtueTextDialogView::KeptAreas(std::size_t count) const {
  const auto [left, top, right, bottom] =
      std::array{_keepInSightMargin.x, _keepInSightMargin.y, _keepInSightMargin.z, _keepInSightMargin.w};
  const auto tags = std::span(_keepInSight).first(std::min(count, _keepInSight.size()));
  std::vector<Rect> kept;
  // Every object of a tag counts, as the title ribbons of a screen and of a dialog over it do.
  SystemOf<World>().Walk(Among::Active, [&](SceneObject& object) {
    if (object.Tag().empty() || std::ranges::find(tags, object.Tag()) == tags.end()) return true;
    const Rect area = AreaOf(object);
    kept.push_back(Rect::Between(area.Min - Vec2(left, bottom), area.Max() + Vec2(right, top)));
    return true;
  });
  if (std::ranges::any_of(tags, IsShown)) std::ranges::copy(ShownAreas(), std::back_inserter(kept));
  return kept;
}

std::vector<Rect> FtueTextDialogView::ShownAreas() const {
  const auto& world = SystemOf<World>();
  std::vector<Rect> shownAreas;
  for (const FtueStepBehaviour* shown : _shown) {
    const auto target = world.FindByTag(shown->ObjectTag, Among::Active);
    if (!target) continue;
    const auto second = NamesSecondObject(*shown) ? world.FindByTag(shown->ObjectToMoveTag, Among::Active) : nullptr;
    if (shown->Type == ShowHighlight) {
      shownAreas.push_back(
          LitAreaOf(*target, second.Get(), shown->HighlightPositionOffset, shown->HighlightSizeOffset));
      continue;
    }
    shownAreas.push_back(AreaOf(*target));
    if (second) shownAreas.push_back(AreaOf(*second));
  }
  return shownAreas;
}

std::vector<Rect> FtueTextDialogView::MarksBelow() const {
  const SceneObject* overlay = &Owner();
  while (overlay->Parent()) overlay = overlay->Parent().Get();
  std::vector<Rect> marks;
  SystemOf<World>().Walk(Among::Active, [&](SceneObject& object) {
    if (&object == overlay || object.IsWithin(*overlay)) return true;
    const auto label = object.FindComponent<Label>();
    const auto image = label ? nullptr : object.FindComponent<Image>();
    const bool isText = label && !label->Text().empty() && label->Alpha() > 0;
    if (!isText && !(image && image->GetSprite() && image->Alpha() > 0)) return true;
    const Rect area = AreaOf(object);
    if (isText || std::max(area.Size.x, area.Size.y) <= LargestMark) marks.push_back(area);
    return true;
  });
  return marks;
}

bool FtueTextDialogView::HidesNothing(const std::vector<Rect>& speech, const std::vector<Rect>& kept) const {
  const Rect screen = UiRect::Of(Owner()).LocalRect();
  return std::ranges::all_of(speech, [&](const Rect& part) {
    return part.Min.x >= screen.Min.x - Slack && part.Max().x <= screen.Max().x + Slack &&
           part.Min.y >= screen.Min.y - Slack &&
           std::ranges::all_of(kept, [&](const Rect& area) { return part.Overlap(area).IsEmpty(); });
  });
}

void FtueTextDialogView::StandClear() {
  _stand->SetAnchoredPosition(_standHome);
  UiRect::Of(_tapHint->Owner()).SetAnchoredPosition(_tapHintHome);
  UiRect::Of(Owner()).LayOutNow();
  const auto speech = SpeechArea();
  // Where no place leaves all in sight, the last entries are given up first. For the entries from "Shown" on, which
  // are lit or near the top, it stays in the upper half of the screen, where words are looked for; for those before,
  // such as the fighters' health and a screen's top row, it goes as low as it must.
  const auto shown = static_cast<std::size_t>(std::ranges::find_if(_keepInSight, IsShown) - _keepInSight.begin());
  const float anyDepth = std::numeric_limits<float>::max();
  const float upperHalf = speech[0].Min.y - UiRect::Of(Owner()).LocalRect().Center().y;
  const auto lowest = [&](std::size_t count) { return count > shown ? upperHalf : anyDepth; };
  const auto widths = WordsWidths();
  const auto tryWidths = [&] {
    for (const float width : widths) {
      SetWordsWidth(width);
      if (TryToStandClearOf(SpeechArea(), KeptAreas(_keptCount), lowest(_keptCount))) return true;
    }
    return false;
  };
  for (_keptCount = _keepInSight.size(); _keptCount > 0; --_keptCount) {
    if (tryWidths()) break;
  }
  if (_keptCount == 0) SetWordsWidth(widths.front());
  if (_isTapHintDue) PlaceTapHint();
}

std::vector<float> FtueTextDialogView::WordsWidths() const {
  const Label& words = *_textDialogText;
  const float oneLine = words.PreferredWidth().value_or(_widestWords) + WordsSlack;
  std::vector<float> widths{std::min(oneLine, _widestWords)};
  const float lineHeight = words.PreferredHeight(oneLine).value_or(0);
  if (lineHeight <= 0) return widths;
  float twoLines = widths.front();
  while (twoLines - WordsStep > 0 &&
         words.PreferredHeight(twoLines - WordsStep).value_or(0) <= 2 * lineHeight + Slack) {
    twoLines -= WordsStep;
  }
  if (twoLines < widths.front()) widths.push_back(twoLines);
  return widths;
}

void FtueTextDialogView::SetWordsWidth(float width) {
  for (UiRect* rect : {_stand.Get(), _textDialog.Get(), &_bubbleImage->Area()}) rect->SetWidth(width + _aroundWords);
  _textDialogText->Area().SetWidth(width);
  UiRect::Of(Owner()).LayOutNow();
}

bool FtueTextDialogView::TryToStandClearOf(const std::vector<Rect>& speech, const std::vector<Rect>& kept,
                                           float lowest) {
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
  std::vector<Rect> moved(speech.size());
  for (const float drop : drops) {
    if (drop < 0 || drop > lowest) continue;
    for (const float shift : shifts) {
      const Vec2 move(shift, -drop);
      std::ranges::transform(speech, moved.begin(), [&](const Rect& part) { return Rect{part.Min + move, part.Size}; });
      if (!HidesNothing(moved, kept)) continue;
      _stand->SetAnchoredPosition(_standHome + move);
      return true;
    }
  }
  return false;
}

void FtueTextDialogView::Enter() {
  const Rect place = AreaOf(_stand->Owner());
  const Rect way = Rect::Between(place.Min, place.Max() + Vec2(0, std::abs(_initialPosition.y)));
  _slides = !_isStanding || HidesNothing({way}, KeptAreas(_keptCount));
  if (_slides) {
    // Without overshooting, which would dip over whatever stands just below.
    TweenAnchoredPosition(_textDialog, Vec2(0), AnimationInTime).With(Ease::OutCubic);
    return;
  }
  const auto group = _stand->Owner().GetComponent<UiGroup>();
  _textDialog->SetAnchoredPosition(Vec2(0));
  group->SetAlpha(0);
  TweenAlpha(group, 1, AnimationInTime);
}

void FtueTextDialogView::Leave() {
  if (_slides) {
    TweenAnchoredPosition(_textDialog, _initialPosition, AnimationOutTime).With(Ease::InQuad);
    return;
  }
  const auto group = _stand->Owner().GetComponent<UiGroup>();
  KillTweens(group);
  TweenAlpha(group, 0, AnimationOutTime);
}

void FtueTextDialogView::PlaceTapHint() {
  UiRect& hint = UiRect::Of(_tapHint->Owner());
  hint.SetAnchoredPosition(_tapHintHome);
  UiRect::Of(Owner()).LayOutNow();
  const Rect bubble = AreaOf(_stand->Owner());
  const Rect middle = AreaOf(_tapHint->Owner());
  auto avoided = KeptAreas(_keptCount);
  std::ranges::copy(MarksBelow(), std::back_inserter(avoided));
  // It slides along the bubble's lower edge, or hangs a little lower, as little as it can, to where it hides no
  // label, symbol or anything that the step shows; where no place does, it stays in the middle, clear of what the
  // speech keeps in sight. Hanging lower parts it from the bubble, so it counts twice.
  const float reach = (bubble.Size.x - middle.Size.x) / 2;
  std::vector<Vec2> moves;
  for (float shift = 0; shift <= reach; shift += TapHintStep) {
    for (int step = 0; step <= TapHintDrops; ++step) {
      moves.emplace_back(shift, -step * TapHintStep);
      moves.emplace_back(-shift, -step * TapHintStep);
    }
  }
  std::ranges::stable_sort(moves, {}, [](Vec2 move) { return std::abs(move.x) - 2 * move.y; });
  for (const Vec2 move : moves) {
    if (!HidesNothing({Rect{middle.Min + move, middle.Size}}, avoided)) continue;
    hint.SetAnchoredPosition(_tapHintHome + move);
    return;
  }
}

Routine FtueTextDialogView::PlaceTapHintWhenDue() {
  // The screen below may still be coming in as someone starts to speak; by the time the hint appears, it is still.
  co_await WaitSeconds(MinTimeToSkip);
  _isTapHintDue = true;
  if (_isStanding) PlaceTapHint();
}

// What it keeps in sight may still be moving in when someone starts to speak, as the fighters of a new wave do; the
// speech then stands aside again. Only what it found room to keep clear of counts here, so that it never wanders
// between two places.
void FtueTextDialogView::OnLateUpdate() {
  if (!_isStanding) return;
  // A window of another shape lays the screens below out anew.
  const Vec2 screen = UiRect::Of(Owner()).LocalRect().Size;
  if (std::exchange(_screenSize, screen) != screen || !HidesNothing(SpeechArea(), KeptAreas(_keptCount))) StandClear();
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
  Leave();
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
