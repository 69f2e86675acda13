#include "platform/core/engine.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "commons/errors.h"
#include "commons/system/files.h"
#include "platform/core/heap.h"
#include "platform/core/log.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr int PausedFrameRate = 10;
/// Each frame's drawing and each screen that closes free pieces all over the heap, and the allocator gives back only
/// those at its top. Handing back the rest takes about half a millisecond, so once a second costs nothing that shows.
constexpr double HeapReturnSeconds = 1;
/// A software renderer maps its compiler's code again for each new shader, which shows up in the first seconds of a
/// screen: unmapping it takes about as long as handing the heap back.
constexpr double IdleCodeSeconds = 5;

std::atomic<Engine*> CurrentEngine = nullptr;
std::atomic<bool> IsAskedToQuit = false;
thread_local bool OwnsEngine = false;

}  // namespace

Engine::Engine(EngineOptions options) : _options(std::move(options)) {
  if (Exists()) throw InvalidOperationException("There already is an engine.");
  if (_options.ContentFolder.empty()) _options.ContentFolder = DefaultContentFolder();
  CurrentEngine = this;
  OwnsEngine = true;
}

Engine::~Engine() {
  Quit();
  for (const auto phase :
       {Phase::StopWorkers, Phase::CloseScenes, Phase::DropTasks, Phase::CloseServices, Phase::DropAssets}) {
    RunPhase(phase);
  }
  while (!_systems.empty()) {
    const auto last = std::move(_systems.back().Instance);
    _systems.pop_back();
  }
  CurrentEngine = nullptr;
  OwnsEngine = false;
}

Engine& Engine::Current() {
  Engine* engine = CurrentEngine;
  if (!engine) throw InvalidOperationException("No engine is running.");
  return *engine;
}

bool Engine::Exists() { return CurrentEngine != nullptr; }

bool Engine::IsMainThread() { return OwnsEngine; }

std::filesystem::path Engine::DefaultContentFolder() { return ExecutableFolder().parent_path() / "content"; }

void Engine::Step(double seconds) {
  ++_time.Frame;
  _time.Real += seconds;
  _time.UnscaledDelta = std::min(static_cast<float>(seconds), FrameTime::LongestDelta);
  _time.Delta = _time.UnscaledDelta * _time.Scale;
  _time.Game += _time.Delta;
  if (_time.Real - _heapReturnedAt >= HeapReturnSeconds) {
    _heapReturnedAt = _time.Real;
    ReturnFreeMemory();
  }
  if (_time.Real - _codeReleasedAt >= IdleCodeSeconds) {
    _codeReleasedAt = _time.Real;
    ReleaseIdleCode();
  }

  for (const auto phase : {Phase::Input, Phase::Continuations, Phase::SceneLoads, Phase::Start}) RunPhase(phase);
  // Every owed step is run, however long the frame was: clocks are kept by counting them.
  for (_owedFixedSeconds += seconds; _owedFixedSeconds >= FrameTime::FixedDelta;) {
    _owedFixedSeconds -= FrameTime::FixedDelta;
    RunPhase(Phase::FixedStep);
  }
  for (const auto phase : {Phase::Update, Phase::Routines, Phase::Tweens, Phase::Animation, Phase::Timelines,
                           Phase::LateUpdate, Phase::Effects, Phase::EndOfFrame, Phase::Destruction, Phase::Layout}) {
    RunPhase(phase);
  }
}

void Engine::Draw() { RunPhase(Phase::Render); }

void Engine::Run() {
  using Clock = WakeSignal::Clock;
  auto previous = Clock::now();
  auto nextFrame = previous;
  while (!_isQuitting) {
    if (IsAskedToQuit) {
      Quit();
      break;
    }
    const auto start = Clock::now();
    // This step drains whatever was posted before now.
    _wake.Clear();
    Step(std::chrono::duration<double>(start - std::exchange(previous, start)).count());
    // Drawing takes the longest, and is of no use to a program that is to end.
    if (_isQuitting || IsAskedToQuit) continue;
    if (start >= nextFrame) {
      if (!_isPaused) Draw();
      const int rate = _isPaused ? PausedFrameRate : std::max(_targetFrameRate, 1);
      nextFrame = start + std::chrono::microseconds(1'000'000 / rate);
    }
    _wake.SleepUntil(nextFrame);
  }
}

void Engine::Quit() {
  if (!std::exchange(_isQuitting, true)) Guarded([this] { OnQuit(); });
}

void Engine::AskToQuit() { IsAskedToQuit = true; }

void Engine::SetPaused(bool paused) {
  if (std::exchange(_isPaused, paused) != paused) Guarded([&] { OnPause(paused); });
}

System* Engine::Find(std::type_index type) const {
  const std::lock_guard lock(_systemsMutex);
  // The program is linked as one piece, so a type has one name and its address identifies it.
  const auto entry = std::ranges::find(_systems, type.name(), [](const Entry& entry) { return entry.Type.name(); });
  return entry == _systems.end() ? nullptr : entry->Instance.get();
}

System& Engine::Ensure(std::type_index type, std::unique_ptr<System> (*create)()) {
  const std::lock_guard lock(_systemsMutex);
  if (auto* system = Find(type)) return *system;
  auto system = create();
  return *_systems.emplace_back(type, std::move(system)).Instance;
}

void Engine::RunPhase(Phase phase) {
  const auto systemAt = [this](std::size_t index) {
    const std::lock_guard lock(_systemsMutex);
    return index < _systems.size() ? _systems[index].Instance.get() : nullptr;
  };
  for (std::size_t i = 0; auto* system = systemAt(i); ++i) Guarded([&] { system->Run(phase); });
}

}  // namespace Zendra::Vantorra::Platform
