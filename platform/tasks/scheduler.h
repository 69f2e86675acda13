#pragma once

#include <functional>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "platform/core/engine.h"
#include "platform/tasks/cancellation.h"
#include "platform/tasks/task_state.h"

namespace Zendra::Vantorra::Platform::Detail {

/// Runs what is posted to the main thread, polls the waits, and owns the tasks that are suspended.
class Scheduler final : public System {
 public:
  struct Wait {
    std::weak_ptr<TaskStateBase> State;
    std::function<bool()> IsOver;
    CancellationToken Token;
    Phase When = Phase::Routines;
  };

  void Post(std::function<void()> function);
  void Add(Wait wait);
  void Adopt(std::coroutine_handle<> frame);
  void Release(std::coroutine_handle<> frame);

  void Run(Phase phase) override;

 private:
  void Drain();
  void Poll(Phase phase);
  void DropEverything();

  std::mutex _mutex;
  bool _isClosed = false;
  std::vector<std::function<void()>> _posted;
  std::vector<Wait> _waits;
  std::unordered_set<void*> _frames;
};

}  // namespace Zendra::Vantorra::Platform::Detail
