/*
 * Shows a long list with a fixed set of widgets. Spawn makes them and must run first, since the
 * other steps use the scroll view it finds. On each update, OnUpdate compares the content's
 * position with the last one and moves widgets that have left the view to the other end of the
 * deque, where Assign places and fills them. The deque stays in item order: the widget at place k
 * shows item _currentWidgetIndex + k.
 */
#include "foundation/ui/controls/dynamic_list.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "platform/tween/pose_tweens.h"
#include "platform/tween/tween.h"

namespace Zendra::Vantorra::Game {
namespace {

constexpr Vec2 TopLeft{0, 1};

}  // namespace

void DynamicListBase::Spawn(Ref<SceneObject> original) {
  _scrollView = Owner().GetComponent<ScrollView>();
  _scrollView->SetAxis(_scrollOrientation);
  _viewSize = _scrollView->Area().Size();
  const auto content = _scrollView->Content();
  content->SetAnchors(TopLeft, TopLeft);
  content->SetPivot(TopLeft);
  content->SetAnchoredPosition(Vec2(0));
  content->SetSize(_viewSize);
  if (_elementWidth <= 0) _elementWidth = _viewSize.x;
  if (_elementHeight <= 0) _elementHeight = _viewSize.y;
  // At least 1, because SlotPosition and UpdateLayout divide by these. An element as wide as a
  // view of 500 with a space of 10 gives 500 / 510, which truncates to 0.
  _widthCapacity = std::max(static_cast<int>(_viewSize.x / (_elementWidth + _space)), 1);
  _heightCapacity = std::max(static_cast<int>(_viewSize.y / (_elementHeight + _space)), 1);

  for (int slot = 0; slot < _extraSlots + _widthCapacity * _heightCapacity; ++slot) {
    const auto object = Instantiate(original, &content->Owner());
    object->SetName(fmt::format("{}_{}", original->Name(), slot));
    auto& widget = UiRect::Of(*object);
    widget.SetAnchors(TopLeft, TopLeft);
    widget.SetPivot(Vec2(0.5f));
    widget.SetSize(ElementSize());
    Assign(widget, slot);
    _linkedListItems.emplace_back(&widget);
    if (_elementTweenTime > 0) {
      object->SetLocalScale(Vec3(0));
      TweenScale(object, Vec3(1), _elementTweenTime)
          .With(Ease::InBounce)
          .After(_elementTweenTime * static_cast<float>(slot) * 0.5f + 0.2f);
    }
  }
  UpdateLayout();
}

void DynamicListBase::SyncWithData(bool withResetPosition) {
  if (withResetPosition) {
    _scrollView->StopMoving();
    // The last position is reset too, or OnUpdate would take the jump for a scroll and recycle
    // widgets.
    _scrollView->Content()->SetAnchoredPosition(_lastContentPosition = Vec2(0));
    _currentWidgetIndex = 0;
  }
  for (int index = _currentWidgetIndex; const auto& widget : _linkedListItems) Assign(*widget, index++);
  UpdateLayout();
}

void DynamicListBase::GoToElement(int index, bool useAnimation) {
  if (index < 0 || index >= ItemCount()) throw ArgumentOutOfRangeException("index");
  // Comes after the range check because it may read the item at this index. An empty item is no
  // target.
  if (IsNone(index)) return;
  const Vec2 slot = SlotPosition(index);
  const Vec2 corner = index == 0 ? Vec2(0) : Vec2(slot.x + _elementWidth / 2, slot.y - _elementHeight / 2);
  const Vec2 share = corner / _scrollView->Area().Size();
  SetScrollPosition(std::abs(IsHorizontal() ? share.x : share.y + 1), useAnimation);
  if (!useAnimation) {
    const int half = static_cast<int>(std::ssize(_linkedListItems)) / 2;
    const int distance = _currentWidgetIndex - index;
    // Brings the item near the middle of the widgets: from index 0 with 10 widgets, item 20 takes
    // 20 - 5 = 15 steps, so they show 15 to 24. The moves stop early at either end of the list.
    distance < 0 ? MoveForward(-distance - half) : MoveBack(distance + half);
  }
  _lastContentPosition = _scrollView->Content()->AnchoredPosition();
}

void DynamicListBase::SetScrollPosition(float normalizedPosition, bool useAnimation) {
  // A scroll animation still running would pull the view away from the new position.
  KillTweens(_scrollView);
  if (!useAnimation) return _scrollView->SetNormalizedPosition(normalizedPosition);
  TweenProperty(_scrollView, &ScrollView::NormalizedPosition, &ScrollView::SetNormalizedPosition, normalizedPosition,
                _scrollAnimationDuration);
}

void DynamicListBase::OnUpdate() {
  if (!WasInitialized()) return;
  const Vec2 position = _scrollView->Content()->AnchoredPosition();
  // Measured along the list from the view's leading edge, whichever way it runs.
  const auto along = [&](Vec2 point) { return IsHorizontal() ? point.x : -point.y; };
  // Negative when the content moves towards later items, in both orientations.
  const float moved = along(position - _lastContentPosition);
  const float margin = IsHorizontal() ? _elementWidth : _elementHeight;
  const float length = IsHorizontal() ? _viewSize.x : _viewSize.y;
  const auto isPassed = [&](const Ref<UiRect>& widget) {
    // The widget's centre. With elements of 100 in a view of 500, a widget is recycled below -100
    // or above 600, when it is wholly out of view.
    const float place = along(widget->AnchoredPosition() + position);
    return moved < 0 ? place < -margin : place > length + margin;
  };
  // A jump of more than all the widgets takes several rounds.
  for (int before = -1; moved != 0 && before != _currentWidgetIndex;) {
    // A round that leaves the index unchanged ends the loop: no widget has passed, or the end of
    // the list is reached.
    before = _currentWidgetIndex;
    const auto steps = static_cast<int>(std::ranges::count_if(_linkedListItems, isPassed));
    moved < 0 ? MoveForward(steps) : MoveBack(steps);
  }
  _lastContentPosition = position;
}

// Gives the widget's centre, with y running down from the content's top left corner. A vertical
// list with 3 across, elements of 100 and a space of 10 puts item 4 in column 1, row 1, at (160,
// -160).
Vec2 DynamicListBase::SlotPosition(int index) const {
  const int column = IsHorizontal() ? index / _heightCapacity : index % _widthCapacity;
  const int row = IsHorizontal() ? index % _heightCapacity : index / _widthCapacity;
  return (ElementSize() * 0.5f + Vec2(column, row) * (ElementSize() + _space)) * Vec2(1, -1);
}

void DynamicListBase::Assign(UiRect& widget, int index) {
  widget.SetAnchoredPosition(SlotPosition(index));
  // Widgets beyond the last item are hidden but keep their place in the deque. They must not be
  // filled, as there is no item to read.
  widget.Owner().SetActive(index < ItemCount());
  if (index < ItemCount()) Fill(widget.Owner(), index);
}

void DynamicListBase::UpdateLayout() {
  const int across = IsHorizontal() ? _heightCapacity : _widthCapacity;
  // Rounds up, so a part-filled line gets its full room: 7 items with 3 across make 3 lines.
  const int lines = (ItemCount() + across - 1) / across;
  const Vec2 size = (ElementSize() + _space) * static_cast<float>(lines);
  IsHorizontal() ? _scrollView->Content()->SetWidth(size.x) : _scrollView->Content()->SetHeight(size.y);
}

void DynamicListBase::MoveForward(int steps) {
  const auto count = static_cast<int>(std::ssize(_linkedListItems));
  for (; steps > 0 && _currentWidgetIndex + count < ItemCount(); --steps) {
    const auto widget = _linkedListItems.front();
    _linkedListItems.pop_front();
    _linkedListItems.push_back(widget);
    widget->Owner().SetAsLastSibling();
    // Takes the item after the last one shown: 10 widgets from index 4 show 4 to 13, so this one
    // gets 14 and the index becomes 5.
    Assign(*widget, _currentWidgetIndex++ + count);
  }
}

void DynamicListBase::MoveBack(int steps) {
  for (; steps > 0 && _currentWidgetIndex > 0; --steps) {
    const auto widget = _linkedListItems.back();
    _linkedListItems.pop_back();
    _linkedListItems.push_front(widget);
    widget->Owner().SetAsFirstSibling();
    Assign(*widget, --_currentWidgetIndex);
  }
}

}  // namespace Zendra::Vantorra::Game
