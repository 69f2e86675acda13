/*
 * Runs a ring of panels with a row of dots. Pointer events are turned into drags in canvas units,
 * which move the holder and not the panels; a drop then animates the holder to a neighbour or
 * back. When the slide ends, SetCurrentPanels makes the new panel current and returns the holder
 * to zero, which looks the same on screen. While a slide runs, _waitingForAnimation makes CanSlide
 * refuse drags and further slides.
 */
#include "screens/events/carousel_panel_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/assets/register_type.h"
#include "platform/input/input.h"
#include "platform/tween/pose_tweens.h"
#include "platform/tween/tween.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(CarouselIndicatorView);
REGISTER_TYPE(CarouselPanelView);

bool DragNDropInputPresenter::OnBeginDrag(const PointerEvent& event) {
  OnBeginDrag(event.Position);
  return true;
}

void DragNDropInputPresenter::OnDrag(const PointerEvent& event) {
  // Dividing by the scale keeps the panel under the pointer: 30 pixels at scale 1.5 are 20 canvas
  // units.
  OnDrag(event.Position, event.Delta * InputDeltaMultiplier / Canvas::Of(Owner())->Scale());
}

bool DragNDropInputPresenter::OnPointerClick(const PointerEvent&) {
  OnPointerClick();
  return true;
}

void CarouselIndicatorView::ShowIndicator(bool show) {
  // Stores the new value and compares the old one, so a repeated call does not restart a running
  // tween.
  if (std::exchange(_isShowing, show) == show) return;
  KillTweens(_indicator);
  TweenScale(_indicator, Vec3(show ? 1 : 0), AnimationTime);
}

void CarouselIndicatorView::ShowGraphics(bool show) {
  _indicator->SetActive(show);
  _background->SetActive(show);
}

void CarouselPanelView::CreateNewPanel(Ref<IslandPanelItemView> panelTemplate, const IslandModel& model) {
  const auto panel = Instantiate(panelTemplate, &_panelsHolder->Owner());
  panel->Setup(model, false);
  _panels.push_back(panel);
  // Panels and dots have to match in number before OnPanelsChanged, which lights the dot at the
  // panel's index.
  CreateIndicator();
  OnPanelsChanged();
}

void CarouselPanelView::RemovePanel(const std::string& identifier) {
  const auto panel = std::ranges::find_if(_panels, [&](const auto& each) { return each->Identifier() == identifier; });
  if (panel == _panels.end()) return;
  // Keeps the same panel in view: with C current in A, B, C, D, removing A takes the index from 2
  // to 1. It has to come before erase, which invalidates the iterator.
  if (panel - _panels.begin() < _carouselIndex) --_carouselIndex;
  (*panel)->Owner().Destroy();
  _panels.erase(panel);
  // Whichever dot goes does not matter, as OnPanelsChanged sets the rest again by position.
  RemoveIndicator();
  OnPanelsChanged();
}

void CarouselPanelView::OnPanelsChanged() {
  // A slide would end on an index that may be gone.
  KillTweens(&_panelsHolder->Owner());
  // Removing the last of three panels while it is current takes index 2 to 1. With no panels the
  // inner value is -1, and max makes it 0. The call also lowers _waitingForAnimation, which a
  // cancelled slide had raised.
  SetCurrentPanels(std::max(std::min<int>(_carouselIndex, std::ssize(_panels) - 1), 0));
  SetIndicator(_carouselIndex);
}

void CarouselPanelView::SetCurrentPanels(int index) {
  _lastInteractionTimer = SystemClock::UtcNow();
  _waitingForAnimation = false;
  _carouselIndex = index;
  // The neighbour indexes are taken modulo the panel count, so an empty ring must stop here.
  if (_panels.empty()) return;

  for (int i = 0; i < std::ssize(_panels); ++i) {
    // Of five panels at index 0, panels 4, 0 and 1 are active.
    _panels[i]->Owner().SetActive(i == index || i == GetNextIndex() || i == GetPreviousIndex());
  }
  _panelsHolder->SetAnchoredPosition(Vec2(0));
  GetNextPanel().SetAnchoredPosition(NextPanelPosition());
  GetPreviousPanel().SetAnchoredPosition(PreviousPanelPosition());
  // The order matters in small rings. A single panel is its own neighbour, and this last line
  // brings it back to the centre; of two, the other panel ends up on the left.
  _panels.at(index)->GetUiRect().SetAnchoredPosition(Vec2(0));
}

// The dot changes at the start of the slide, _carouselIndex at its end.
void CarouselPanelView::AnimatePanel(Vec2 target, int indexToGo) {
  _waitingForAnimation = true;
  SetIndicator(indexToGo);
  TweenAnchoredPosition(_panelsHolder, target, CAROUSEL_ANIMATION_TIME).Then([this, indexToGo] {
    SetCurrentPanels(indexToGo);
  });
}

void CarouselPanelView::ForceGoToNextPanel() {
  if (!CanSlide()) return;
  // Of two panels, the other one rests on the left and has to be moved to the right before the
  // holder slides left.
  GetNextPanel().SetAnchoredPosition(NextPanelPosition());
  AnimatePanel(-NextPanelPosition(), GetNextIndex());
}

void CarouselPanelView::OnBeginDrag(Vec2) {
  // Same index, but it puts the holder and the neighbours in place and restarts the interaction
  // time.
  if (CanSlide()) SetCurrentPanels(_carouselIndex);
}

void CarouselPanelView::OnDrag(Vec2, Vec2 delta) {
  if (!CanSlide()) return;
  _lastInteractionTimer = SystemClock::UtcNow();
  const float x =
      std::clamp(_panelsHolder->AnchoredPosition().x + delta.x, -GetNextPanel().Width(), GetPreviousPanel().Width());
  _panelsHolder->SetAnchoredPosition({x, 0});
  // Of two panels, the other one has to be on whichever side is bared.
  if (x < 0) GetNextPanel().SetAnchoredPosition(NextPanelPosition());
  if (x > 0) GetPreviousPanel().SetAnchoredPosition(PreviousPanelPosition());
}

void CarouselPanelView::OnDrop(Vec2) {
  if (!CanSlide()) return;
  const float x = _panelsHolder->AnchoredPosition().x;
  // With the threshold at 80, a holder at 100 goes to the previous panel, at -100 to the next, and
  // at 50 or exactly 80 it slides back.
  if (x > _pixelAmountToConsiderSwipe) {
    AnimatePanel(-PreviousPanelPosition(), GetPreviousIndex());
  } else if (x < -_pixelAmountToConsiderSwipe) {
    AnimatePanel(-NextPanelPosition(), GetNextIndex());
  } else {
    AnimatePanel(Vec2(0), _carouselIndex);
  }
}

void CarouselPanelView::OnPointerClick() {
  // A holder more than one unit off centre means a drag or a slide, so the click is not taken as a
  // tap.
  if (std::abs(_panelsHolder->AnchoredPosition().x) > 1) return;
  SystemOf<Input>().OnWidgetSound("Tap");
  _panels.empty() ? OnEmptyClickEvent() : OnPanelClickEvent(_panels.at(_carouselIndex)->Identifier());
}

void CarouselPanelView::CreateIndicator() {
  _indicators.push_back(Instantiate(_indexIndicatorTemplate, _indexIndicatorTemplate->Owner().Parent()));
  _indicators.back()->Owner().SetActive(true);
}

void CarouselPanelView::RemoveIndicator() {
  if (_indicators.empty()) return;
  _indicators.front()->Owner().Destroy();
  _indicators.erase(_indicators.begin());
}

void CarouselPanelView::SetIndicator(int index) {
  for (int i = 0; i < std::ssize(_indicators); ++i) {
    // A lone panel shows no dot.
    _indicators[i]->ShowGraphics(_indicators.size() > 1);
    _indicators[i]->ShowIndicator(i == index);
  }
}

}  // namespace Zendra::Vantorra::Game::Screens
