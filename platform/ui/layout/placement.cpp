/*
 * Reads side distances from content and turns an alignment into fractions.
 */
#include "platform/ui/layout/placement.h"

#include "platform/assets/data.h"

namespace Zendra::Vantorra::Platform {

void Read(const Data& data, Edges& value) {
  if (data.IsList() && data.Size() == 4) {
    const auto sides = data.As<Vec4>();
    value = {sides[0], sides[1], sides[2], sides[3]};
  } else {
    const auto both = data.As<Vec2>();
    value = {both.x, both.y, both.x, both.y};
  }
}

Vec2 FractionOf(Alignment alignment) {
  // The enum must stay in rows of three from the bottom: Right is 5, so (2, 1) / 2 = (1, 0.5).
  const int index = static_cast<int>(alignment);
  return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace Zendra::Vantorra::Platform
