#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "foundation/ui/controls/view_base.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/scroll_view.h"

namespace Zendra::Vantorra::Game {

/// Where the widgets of a recycling list stand and which item each shows, whatever the items are.
class DynamicListBase : public WidgetBase {
 public:
  /// Gives every widget its item again, after the items have changed.
  void SyncWithData(bool withResetPosition);
  void GoToElement(int index, bool useAnimation);
  void SetScrollPosition(float normalizedPosition, bool useAnimation);

 protected:
  bool WasInitialized() const { return static_cast<bool>(_scrollView); }
  /// Makes as many widgets as are in view at once, and a few more.
  void Spawn(Ref<SceneObject> original);

  virtual int ItemCount() const = 0;
  virtual bool IsNone(int index) const = 0;
  virtual void Fill(SceneObject& widget, int index) = 0;

 private:
  void OnUpdate() override;
  bool IsHorizontal() const { return _scrollOrientation == ScrollAxis::Horizontal; }
  Vec2 ElementSize() const { return {_elementWidth, _elementHeight}; }
  Vec2 SlotPosition(int index) const;
  void Assign(UiRect& widget, int index);
  void UpdateLayout();
  void MoveForward(int steps);
  void MoveBack(int steps);

  ScrollAxis _scrollOrientation = ScrollAxis::Horizontal;
  float _elementWidth = 0;
  float _elementHeight = 0;
  float _space = 0;
  int _extraSlots = 2;
  float _elementTweenTime = 0.2f;
  float _scrollAnimationDuration = 1;

  Ref<ScrollView> _scrollView;
  /// In the order of their slots.
  std::deque<Ref<UiRect>> _linkedListItems;
  Vec2 _viewSize{0};
  int _widthCapacity = 1;
  int _heightCapacity = 1;
  /// The item that the first widget shows.
  int _currentWidgetIndex = 0;
  Vec2 _lastContentPosition{0};

  BOOST_DESCRIBE_CLASS(DynamicListBase, (WidgetBase), (), (),
                       (_scrollOrientation, _elementWidth, _elementHeight, _space, _extraSlots, _elementTweenTime,
                        _scrollAnimationDuration))
};

template <class TWidget, class TData>
struct DynamicListContext {
  std::vector<TData> Data;
  /// Replaces the list's own.
  Ref<TWidget> Template = nullptr;
  /// Whether the first goes before the second.
  std::function<bool(const TData&, const TData&)> SortComparer = {};
};

/// A long list that reuses a few widgets. It sits beside a `ScrollView`; derive and register a class for each use.
template <class TWidget, class TData>
  requires std::derived_from<TWidget, WidgetBaseOf<TData>>
class UIDynamicList : public DynamicListBase {
 public:
  /// Only the first call counts.
  void SetContext(const DynamicListContext<TWidget, TData>& context) {
    if (WasInitialized()) return;
    if (context.Template) _template = context.Template;
    _sortFunction = context.SortComparer;
    _scrollListData = context.Data;
    if (_sortFunction) std::ranges::stable_sort(_scrollListData, _sortFunction);
    Spawn(&_template->Owner());
  }

  /// Ignores an item that is listed already.
  void AddElement(const TData& data) {
    if (!WasInitialized()) return;
    if (std::ranges::find(_scrollListData, data) == _scrollListData.end()) InsertSorted(data);
    SyncWithData(false);
  }

 private:
  void InsertSorted(const TData& data) {
    const auto place =
        _sortFunction ? std::ranges::lower_bound(_scrollListData, data, _sortFunction) : _scrollListData.end();
    _scrollListData.insert(place, data);
  }

  int ItemCount() const override { return static_cast<int>(_scrollListData.size()); }

  bool IsNone([[maybe_unused]] int index) const override {
    if constexpr (requires(const TData& item) { *item; }) return !_scrollListData[index];
    return false;
  }

  void Fill(SceneObject& widget, int index) override {
    widget.GetComponent<TWidget>()->SetContext(_scrollListData[index]);
  }

  Ref<TWidget> _template;
  std::vector<TData> _scrollListData;
  std::function<bool(const TData&, const TData&)> _sortFunction;

  BOOST_DESCRIBE_CLASS(UIDynamicList, (DynamicListBase), (), (), (_template))
};

}  // namespace Zendra::Vantorra::Game
