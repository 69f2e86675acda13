#pragma once

#include <atomic>
#include <typeinfo>

namespace Zendra::Vantorra::Platform {

namespace Detail {
void* ResolveSingle(const std::type_info& type);
}

/// A service as a member of something that the container does not construct, such as a component; and the way to
/// break a cycle between two services. It is resolved at its first use, so T may be only declared in headers.
template <class T>
class Injected {
 public:
  T* operator->() const {
    if (!_service) _service = static_cast<T*>(Detail::ResolveSingle(typeid(T)));
    return _service;
  }
  T& operator*() const { return *operator->(); }

 private:
  mutable std::atomic<T*> _service = nullptr;
};

}  // namespace Zendra::Vantorra::Platform
