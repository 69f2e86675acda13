#pragma once

#include <typeinfo>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// Settles identity, absence and type, and leaves the comparison of contents to a derived class.
template <class T>
class DefaultEqualityComparer {
 public:
  virtual ~DefaultEqualityComparer() = default;

  bool Equals(const T* x, const T* y) const {
    return x == y || (x && y && TypesEquals(typeid(*x), typeid(*y)) && IsEqual(*x, *y));
  }
  bool Equals(const T& x, const T& y) const { return Equals(&x, &y); }
  virtual int GetHashCode(const T& value) const = 0;

 protected:
  virtual bool TypesEquals(const std::type_info& x, const std::type_info& y) const { return x == y; }
  virtual bool IsEqual(const T& x, const T& y) const = 0;
};

}  // namespace Zendra::Commons::System
