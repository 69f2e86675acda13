#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

#include "commons/errors.h"

namespace Zendra::Commons::System {

/// A thread's queue of work to do later. Worker threads have none.
class SynchronizationContext {
 public:
  virtual ~SynchronizationContext() = default;
  virtual void Post(std::function<void()> work) = 0;

  static SynchronizationContext* Current() { return InstancePerThread; }
  static void SetCurrent(SynchronizationContext* context) { InstancePerThread = context; }

 private:
  static inline thread_local SynchronizationContext* InstancePerThread = nullptr;
};

/// Has the function run later, on the calling thread's context.
template <class Function>
auto RunFromCurrent(Function function) {
  SynchronizationContext* context = SynchronizationContext::Current();
  if (!context) throw InvalidOperationException("The calling thread has no synchronization context.");
  const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Function>()>>(std::move(function));
  auto result = task->get_future();
  context->Post([task] { (*task)(); });
  return result;
}

/// Blocks until an operation that answers a future is done. It starts on a worker, so that it cannot come to wait for
/// the thread that is blocked.
template <class Operation>
auto Sync(Operation operation) {
  return std::async(std::launch::async, [&operation] { return operation().get(); }).get();
}

}  // namespace Zendra::Commons::System
