/*
 * Blends UI elements between two looks as a scroll view moves the controller's own object across
 * the screen. On wake a tween records the font size or the rectangle of its two elements, and the
 * controller subscribes to the scroll event. An event then turns the object's screen x into a
 * fraction, and if that has changed, the elements are refreshed with it.
 */
#include "foundation/ui/legacy/scroll_tweens.h"

#include <utility>

#include "platform/assets/register_type.h"
#include "platform/ui/canvas.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TweenButton);
REGISTER_TYPE(TweenLabel);
REGISTER_TYPE(ScrollViewTweenController);

void TweenButton::OnWake() {
  // Refresh writes to `_original`, so its own look has to be recorded before the first blend.
  _originalContext = {_original->Area().SizeDelta(), _original->Area().AnchoredPosition()};
  _targetContext = {_target->Area().SizeDelta(), _target->Area().AnchoredPosition()};
}

void TweenButton::Refresh(float percentage) {
  const float weight = _animationCurve.Evaluate(percentage);
  if (_targetContext.Size != _originalContext.Size) {
    _original->Area().SetSizeDelta(Lerp(_targetContext.Size, _originalContext.Size, weight));
  }
  if (_targetContext.Position != _originalContext.Position) {
    _original->Area().SetAnchoredPosition(Lerp(_targetContext.Position, _originalContext.Position, weight));
  }
}

void TweenLabel::OnWake() {
  _originalSize = _original->FontSize();
  _targetSize = _target->FontSize();
}

void TweenLabel::Refresh(float percentage) {
  // With a target size of 20, an original of 40 and a curve value of 0.25 this sets 25.
  _original->SetFontSize(Lerp(_targetSize, _originalSize, _animationCurve.Evaluate(percentage)));
}

void ScrollViewTweenController::OnWake() {
  if (_rightPositionX <= _leftPositionX) {
    throw ArgumentException("Left position can not be equal or higher than then right position");
  }
  _scrolls = _scrollView->OnScrolled.Subscribe([this](float) { OnScrolled(); });
}

void ScrollViewTweenController::OnScrolled() {
  if (_elements.empty()) return;
  const float x = Canvas::Of(Owner())->ToScreenPoint(Owner().Position()).x;
  const float percentage = InverseLerp(_leftPositionX, _rightPositionX, x);
  // The optional starts empty and so equals no float, which lets the first event through.
  if (std::exchange(_previousPercentage, percentage) == percentage) return;
  for (const auto& element : _elements) element->Refresh(percentage);
}

}  // namespace Zendra::Vantorra::Game
