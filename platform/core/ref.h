#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "commons/errors.h"

namespace Zendra::Vantorra::Platform {

class DestroyedObjectException : public NullReferenceException {
  using NullReferenceException::NullReferenceException;
};

/// What a Ref can point to. Being destroyed and being freed differ: a running coroutine delays only the latter.
class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { MarkDestroyed(); }

  bool IsDestroyed() const { return !*_isAlive; }

 protected:
  void MarkDestroyed() { *_isAlive = false; }

 private:
  template <class>
  friend class Ref;
  friend class SceneObject;
  friend class World;

  std::shared_ptr<bool> _isAlive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowUnusableRef(const std::type_info& pointerType, bool wasSet);

/// A handle to a scene object or component. It reads false once that is destroyed, and throws when used then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _isAlive(object ? static_cast<const Object*>(object)->_isAlive : nullptr) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  /// Null when the handle is empty or the object destroyed.
  T* Get() const { return *this ? _object : nullptr; }
  explicit operator bool() const { return _isAlive && *_isAlive; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowUnusableRef(typeid(T*), _object != nullptr);
    return _object;
  }

  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  /// Destroyed objects equal each other and the empty handle.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _object = nullptr;
  std::shared_ptr<const bool> _isAlive;
};

}  // namespace Zendra::Vantorra::Platform
