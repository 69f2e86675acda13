/*
 * Places child rectangles in a row, a column or a grid, and tells how much room they would like. A
 * line settles widths before heights, since the height of an item's content may depend on its
 * width. The same helpers, `Lengths` and `Extent` for lines, `Shape` and `SizeOf` for cells, serve
 * both the preferred sizes and `Arrange`, so a change to them alters both. Y grows upward, so what
 * comes first in a column gets the highest position.
 */
#include "platform/ui/layout/layout_groups.h"

#include <numeric>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE_AS(RowLayout, "Row");
REGISTER_TYPE_AS(ColumnLayout, "Column");
REGISTER_TYPE_AS(CellLayout, "Grid");

std::vector<UiRect*> LayoutGroup::Items() const {
  std::vector<UiRect*> items;
  for (int i = 0; i < Owner().ChildCount(); ++i) {
    const SceneObject& child = Owner().Child(i);
    UiRect* rect = child.FindComponent<UiRect>();
    if (rect && child.IsActiveSelf() && !rect->IsFree()) items.push_back(rect);
  }
  return items;
}

void LineLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  InvalidateLayout();
}

/// Without `room`, the lengths that the items would like. Heights depend on `widths`.
std::vector<float> LineLayout::Lengths(const std::vector<UiRect*>& items, int axis, std::optional<float> room,
                                       const std::vector<float>& widths) const {
  std::vector<float> lengths;
  float shares = 0;
  for (const UiRect* item : items) {
    // Growing items start at nothing, so the extent taken below counts only the others and the
    // spacing.
    if (axis == _axis && item->Grow() > 0 && room) {
      shares += item->Grow();
      lengths.push_back(0);
    } else if (axis != _axis && item->IsStretched(axis) && !item->FitsContent(axis) && room) {
      lengths.push_back(*room);
    } else if (item->IsStretched(axis) || item->FitsContent(axis)) {
      // Before the push, the number of lengths is this item's index, so `widths` must follow the
      // same order as `items`.
      lengths.push_back(axis == 0 ? item->ContentWidth() : item->ContentHeight(widths[lengths.size()]));
    } else {
      lengths.push_back(item->Size()[axis]);
    }
  }
  if (shares > 0) {
    // With room for 110, a spacing of 10, a fixed 30 and two items that grow by 1 and 2, 60 is
    // left and they get 20 and 40. When the fixed ones overflow, the growing ones get nothing.
    const float left = std::max(0.0f, *room - Extent(lengths, axis));
    for (std::size_t i = 0; i < items.size(); ++i) lengths[i] += left * items[i]->Grow() / shares;
  }
  return lengths;
}

float LineLayout::Extent(const std::vector<float>& lengths, int axis) const {
  // Without this, the unsigned count less one would wrap round.
  if (lengths.empty()) return 0;
  if (axis != _axis) return std::ranges::max(lengths);
  return std::accumulate(lengths.begin(), lengths.end(), _spacing * (lengths.size() - 1));
}

float LineLayout::PreferredWidth() const { return Extent(Lengths(Items(), 0, {}, {}), 0) + _padding.Total().x; }

float LineLayout::PreferredHeight(float width) const {
  const auto items = Items();
  const auto widths = Lengths(items, 0, width - _padding.Total().x, {});
  return Extent(Lengths(items, 1, {}, widths), 1) + _padding.Total().y;
}

void LineLayout::Arrange() {
  auto items = Items();
  // Reversed before measuring, so that items and lengths share their indices.
  if (_reverse) std::ranges::reverse(items);
  const Rect inner = _padding.Inside(Area().LocalRect());
  const auto widths = Lengths(items, 0, inner.Size.x, {});
  const auto heights = Lengths(items, 1, inner.Size.y, widths);
  const Vec2 align = FractionOf(_align);
  const float extent = Extent(_axis == 0 ? widths : heights, _axis);
  const float start = inner.Min[_axis] + (inner.Size[_axis] - extent) * align[_axis];
  float passed = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Vec2 size(widths[i], heights[i]);
    Vec2 corner = inner.Min + (inner.Size - size) * align;
    // Columns run downward: heights of 20 and 30 with a spacing of 10 have an extent of 60, and
    // the items sit 40 and 0 above its lower end.
    corner[_axis] = start + (_axis == 0 ? passed : extent - passed - size.y);
    passed += size[_axis] + _spacing;
    items[i]->SetRectInParent({corner, size});
  }
}

/// Columns and rows.
glm::ivec2 CellLayout::Shape(int count, float width) const {
  if (_rows > 0) return {(count + _rows - 1) / _rows, std::min(count, _rows)};
  // One extra spacing makes up for the last cell having none after it: a width of 320 with cells
  // of 100 and a spacing of 10 gives 330 / 110, three columns. The 0.01 absorbs rounding.
  const float fitting = (width - _padding.Total().x + _spacing.x + 0.01f) / std::max(_cell.x + _spacing.x, 1.0f);
  const int columns = _columns > 0 ? _columns : std::max(1, static_cast<int>(fitting));
  return {std::min(count, columns), (count + columns - 1) / columns};
}

// Clamped because a shape without cells would come out as minus one spacing.
Vec2 CellLayout::SizeOf(glm::ivec2 shape) const { return glm::max(Vec2(shape) * (_cell + _spacing) - _spacing, 0.0f); }

float CellLayout::PreferredWidth() const {
  return SizeOf(Shape(static_cast<int>(Items().size()), Area().Width())).x + _padding.Total().x;
}

float CellLayout::PreferredHeight(float width) const {
  return SizeOf(Shape(static_cast<int>(Items().size()), width)).y + _padding.Total().y;
}

void CellLayout::Arrange() {
  const auto items = Items();
  const int count = static_cast<int>(items.size());
  const glm::ivec2 shape = Shape(count, Area().Width());
  const Rect inner = _padding.Inside(Area().LocalRect());
  const Vec2 size = SizeOf(shape);
  // The lower left corner of the top left cell, from which later rows go down.
  const Vec2 first = inner.Min + (inner.Size - size) * FractionOf(_align) + Vec2(0, size.y - _cell.y);
  for (int i = 0; i < count; ++i) {
    const bool downColumns = _rows > 0 && !_fillsRows;
    // With three rows filled column by column, item 5 lands in column 1, two rows down.
    const Vec2 cell = downColumns ? Vec2(i / _rows, -(i % _rows)) : Vec2(i % shape.x, -(i / shape.x));
    items[i]->SetRectInParent({first + cell * (_cell + _spacing), _cell});
  }
}

}  // namespace Zendra::Vantorra::Platform
