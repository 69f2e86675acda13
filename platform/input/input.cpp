/*
 * Gathers SDL's events into a queue of timed actions and plays them once a frame to the pointer
 * router. Actions posted by other code join the same queue and take the same path. Playing stops
 * after a release or a back key, and what is left waits for the next frame. The flags for what was
 * pressed or released therefore hold for one frame, while the position and the held state last.
 */
#include "platform/input/input.h"

#include <SDL.h>

#include "platform/graphics/cameras/capsule_collider.h"
#include "platform/graphics/window.h"
#include "platform/input/pointer_router.h"
#include "platform/ui/canvas.h"

namespace Zendra::Vantorra::Platform {

using enum Input::Action::Kind;

Input::Input() : _router(std::make_unique<PointerRouter>()) {
  // The first finger acts as the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  // A click that brings the window to the front also counts as a click in it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

// Defined where PointerRouter is a complete type, which the unique_ptr needs to delete it.
Input::~Input() = default;

Ref<SceneObject> Input::HitUi(Vec2 screenPoint) {
  for (const Canvas* canvas : Canvas::TopToBottom()) {
    if (auto hit = canvas->HitTest(screenPoint)) return hit;
  }
  return nullptr;
}

Ref<SceneObject> Input::Hit(Vec2 screenPoint) {
  if (auto hit = HitUi(screenPoint)) return hit;
  const auto collider = PointerRouter::ColliderAt(screenPoint);
  return collider ? &collider->Owner() : nullptr;
}

void Input::Post(Action action) {
  // A negative time stands for now.
  if (action.At < 0) action.At = Time().Real;
  _actions.push_back(action);
}

void Input::Run(Phase phase) {
  if (phase != Phase::Input) return;
  PollWindow();
  _wasPressed = _wasReleased = _wasBackPressed = _wasBackspacePressed = false;
  // Taken before the actions run, so that a press begun in this frame is not yet a hold.
  const bool wasDown = _isDown;
  // A frame takes one click or one back key at most, so that the next meets the screen that this one leads to.
  while (!_actions.empty() && !_wasReleased && !_wasBackPressed) {
    const Action action = _actions.front();
    _actions.pop_front();
    Perform(action);
  }
  // Only after the release that this frame brought: a long frame must not turn a short tap into a hold.
  if (wasDown && _isDown && !_wasPressed) _router->Hold();
}

void Input::PollWindow() {
  Window* window = Window::Current();
  if (!window || !SDL_WasInit(SDL_INIT_EVENTS)) return;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    const double at = event.common.timestamp / 1000.0;
    switch (event.type) {
      case SDL_QUIT: Engine::Current().Quit(); break;
      case SDL_MOUSEMOTION:
        // Of moves in a row only the last is kept; one before a press stays, since the press then
        // lies between them.
        if (!_actions.empty() && _actions.back().What == Move) _actions.pop_back();
        Post({Move, window->ToScreenPoint(Vec2(event.motion.x, event.motion.y)), at});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        Post({event.button.state == SDL_PRESSED ? Press : Release,
              window->ToScreenPoint(Vec2(event.button.x, event.button.y)), at});
        break;
      case SDL_MOUSEWHEEL: Post({Wheel, {event.wheel.preciseX, event.wheel.preciseY}}); break;
      case SDL_KEYDOWN:
        // A key held down counts once.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) Post({Back});
        if (event.key.keysym.sym == SDLK_BACKSPACE) Post({Backspace});
        break;
      case SDL_WINDOWEVENT:
        // The button may come up where the window no longer hears of it, so the press ends here,
        // without counting as a release.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Post({Cancel, Vec2(0), at});
        break;
      default: break;
    }
  }
  window->Refresh();
  // Pauses or resumes only when the state changes, not in every frame.
  if (const bool isMinimized = window->IsMinimized(); std::exchange(_isMinimized, isMinimized) != isMinimized) {
    Engine::Current().SetPaused(isMinimized);
  }
}

void Input::Perform(const Action& action) {
  if (action.What == Press) {
    _pressedAt = action.At;
    _pressSeconds = 0;
  } else if (_isDown && action.What != Wheel && action.What != Back && action.What != Backspace) {
    // A press at 2.0 s and a release at 2.3 s give 0.3; a time before the press gives 0.
    _pressSeconds = std::max(action.At - _pressedAt, 0.0);
  }
  if (action.What == Move || action.What == Press || action.What == Release) {
    _position = action.Value;
    // The router learns the new position before a release, which thus ends where the pointer is.
    if (_isDown) _router->Move(_position);
  }
  switch (action.What) {
    case Move: break;
    case Press:
      // A second press without a release between them first ends the earlier one as cancelled.
      if (std::exchange(_isDown, true)) _router->Release(false);
      _wasPressed = true;
      _router->Press(_position);
      break;
    case Release:
    case Cancel:
      // Without a press before it, a release or cancel leaves the flag false and does not reach
      // the router.
      _wasReleased = std::exchange(_isDown, false);
      if (_wasReleased) _router->Release(action.What == Release);
      break;
    case Wheel: PointerRouter::TurnWheel(_position, action.Value); break;
    case Back: _wasBackPressed = true; break;
    case Backspace: _wasBackspacePressed = true; break;
  }
}

}  // namespace Zendra::Vantorra::Platform
