#pragma once

#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

/// Positions are screen points: pixels from the bottom left corner.
struct PointerEvent {
  Vec2 Position{0};
  /// The movement since the last event; for the wheel, its notches.
  Vec2 Delta{0};
  Vec2 PressPosition{0};
};

/// A component that hears the pointer. An event starts at the object that was hit and rises through its parents until
/// a live component answers true. What follows a press or a begun drag goes to the object that took it.
class IPointerTarget {
 public:
  virtual bool OnPointerDown(const PointerEvent&) { return false; }
  /// The press ended: by a release anywhere, or because another object began a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The pressed pointer left the object, or the press ended without a click.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// A release over the pressed object, however late, unless a drag began.
  virtual bool OnPointerClick(const PointerEvent&) { return false; }

  virtual bool OnBeginDrag(const PointerEvent&) { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

  virtual bool OnWheel(const PointerEvent&) { return false; }
  /// See `Submit`.
  virtual void OnSubmit() {}

 protected:
  ~IPointerTarget() = default;
};

/// Makes the object's button act as if it were clicked.
void Submit(SceneObject& object);

}  // namespace Zendra::Vantorra::Platform
