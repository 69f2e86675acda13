#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "commons/date_time.h"
#include "commons/event.h"
#include "tests/support/driver/screen_reader.h"

namespace Zendra::Vantorra::Platform {

class Window;

/// Plays the running engine as a person would, on a clock that stands still between frames and while a worker is
/// busy. Actions wait for their target, scroll to it and go through real hit testing. One that cannot be done throws,
/// listing what is on the screen; so does any frame that logs an unexpected error.
class Driver {
 public:
  static constexpr double FrameSeconds = 1.0 / 30;
  static constexpr double Patience = 30;

  /// Opens an offscreen window if there is none. The system clock follows the frames, from `start` on.
  explicit Driver(DateTime start = SystemClock::UtcNow());
  Driver(const Driver&) = delete;
  ~Driver();

  Driver& Step(int frames = 1);
  void RunFrame(double seconds);
  Driver& Wait(double seconds);
  /// One very long frame, as after a pause.
  Driver& Jump(double seconds);
  Driver& WaitUntil(const std::function<bool()>& condition, const std::string& what = "the condition",
                    double seconds = Patience);
  /// Until it is seen, uncovered, and has come to rest.
  Driver& WaitFor(const Sought& sought, double seconds = Patience);
  Driver& WaitUntilGone(const Sought& sought, double seconds = Patience);

  Driver& Tap(const Sought& sought);
  /// Taps where it is, even if it is disabled or covered.
  Driver& TapOver(const Sought& sought);
  Driver& TapAt(Vec2 screenPoint);
  /// The second half of a double click.
  Driver& TapAgain() { return TapAt(_pointer); }
  Driver& Hold(const Sought& sought, double seconds = 0.8);
  /// The two halves of a hold, for looking at the screen in between.
  Driver& Press(const Sought& sought);
  Driver& Release();
  /// The offset is in units of a screen 1080 high; y points up.
  Driver& Drag(const Sought& sought, Vec2 offset, double seconds = 0.3);
  Driver& DragTo(const Sought& sought, const Sought& goal, double seconds = 0.3);
  Driver& TurnWheel(const Sought& sought, float notchesUp);
  Driver& Back();
  Driver& Resize(glm::ivec2 size);

  // These look at the screen as it is now.
  bool Sees(const Sought& sought) const;
  bool CanTap(const Sought& sought) const;
  /// Also when it is covered or scrolled away. Throws when no active object matches.
  Ref<SceneObject> Find(const Sought& sought) const;
  /// Of the first label on or below it, without tags.
  std::string TextOf(const Sought& sought) const;
  std::string Describe() const { return ScreenReader().Describe(); }

  /// Writes "build/screenshots/<name>.png".
  Driver& Screenshot(const std::string& name);
  /// At that window size, for this picture only.
  Driver& Screenshot(const std::string& name, glm::ivec2 size);
  /// At 16:9, and as "<name>_narrow" at 4:3 and "<name>_wide" at 21:9.
  Driver& ScreenshotAtEveryShape(const std::string& name);

  /// From now on, errors that contain the text fail nothing.
  Driver& AllowErrors(std::string containing);
  /// With false the frames go on while workers are busy, as a player's do, and a run is no longer repeatable.
  void SetWaitsForWorkers(bool waits) { _waitsForWorkers = waits; }

  Event<> OnFrameEnded;

 private:
  using State = ScreenReader::State;

  Vec2 Await(const Sought& sought, State least, double seconds = Patience);
  void PressAt(Vec2 point);
  Driver& Glide(Vec2 to, double seconds);
  std::string TakeErrors();
  [[noreturn]] void Fail(const std::string& problem) const;

  std::unique_ptr<Window> _window;
  std::shared_ptr<std::atomic<std::int64_t>> _ticks;
  Vec2 _pointer{0};
  bool _waitsForWorkers = true;
  std::vector<std::string> _allowedErrors;
  std::mutex _errorsMutex;
  std::vector<std::string> _errors;
  Subscription _listening;
};

}  // namespace Zendra::Vantorra::Platform
