#pragma once

#include <optional>
#include <vector>

#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Platform {

/// Arranges the rectangles of an object's active children.
class LayoutGroup : public UiComponent {
 public:
  const Edges& Padding() const { return _padding; }
  virtual float PreferredWidth() const = 0;
  virtual float PreferredHeight(float width) const = 0;
  float PreferredHeight() const { return PreferredHeight(Area().Width()); }
  virtual void Arrange() = 0;

  void OnFieldsAnimated() override { InvalidateLayout(); }

 protected:
  explicit LayoutGroup(Alignment align) : _align(align) {}
  void OnEnable() override { InvalidateLayout(); }
  std::vector<UiRect*> Items() const;

  Edges _padding;
  Alignment _align;

  BOOST_DESCRIBE_CLASS(LayoutGroup, (UiComponent), (), (_padding, _align), ())
};

/// Puts children in a line. One keeps its own size, unless it fits its content or grows. One with stretched anchors
/// (as without a "Rect") fills the line's breadth, and is as long as its content.
class LineLayout : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);

  using LayoutGroup::PreferredHeight;
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;

 protected:
  LineLayout(int axis, Alignment align) : LayoutGroup(align), _axis(axis) {}

 private:
  std::vector<float> Lengths(const std::vector<UiRect*>& items, int axis, std::optional<float> room,
                             const std::vector<float>& widths) const;
  float Extent(const std::vector<float>& lengths, int axis) const;

  int _axis;
  float _spacing = 16;
  bool _reverse = false;

  BOOST_DESCRIBE_CLASS(LineLayout, (LayoutGroup), (), (), (_spacing, _reverse))
};

/// From left to right; "Row" in content.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0, Alignment::Center) {}

  BOOST_DESCRIBE_CLASS(RowLayout, (LineLayout), (), (), ())
};

/// From top to bottom; "Column" in content.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1, Alignment::Top) {}

  BOOST_DESCRIBE_CLASS(ColumnLayout, (LineLayout), (), (), ())
};

/// Equal cells; "Grid" in content. With `Rows` it fills column by column, or row by row with `FillsRows`, in as many
/// columns as that number of rows needs. Without, it fills row by row, in `Columns` columns or as many as fit.
class CellLayout final : public LayoutGroup {
 public:
  CellLayout() : LayoutGroup(Alignment::Top) {}

  Vec2 CellSize() const { return _cell; }
  Vec2 Spacing() const { return _spacing; }
  /// 0 when the number is not fixed.
  int Rows() const { return _rows; }
  int Columns() const { return _columns; }

  using LayoutGroup::PreferredHeight;
  float PreferredWidth() const override;
  float PreferredHeight(float width) const override;
  void Arrange() override;

 private:
  glm::ivec2 Shape(int count, float width) const;
  Vec2 SizeOf(glm::ivec2 shape) const;

  Vec2 _cell{100};
  Vec2 _spacing{16};
  int _rows = 0;
  int _columns = 0;
  bool _fillsRows = false;

  BOOST_DESCRIBE_CLASS(CellLayout, (LayoutGroup), (), (), (_cell, _spacing, _rows, _columns, _fillsRows))
};

}  // namespace Zendra::Vantorra::Platform
