/*
 * Plays the engine frame by frame and turns requests about things on the screen into posted input.
 * Actions on a Sought go through Await, which reads the screen anew, scrolls if needed and steps
 * until the target is ready and still; the point it returns is then pressed. Posted input takes
 * effect in the frame that follows, so each action ends with a Step. Frames all pass through
 * RunFrame, which moves the clock and throws on unexpected errors. The last pointer position is
 * shared between presses, glides and releases.
 */
#include "tests/support/driver/driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/window.h"
#include "platform/input/input.h"
#include "platform/tasks/workers.h"
#include "platform/ui/label.h"
#include "platform/ui/widgets/scroll_view.h"
#include "tests/support/screenshots.h"

namespace Zendra::Vantorra::Platform {

namespace {

using Kind = Input::Action::Kind;

constexpr double TicksPerSecond = 1e7;
// Drag offsets are scaled from this height to the real one: an offset of 108 becomes 72 pixels in
// a window 720 high.
constexpr float ReferenceHeight = 1080;
/// Something that never stops moving is taken as it is after this many frames.
constexpr int LongestUnrest = 30;

// Goes on past the first scroll view, so nested ones each reveal the object, from the innermost
// outwards. A view whose content does not hold the object, as when it is the view's own scroll
// bar, is left alone.
void ScrollTo(const SceneObject& object) {
  const auto* item = object.FindComponent<UiRect>();
  for (auto above = object.Parent(); above && item; above = above->Parent()) {
    auto* view = above->FindComponent<ScrollView>();
    if (view && view->IsLive() && object.IsWithin(view->Content()->Owner())) view->Reveal(*item);
  }
}

}  // namespace

// The listener captures this and writes to _errors under _errorsMutex. _listening is declared
// after both, so it starts once they exist and ends before they are destroyed.
Driver::Driver(DateTime start)
    : _window(Window::Current() ? nullptr : std::make_unique<Window>(WindowOptions{.IsOffscreen = true})),
      _ticks(std::make_shared<std::atomic<std::int64_t>>(start.Ticks())),
      _listening(ListenToLog([this](const LogEntry& entry) {
        const std::lock_guard lock(_errorsMutex);
        if (entry.Level == Severity::Error) _errors.push_back(entry.Text);
      })) {
  // Captures the shared counter instead of this, so the clock function does not depend on the life
  // of the driver.
  SystemClock::Replace([ticks = _ticks] { return DateTime::FromTicks(*ticks); });
}

Driver::~Driver() {
  SystemClock::Reset();
  // Reports what was logged after the last frame. It must not go through Fail, since an exception
  // leaving a destructor ends the program.
  if (const std::string errors = TakeErrors(); !errors.empty()) ADD_FAILURE() << "Logged:\n" << errors;
}

Driver& Driver::Step(int frames) {
  for (; frames > 0; --frames) RunFrame(FrameSeconds);
  return *this;
}

// Rounds up to whole frames, so 0.05 s takes 2. The small subtraction keeps a quotient that lands
// a hair above 3 from costing a fourth frame.
Driver& Driver::Wait(double seconds) { return Step(static_cast<int>(std::ceil(seconds / FrameSeconds - 1e-6))); }

Driver& Driver::Jump(double seconds) {
  RunFrame(seconds);
  return Step();
}

// The condition is tested before the first frame, so one that already holds costs no time.
Driver& Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
  for (double waited = 0; !condition(); waited += FrameSeconds) {
    if (waited >= seconds) Fail(fmt::format("Waited {} s for {}.", seconds, what));
    Step();
  }
  return *this;
}

Driver& Driver::WaitFor(const Sought& sought, double seconds) {
  Await(sought, State::Seen, seconds);
  return *this;
}

Driver& Driver::WaitUntilGone(const Sought& sought, double seconds) {
  // Hidden and out of sight count as gone, and so does an absent object, since an empty sighting
  // is Hidden. Something merely covered does not.
  return WaitUntil([&] { return ScreenReader().Find(sought).Is < State::Covered; },
                   fmt::format("\"{}\" to go", sought.Words), seconds);
}

Driver& Driver::Tap(const Sought& sought) { return TapAt(Await(sought, State::Tappable)); }

Driver& Driver::TapOver(const Sought& sought) { return TapAt(Await(sought, State::Covered)); }

Driver& Driver::TapAt(Vec2 screenPoint) {
  PressAt(screenPoint);
  return Release();
}

Driver& Driver::Hold(const Sought& sought, double seconds) { return Press(sought).Wait(seconds).Release(); }

// Accepts a disabled widget, which Tap would wait for until it is enabled.
Driver& Driver::Press(const Sought& sought) {
  PressAt(Await(sought, State::Disabled));
  return *this;
}

Driver& Driver::Release() {
  SystemOf<Input>().Post({Kind::Release, _pointer});
  return Step();
}

Driver& Driver::Drag(const Sought& sought, Vec2 offset, double seconds) {
  Press(sought);
  return Glide(_pointer + offset * (Window::ScreenSize().y / ReferenceHeight), seconds).Release();
}

Driver& Driver::DragTo(const Sought& sought, const Sought& goal, double seconds) {
  // The goal is located before the press and not looked up again, so it has to stay in place
  // during the drag.
  const Vec2 to = Await(goal, State::Covered);
  return Press(sought).Glide(to, seconds).Release();
}

Driver& Driver::TurnWheel(const Sought& sought, float notchesUp) {
  _pointer = Await(sought, State::Seen);
  // The wheel event carries no position, so the pointer has to be moved over the target first.
  SystemOf<Input>().Post({Kind::Move, _pointer});
  SystemOf<Input>().Post({Kind::Wheel, {0, notchesUp}});
  return Step();
}

Driver& Driver::Back() {
  SystemOf<Input>().Post({Kind::Back});
  return Step();
}

Driver& Driver::Resize(glm::ivec2 size) {
  Window::Current()->Resize(size);
  return Step(2);
}

bool Driver::Sees(const Sought& sought) const { return ScreenReader().Find(sought).Is >= State::Seen; }

bool Driver::CanTap(const Sought& sought) const { return ScreenReader().Find(sought).Is >= State::Tappable; }

Ref<SceneObject> Driver::Find(const Sought& sought) const {
  auto object = ScreenReader().Find(sought).Object;
  if (!object) Fail(fmt::format("There is no \"{}\".", sought.Words));
  return object;
}

std::string Driver::TextOf(const Sought& sought) const {
  const auto label = Find(sought)->GetComponentInChildren<Label>();
  if (!label) Fail(fmt::format("\"{}\" shows no text.", sought.Words));
  return WithoutTags(label->Text());
}

Driver& Driver::Screenshot(const std::string& name) {
  SaveScreenshot(name, SystemOf<Graphics>().Screenshot());
  // Drawing the picture can log errors outside a frame. Taken here, they are not blamed on the
  // next one.
  if (const std::string errors = TakeErrors(); !errors.empty()) Fail("Logged while drawing:\n" + errors);
  return *this;
}

Driver& Driver::Screenshot(const std::string& name, glm::ivec2 size) {
  const glm::ivec2 before = Window::ScreenSize();
  return Resize(size).Screenshot(name).Resize(before);
}

Driver& Driver::ScreenshotAtEveryShape(const std::string& name) {
  return Screenshot(name, {1280, 720}).Screenshot(name + "_narrow", {960, 720}).Screenshot(name + "_wide", {1680, 720});
}

Driver& Driver::AllowErrors(std::string containing) {
  _allowedErrors.push_back(std::move(containing));
  return *this;
}

Vec2 Driver::Await(const Sought& sought, State least, double seconds) {
  std::optional<Rect> before;
  int unrest = 0;
  for (double waited = 0;; waited += FrameSeconds, Step()) {
    const auto sighting = ScreenReader().Find(sought);
    if (sighting.Is >= least) {
      // At rest means drawn in the same place at two looks in a row, so at least one frame passes
      // after the first good look. That first look counts as unrest too, and the 31st restless one
      // is accepted. Time runs out only while the state is too low, not while a ready target still
      // moves.
      if (std::exchange(before, sighting.Drawn) == sighting.Drawn || ++unrest > LongestUnrest) return sighting.Point;
    } else if (waited >= seconds) {
      const auto state = sighting.Object ? ScreenReader::NameOf(sighting.Is) : "absent";
      Fail(fmt::format("Waited {} s for \"{}\", which is {}{}.", seconds, sought.Words, state,
                       sighting.Is == State::Seen ? " but takes no pointer" : ""));
    } else if (sighting.Is == State::OutOfSight) {
      ScrollTo(*sighting.Object);
    }
  }
}

// The order matters. Workers finish before the clock moves, the engine then sees the new time, and
// errors are taken last so that those logged by OnFrameEnded handlers fail this same frame.
void Driver::RunFrame(double seconds) {
  if (_waitsForWorkers) WaitForWorkers();
  *_ticks += std::llround(seconds * TicksPerSecond);
  Engine::Current().Step(seconds);
  OnFrameEnded();
  if (const std::string errors = TakeErrors(); !errors.empty()) Fail("Logged:\n" + errors);
}

void Driver::PressAt(Vec2 point) {
  _pointer = point;
  SystemOf<Input>().Post({Kind::Press, point});
  Step();
}

Driver& Driver::Glide(Vec2 to, double seconds) {
  const Vec2 from = _pointer;
  // Cuts to whole frames but takes at least one: 0.25 s is 7.5 and becomes 7. The last step has a
  // fraction of exactly 1, so the pointer ends on the goal.
  const int frames = std::max(1, static_cast<int>(seconds / FrameSeconds));
  for (int frame = 1; frame <= frames; ++frame) {
    _pointer = Lerp(from, to, static_cast<float>(frame) / frames);
    SystemOf<Input>().Post({Kind::Move, _pointer});
    Step();
  }
  return *this;
}

// Empties the list, so an error is reported once; allowed ones are dropped in passing.
std::string Driver::TakeErrors() {
  const std::lock_guard lock(_errorsMutex);
  std::string unexpected;
  for (const std::string& error : std::exchange(_errors, {})) {
    const auto allows = [&](const std::string& text) { return error.find(text) != error.npos; };
    if (std::ranges::none_of(_allowedErrors, allows)) unexpected += error + '\n';
  }
  return unexpected;
}

void Driver::Fail(const std::string& problem) const {
  throw InvalidOperationException(fmt::format("{}\nOn the screen:\n{}", problem, Describe()));
}

}  // namespace Zendra::Vantorra::Platform
