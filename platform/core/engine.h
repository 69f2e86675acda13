#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <typeindex>
#include <vector>

#include "commons/event.h"
#include "platform/core/wake_signal.h"

namespace Zendra::Vantorra::Platform {

/// What happens in a frame, in order; then what happens once, when the engine ends.
enum class Phase {
  Input,
  Continuations,
  SceneLoads,
  Start,
  FixedStep,  ///< Once for every fixed step that is owed.
  Update,
  Routines,
  Tweens,
  Animation,
  Timelines,
  LateUpdate,
  Effects,  ///< Whatever follows the final poses: particles, trails, camera blends.
  EndOfFrame,
  Destruction,
  Layout,
  Render,  ///< Only in frames that are drawn.

  StopWorkers,
  CloseScenes,
  DropTasks,
  CloseServices,
  DropAssets,
};

/// A piece of the engine that exists once, from its first use (see SystemOf) to the engine's end.
class System {
 public:
  virtual ~System() = default;
  virtual void Run(Phase /*phase*/) {}
};

struct FrameTime {
  static constexpr float FixedDelta = 0.02f;
  /// A longer frame counts as this long in `Delta` and `UnscaledDelta`, so that a stall does not skip the show.
  static constexpr float LongestDelta = 0.5f;

  std::int64_t Frame = 0;
  float Delta = 0;  ///< Seconds of game time since the last frame.
  float UnscaledDelta = 0;
  double Game = 0;  ///< The sum of all `Delta`.
  double Real = 0;  ///< Seconds from launch to the start of this frame.
  float Scale = 1;
};

struct EngineOptions {
  /// Holds the built-in bundle. The default is "../content", seen from the program's folder.
  std::filesystem::path ContentFolder;
};

/// Owns the systems and runs their frames. There is one at a time, and its thread is the main thread.
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  Engine(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static bool Exists();
  static bool IsMainThread();
  static std::filesystem::path DefaultContentFolder();

  /// Advances by one frame of the given length without drawing. Time passes in no other way.
  void Step(double seconds);
  void Draw();
  /// Steps and draws by the wall clock, sleeping between frames, until Quit. Draws nothing while paused.
  /// Work posted from another thread wakes it for a step of its own; frames are still drawn at the target rate.
  void Run();
  /// Any thread: there is posted work, so `Run` steps now rather than at the next frame.
  void Wake() { _wake.Notify(); }
  void Quit();
  /// Any thread, even one that no engine knows of: the engine that runs, or the next, quits at its next frame.
  static void AskToQuit();
  bool IsQuitting() const { return _isQuitting; }
  /// For the window: the application was minimised or restored.
  void SetPaused(bool paused);
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  int TargetFrameRate() const { return _targetFrameRate; }

  const EngineOptions& Options() const { return _options; }
  const FrameTime& Time() const { return _time; }
  void SetTimeScale(float scale) { _time.Scale = scale; }

  Event<bool> OnPause;
  /// Fires once, while everything is still alive.
  Event<> OnQuit;

  System* Find(std::type_index type) const;
  System& Ensure(std::type_index type, std::unique_ptr<System> (*create)());

 private:
  struct Entry {
    std::type_index Type;
    std::unique_ptr<System> Instance;
  };

  void RunPhase(Phase phase);

  EngineOptions _options;
  FrameTime _time;
  double _owedFixedSeconds = 0;
  double _heapReturnedAt = 0;
  double _codeReleasedAt = 0;
  int _targetFrameRate = 60;
  bool _isQuitting = false;
  bool _isPaused = false;
  WakeSignal _wake;
  mutable std::recursive_mutex _systemsMutex;
  std::vector<Entry> _systems;
};

/// The engine's one T, made at first use. Systems run in the order they were made and end in the reverse.
template <class T>
T& SystemOf() {
  const auto create = []() -> std::unique_ptr<System> { return std::make_unique<T>(); };
  return static_cast<T&>(Engine::Current().Ensure(typeid(T), create));
}

/// The engine's T if there is one (still); the form to use in destructors.
template <class T>
T* FindSystem() {
  return Engine::Exists() ? static_cast<T*>(Engine::Current().Find(typeid(T))) : nullptr;
}

inline const FrameTime& Time() { return Engine::Current().Time(); }

}  // namespace Zendra::Vantorra::Platform
