#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/tasks/task.h"
#include "platform/tween/easing.h"

namespace Zendra::Vantorra::Platform {

namespace Detail {
struct TweenState;
}

enum class Repetition { Restart, BackAndForth };

/// A handle to a change over game time, which runs whether or not the handle is kept and ends with its target.
/// It starts in the next tween phase, so settings can be chained on. The default handle does nothing.
///
///     TweenScale(star, Vec3(1), 0.3f).With(Ease::OutBack).After(0.1f).Then([this] { Sparkle(); });
class Tween {
 public:
  /// Receives the eased progress, which may overshoot 0..1.
  using Apply = std::function<void(float)>;
  static constexpr int Forever = -1;

  Tween() = default;
  /// `begin` runs after the delay, and reads the values to start from.
  Tween(Ref<Object> target, float seconds, std::function<Apply()> begin);

  /// The default is Ease::OutQuad.
  Tween With(Easing easing) const;
  Tween After(float delaySeconds) const;
  /// `times` counts every run, out or back.
  Tween Repeat(int times, Repetition repetition = Repetition::Restart) const;
  /// Runs after the delay, before the start values are read.
  Tween WhenStarted(std::function<void()> callback) const;
  Tween Then(std::function<void()> callback) const;
  /// From now on only Seek moves it, and it stays alive at its end.
  Tween Pause() const;

  void Seek(float seconds) const;
  /// Stops where it is, without callbacks.
  void Kill() const;
  /// Jumps to the end and runs the callbacks now. An endless tween is killed.
  void Complete() const;

  bool IsRunning() const;
  bool IsComplete() const;
  /// Ends when the tween does, be it completed or killed.
  Task<> Ended() const;

 protected:
  std::shared_ptr<Detail::TweenState> _state;

  friend class TweenSequence;
};

/// Tweens that run one after another. They are steered through the sequence from then on.
class TweenSequence : public Tween {
 public:
  explicit TweenSequence(Ref<Object> target);

  TweenSequence Append(const Tween& tween) const;
  /// Starts together with the one appended last.
  TweenSequence Join(const Tween& tween) const;
  TweenSequence AppendPause(float seconds) const;
};

/// A scene object is the target of the tweens of its pose and rectangle; a component is the target of the rest.
void KillTweens(const Ref<Object>& target);
void CompleteTweens(const Ref<Object>& target);

/// Calls back after a delay, unless the target is gone or its tweens were killed.
Tween CallAfter(Ref<Object> target, float seconds, std::function<void()> callback);

template <class T>
Tween TweenValue(Ref<Object> target, T from, T to, float seconds, std::function<void(std::type_identity_t<T>)> apply) {
  return Tween(std::move(target), seconds,
               [=] { return [=](float t) { apply(t == 1 ? to : LerpUnclamped(from, to, t)); }; });
}

/// Any property of a component or object: TweenProperty(slider, &Slider::Value, &Slider::SetValue, 10.0f, 0.5f).
template <class Owner, class Getter, class Setter, class T>
Tween TweenProperty(Ref<Owner> owner, Getter get, Setter set, T to, float seconds) {
  return Tween(owner, seconds, [=] {
    const T from = std::invoke(get, *owner);
    return [=](float t) { std::invoke(set, *owner, t == 1 ? to : LerpUnclamped(from, to, t)); };
  });
}

enum class Axis { X, Y, Z };

/// One axis of a vector property, leaving the others free.
template <class Owner, class Getter, class Setter>
Tween TweenAxis(Ref<Owner> owner, Getter get, Setter set, Axis axis, float to, float seconds) {
  const int index = static_cast<int>(axis);
  const auto getAxis = [=](Owner& object) { return std::invoke(get, object)[index]; };
  const auto setAxis = [=](Owner& object, float value) {
    auto vector = std::invoke(get, object);
    vector[index] = value;
    std::invoke(set, object, vector);
  };
  return TweenProperty(std::move(owner), getAxis, setAxis, to, seconds);
}

}  // namespace Zendra::Vantorra::Platform
