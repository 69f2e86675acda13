#pragma once

#include <deque>
#include <memory>
#include <string>

#include "commons/event.h"
#include "platform/core/engine.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {

class PointerRouter;

/// The pointer (a mouse, or the first finger) and the back key. It reads the window's events at the start of each
/// frame, and hands the pointer to the canvases, topmost first, and then to the main camera's colliders.
class Input final : public System {
 public:
  Input();
  ~Input() override;

  /// A screen point.
  Vec2 PointerPosition() const { return _position; }
  bool IsPointerDown() const { return _isDown; }
  bool IsPointerOverUi() const { return static_cast<bool>(HitUi(_position)); }
  // True for one frame.
  bool WasPointerPressed() const { return _wasPressed; }
  bool WasPointerReleased() const { return _wasReleased; }
  bool WasBackPressed() const { return _wasBackPressed; }
  bool WasBackspacePressed() const { return _wasBackspacePressed; }

  /// The topmost object of any canvas that catches the pointer there.
  static Ref<SceneObject> HitUi(Vec2 screenPoint);
  /// That, or else the object of the nearest collider.
  static Ref<SceneObject> Hit(Vec2 screenPoint);

  /// What the player did. The window posts these, and so may a test; they take effect in the next frame.
  struct Action {
    /// `Cancel` ends a press without a click.
    enum class Kind { Move, Press, Release, Cancel, Wheel, Back, Backspace };

    Kind What;
    /// A screen point; for the wheel, its notches.
    Vec2 Value{0};
  };
  void Post(Action action) { _actions.push_back(action); }

  /// The player used a button or a toggle; gives the name of its sound, "Tap" unless it was authored.
  Event<const std::string&> OnWidgetSound;

  void Run(Phase phase) override;

 private:
  void PollWindow();
  void Perform(const Action& action);

  std::unique_ptr<PointerRouter> _router;
  std::deque<Action> _actions;
  Vec2 _position{-1};
  bool _isMinimized = false;
  bool _isDown = false;
  bool _wasPressed = false;
  bool _wasReleased = false;
  bool _wasBackPressed = false;
  bool _wasBackspacePressed = false;
};

}  // namespace Zendra::Vantorra::Platform
