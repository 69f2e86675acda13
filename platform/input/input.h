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
    /// When it happened, in seconds by its source's clock. One posted without is stamped with the frame's time.
    double At = -1;
  };
  void Post(Action action);

  /// How long the present press has lasted, or the last one lasted, by the times of its own events. On a loaded
  /// machine frames grow long, and a short tap may span one: timed by frames, it would pass for a hold.
  double PressSeconds() const { return _pressSeconds; }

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
  double _pressedAt = 0;
  double _pressSeconds = 0;
};

}  // namespace Zendra::Vantorra::Platform
