#pragma once

#include <boost/describe.hpp>

#include "platform/core/math.h"

namespace Zendra::Vantorra::Platform {

class Data;

/// A distance for each side. Authored as one number, as [horizontal, vertical] or as [left, top, right, bottom].
struct Edges {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;

  Vec2 Low() const { return {Left, Bottom}; }
  Vec2 High() const { return {Right, Top}; }
  Vec2 Total() const { return Low() + High(); }
  Rect Inside(const Rect& rect) const { return {rect.Min + Low(), rect.Size - Total()}; }
};
void Read(const Data& data, Edges& value);

BOOST_DEFINE_ENUM_CLASS(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight)

/// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 FractionOf(Alignment alignment);

/// The directions in which a rectangle takes the size of what it holds.
BOOST_DEFINE_ENUM_CLASS(Fit, None, Width, Height, Both)

}  // namespace Zendra::Vantorra::Platform
