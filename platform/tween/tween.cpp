/*
 * Keeps tween states in the runner's one list and moves them on once a frame. Constructing a Tween
 * puts its state there; in the Tweens phase the runner adds the frame's time, MoveTo turns the
 * elapsed time into a run and a progress, and Show applies the eased value or moves the parts of a
 * sequence. Handles share the state, so settings chained on any copy reach the same tween. End is
 * the one way out of Running, and the runner drops ended states after its pass.
 */
#include "platform/tween/tween.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {

struct Detail::TweenState {
  enum class Status { Running, Complete, Killed };
  struct Part {
    float Start;
    std::shared_ptr<TweenState> State;
  };

  // Turns false as soon as the target is gone, even while `Now` still says Running.
  bool IsRunning() const { return Now == Status::Running && Target; }
  // Delay 0.5, Seconds 2 and Times 3 give 6.5. A negative count gives infinity, which no finite
  // elapsed time reaches, so such a tween never gets to its end by itself.
  float Span() const { return Times < 0 ? std::numeric_limits<float>::infinity() : Delay + Seconds * Times; }
  void MoveTo(float elapsed);
  void Show(float progress);
  void End(Status status);

  Ref<Object> Target;
  float Seconds = 0;
  // Called once, by the first Show, and traded for `Apply`; that is why start values are read
  // late.
  std::function<Tween::Apply()> Begin;
  Tween::Apply Apply;
  Easing Curve;
  float Delay = 0;
  int Times = 1;
  Repetition Repeats = Repetition::Restart;
  std::vector<std::function<void()>> OnStart;
  std::vector<std::function<void()>> OnComplete;
  std::optional<CompletionSource<>> Ended;
  std::vector<Part> Parts;

  float Elapsed = 0;
  Status Now = Status::Running;
  bool IsStarted = false;
  bool IsPaused = false;
  // Whether the last move reached the end. It keeps a paused tween that rests there from being
  // shown again, while seeking back clears it.
  bool IsAtEnd = false;
};

using Detail::TweenState;

namespace {

class TweenRunner final : public System {
 public:
  void Run(Phase phase) override {
    if (phase == Phase::Tweens) Advance(Time().Delta);
    if (phase == Phase::CloseScenes) Tweens.clear();
  }

  std::vector<std::shared_ptr<TweenState>> Tweens;

 private:
  // Callbacks add tweens meanwhile; those wait for the next frame.
  void Advance(float seconds) {
    for (std::size_t i = 0, count = Tweens.size(); i < count; ++i) {
      // A copy, since a callback that adds a tween may reallocate the list under a reference.
      const auto tween = Tweens[i];
      if (tween->IsRunning() && !tween->IsPaused) tween->MoveTo(tween->Elapsed + seconds);
      // Ending it here lets go of whoever awaits it and marks it for the removal below.
      if (!tween->Target) tween->End(TweenState::Status::Killed);
    }
    std::erase_if(Tweens, [](const auto& tween) { return tween->Now != TweenState::Status::Running; });
  }
};

// Returns a copy of the matches, so callers can run callbacks that change the runner's list.
// Paused tweens and parts of sequences are found too.
std::vector<std::shared_ptr<TweenState>> TweensOf(const Ref<Object>& target) {
  std::vector<std::shared_ptr<TweenState>> found;
  if (const auto* runner = FindSystem<TweenRunner>(); runner && target) {
    for (const auto& tween : runner->Tweens) {
      if (tween->Target == target) found.push_back(tween);
    }
  }
  return found;
}

// MoveTo shows the last value and runs the callbacks. It leaves a paused tween running, hence the
// End after it, which does nothing if the tween has ended already.
void CompleteNow(TweenState& tween) {
  if (!tween.IsRunning()) return;
  if (tween.Times < 0) return tween.End(TweenState::Status::Killed);
  tween.MoveTo(tween.Span());
  tween.End(TweenState::Status::Complete);
}

}  // namespace

void TweenState::MoveTo(float elapsed) {
  Elapsed = elapsed;
  // The delay holds back only the first start; once started, seeking before it shows the start
  // value.
  if (!IsRunning() || (!IsStarted && elapsed < Delay)) return;
  const bool wasAtEnd = std::exchange(IsAtEnd, elapsed >= Span());
  if (wasAtEnd && IsAtEnd) return;
  if (!std::exchange(IsStarted, true)) {
    // The list is taken out first, so a callback may add to it safely for the loop; it may also
    // kill the tween, hence the check that follows.
    for (const auto& callback : std::exchange(OnStart, {})) Guarded(callback);
    if (!IsRunning()) return;
  }

  // Counts runs as a fraction: with no delay and Seconds 2, an elapsed 2.5 gives runs 1.25, run 1
  // and progress 0.25, shown as 0.75 when that run goes back. At the end the last run is kept, so
  // 3 runs give 3 - 2 = 1 and not the 0 of a fourth. A length of zero must not reach the division.
  const float runs = IsAtEnd || Seconds <= 0 ? Times : std::max(elapsed - Delay, 0.0f) / Seconds;
  const float run = IsAtEnd ? runs - 1 : std::floor(runs);
  const bool isBack = Repeats == Repetition::BackAndForth && std::fmod(run, 2.0f) == 1;
  try {
    Show(isBack ? 1 - (runs - run) : runs - run);
  } catch (...) {
    ReportUnhandled(std::current_exception());
    // Killed, so that a failing tween does not throw again in the next frame.
    return End(Status::Killed);
  }

  if (!IsAtEnd || !IsRunning()) return;
  // Taken out before End, which clears the list. The state ends first, so callbacks already see
  // the tween as complete; an earlier callback may destroy the target, so each one checks it.
  const auto callbacks = std::exchange(OnComplete, {});
  if (!IsPaused) End(Status::Complete);
  for (const auto& callback : callbacks) {
    if (Target) Guarded(callback);
  }
}

void TweenState::Show(float progress) {
  if (Begin) Apply = std::exchange(Begin, nullptr)();
  if (Apply) Apply(Curve.Evaluate(progress, Seconds));
  // Parts get the raw progress, not the eased one. At progress 0.5 of 2 seconds, a part that
  // starts at 0.5 is moved to 0.5; one that has not begun gets a negative time and waits. At 1
  // each gets its exact span, free of rounding.
  for (std::size_t i = 0; i < Parts.size() && IsRunning(); ++i) {
    const auto [start, part] = Parts[i];
    part->MoveTo(progress == 1 ? part->Span() : progress * Seconds - start);
  }
}

// Only the first call counts. `Now` is set before the parts end and the awaiting task is released,
// so whatever runs then finds the tween ended.
void TweenState::End(Status status) {
  if (Now != Status::Running) return;
  Now = status;
  OnStart.clear();
  OnComplete.clear();
  for (const auto& part : Parts) part.State->End(status);
  if (Ended) Ended->TrySetResult();
}

// Throws before anything is registered. The runner's share of the state keeps the tween going
// without a handle.
Tween::Tween(Ref<Object> target, float seconds, std::function<Apply()> begin) : _state(std::make_shared<TweenState>()) {
  if (!target) throw NullReferenceException("A tween needs a target that exists.");
  _state->Target = std::move(target);
  _state->Seconds = std::max(seconds, 0.0f);
  _state->Begin = std::move(begin);
  SystemOf<TweenRunner>().Tweens.push_back(_state);
}

Tween Tween::With(Easing easing) const {
  if (_state) _state->Curve = std::move(easing);
  return *this;
}

Tween Tween::After(float delaySeconds) const {
  if (_state) _state->Delay = std::max(delaySeconds, 0.0f);
  return *this;
}

Tween Tween::Repeat(int times, Repetition repetition) const {
  if (_state) {
    // Zero counts as one run; any negative number repeats without end.
    _state->Times = times == 0 ? 1 : times;
    _state->Repeats = repetition;
  }
  return *this;
}

Tween Tween::WhenStarted(std::function<void()> callback) const {
  if (IsRunning() && callback) _state->OnStart.push_back(std::move(callback));
  return *this;
}

Tween Tween::Then(std::function<void()> callback) const {
  if (IsRunning() && callback) _state->OnComplete.push_back(std::move(callback));
  return *this;
}

Tween Tween::Pause() const {
  if (_state) _state->IsPaused = true;
  return *this;
}

// A callback may overwrite this very handle, so these three hold on to the state themselves.
void Tween::Seek(float seconds) const {
  if (const auto state = _state) state->MoveTo(seconds);
}

void Tween::Kill() const {
  if (const auto state = _state) state->End(TweenState::Status::Killed);
}

void Tween::Complete() const {
  if (const auto state = _state) CompleteNow(*state);
}

bool Tween::IsRunning() const { return _state && _state->IsRunning(); }

bool Tween::IsComplete() const { return _state && _state->Now == TweenState::Status::Complete; }

Task<> Tween::Ended() const {
  if (!IsRunning()) return {};
  // Made on the first request and shared by later ones.
  if (!_state->Ended) _state->Ended.emplace();
  return _state->Ended->GetTask();
}

// Has no length and no values of its own; appended parts give it both.
TweenSequence::TweenSequence(Ref<Object> target) : Tween(std::move(target), 0, nullptr) {}

// Starts the part at the present length: tweens of 1 and 2 seconds start at 0 and 1, and the
// length becomes 3. Pausing it keeps the runner from moving it as well. Its span is read here, so
// set its delay and repeats before.
TweenSequence TweenSequence::Append(const Tween& tween) const {
  if (!tween._state) return *this;
  _state->Parts.push_back({_state->Seconds, tween.Pause()._state});
  return AppendPause(tween._state->Span());
}

// Starts with the last part, even if a pause was appended since. After parts of 1 and 2 seconds, a
// joined one of 3 starts at 1 and stretches the length from 3 to 4.
TweenSequence TweenSequence::Join(const Tween& tween) const {
  if (!tween._state) return *this;
  const float start = _state->Parts.empty() ? 0 : _state->Parts.back().Start;
  _state->Parts.push_back({start, tween.Pause()._state});
  _state->Seconds = std::max(_state->Seconds, start + tween._state->Span());
  return *this;
}

TweenSequence TweenSequence::AppendPause(float seconds) const {
  _state->Seconds += seconds;
  return *this;
}

void KillTweens(const Ref<Object>& target) {
  for (const auto& tween : TweensOf(target)) tween->End(TweenState::Status::Killed);
}

void CompleteTweens(const Ref<Object>& target) {
  for (const auto& tween : TweensOf(target)) CompleteNow(*tween);
}

// An empty tween whose length serves as the delay.
Tween CallAfter(Ref<Object> target, float seconds, std::function<void()> callback) {
  return Tween(std::move(target), seconds, nullptr).Then(std::move(callback));
}

}  // namespace Zendra::Vantorra::Platform
