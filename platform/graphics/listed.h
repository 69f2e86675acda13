#pragma once

#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace Zendra::Vantorra::Platform {

/// A base for components of which the live ones must be found each frame without walking the scenes.
template <class T>
class Listed : public Component {
 public:
  /// In the order they were enabled.
  static std::span<T* const> All() { return Items(); }

 protected:
  void OnEnable() override { Items().push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(Items(), static_cast<T*>(this)); }

 private:
  static std::vector<T*>& Items() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace Zendra::Vantorra::Platform
