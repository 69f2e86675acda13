/*
 * Turns a type's mangled name into a dotted one and can cut that to its last part.
 */
#include "commons/type_name.h"

#include <boost/core/demangle.hpp>

#include "commons/text.h"

namespace Zendra::Commons::System {

std::string GetSafeName(const std::type_info& type) {
  return ReplaceAll(ReplaceAll(boost::core::demangle(type.name()), "(anonymous namespace)::", ""), "::", ".");
}

std::string GetShortName(const std::type_info& type) {
  const std::string name = GetSafeName(type);
  // Searching backward from the first "<" ignores dots within template arguments: "A.B<C.D>" gives
  // "B<C.D>".
  const std::size_t dot = name.rfind('.', name.find('<'));
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace Zendra::Commons::System
