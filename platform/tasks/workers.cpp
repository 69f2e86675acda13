/*
 * Runs blocking jobs on a pool of threads and passes functions back to the main thread through the
 * scheduler. A job goes from StartOnWorker into the queue, a Work loop runs it, and its closure is
 * then posted away to be destroyed. One mutex guards the queue, the unfinished count and the stop
 * flag, and is released while a job runs.
 */
#include "platform/tasks/workers.h"

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/tasks/scheduler.h"

namespace Zendra::Vantorra::Platform {
namespace {

/// Threads for jobs that block. It grows whenever all are busy, so a job that waits for another cannot starve it.
class WorkerPool final : public System {
 public:
  ~WorkerPool() override { Stop(); }

  void Start(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    // A job that comes after the stop is dropped. For RunOnWorker this lets go of the job's
    // source, so the task ends up cancelled.
    if (_isStopping) return;
    _jobs.push_back(std::move(job));
    // The count covers queued and running jobs: with 2 threads and 2 jobs unfinished, a third
    // makes 3 > 2 and adds a thread.
    if (++_unfinished > _threads.size()) _threads.emplace_back([this] { Work(); });
    _hasJob.notify_one();
  }

  void WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _isIdle.wait(lock, [this] { return _unfinished == 0; });
  }

  void Run(Phase phase) override {
    if (phase == Phase::StopWorkers) Stop();
  }

 private:
  void Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _hasJob.wait(lock, [this] { return _isStopping || !_jobs.empty(); });
      // An empty queue here means the pool is stopping; jobs queued earlier are still run first.
      if (_jobs.empty()) return;
      auto job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      job();
      // Posted before the count falls, so whoever WaitUntilIdle releases comes after the post.
      PostToMainThread([spent = std::move(job)] {});
      lock.lock();
      if (--_unfinished == 0) _isIdle.notify_all();
    }
  }

  void Stop() {
    {
      const std::lock_guard lock(_mutex);
      _isStopping = true;
    }
    _hasJob.notify_all();
    // Joins without the lock, which the workers need in order to leave. The exchange empties the
    // list, so a second Stop, from the destructor, joins nothing.
    for (auto& thread : std::exchange(_threads, {})) thread.join();
  }

  std::mutex _mutex;
  std::condition_variable _hasJob;
  std::condition_variable _isIdle;
  std::deque<std::function<void()>> _jobs;
  std::vector<std::thread> _threads;
  std::size_t _unfinished = 0;
  bool _isStopping = false;
};

}  // namespace

void PostToMainThread(std::function<void()> function) {
  if (Engine::Exists()) SystemOf<Detail::Scheduler>().Post(std::move(function));
}

void WaitForWorkers() {
  if (auto* pool = FindSystem<WorkerPool>()) pool->WaitUntilIdle();
}

void Detail::StartOnWorker(std::function<void()> job) { SystemOf<WorkerPool>().Start(std::move(job)); }

}  // namespace Zendra::Vantorra::Platform
