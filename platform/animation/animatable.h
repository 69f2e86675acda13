#pragma once

#include <typeindex>

#include "platform/core/math.h"

namespace Zendra::Vantorra::Platform {

/// Reads and writes a field of one type as four numbers. Flags, whole numbers, floats, vectors and colours have one.
struct Animatable {
  /// Null for any other type.
  static const Animatable* Of(std::type_index type);

  Vec4 (*Get)(const void* field);
  void (*Set)(void* field, Vec4 value);
};

}  // namespace Zendra::Vantorra::Platform
