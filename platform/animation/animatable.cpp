/*
 * Converts fields of the supported types to and from `Vec4`, so that animation code can blend them
 * all alike. `Of` looks up the exact type in a table of function pairs.
 */
#include "platform/animation/animatable.h"

#include <cmath>
#include <map>

#include "platform/core/color.h"

namespace Zendra::Vantorra::Platform {
namespace {

// The pointers passed to `Get` and `Set` must really point to a `T`, as the cast from `void*`
// checks nothing.
template <class T, Vec4 (*Widen)(T), T (*Narrow)(Vec4)>
std::pair<std::type_index, Animatable> Entry() {
  return {typeid(T),
          {[](const void* field) { return Widen(*static_cast<const T*>(field)); },
           [](void* field, Vec4 value) { *static_cast<T*>(field) = Narrow(value); }}};
}

}  // namespace

const Animatable* Animatable::Of(std::type_index type) {
  // Built once and never changed, so the returned pointers stay valid. Blended values are brought
  // back to the type: 2.6 becomes the whole number 3, and a flag is set from 0.5 up.
  static const std::map<std::type_index, Animatable> all = {
      Entry<bool, +[](bool v) { return Vec4(v); }, +[](Vec4 v) { return v.x >= 0.5f; }>(),
      Entry<int, +[](int v) { return Vec4(v); }, +[](Vec4 v) { return static_cast<int>(std::lround(v.x)); }>(),
      Entry<float, +[](float v) { return Vec4(v); }, +[](Vec4 v) { return v.x; }>(),
      Entry<Vec2, +[](Vec2 v) { return Vec4(v, 0, 0); }, +[](Vec4 v) { return Vec2(v); }>(),
      Entry<Vec3, +[](Vec3 v) { return Vec4(v, 0); }, +[](Vec4 v) { return Vec3(v); }>(),
      Entry<Vec4, +[](Vec4 v) { return v; }, +[](Vec4 v) { return v; }>(),
      Entry<Color, +[](Color v) { return v.ToVec4(); }, Color::FromVec4>(),
      Entry<Rect, +[](Rect v) { return Vec4(v.Min, v.Size); }, +[](Vec4 v) { return Rect{v, {v.z, v.w}}; }>(),
  };
  const auto found = all.find(type);
  return found == all.end() ? nullptr : &found->second;
}

}  // namespace Zendra::Vantorra::Platform
