/*
 * Checks the helpers for routines, polling waits, timeouts and frame-rate measurement against
 * stepped frames. Tests choose the number and often the length of the frames, so the expected
 * counts follow from arithmetic and not from the speed of the machine. Several waits use a
 * condition that can never hold, to watch the polling itself.
 */
#include <gmock/gmock.h>

#include "commons/system/tasks.h"
#include "foundation/installers.h"
#include "foundation/tasks/routine_helper.h"
#include "foundation/tasks/task_helper.h"
#include "foundation/utilities/metrics_provider.h"
#include "platform/assets/assets.h"
#include "platform/container/container.h"
#include "platform/scene/world.h"
#include "platform/tasks/waits.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using Tasks = EngineTest;

TEST_F(Tasks, GroupRoutinesOutliveScenesAndStopByGroup) {
  SystemOf<Assets>().AddBuiltIn({{"Scenes/Next.json", "{}"}});
  int calls = 0;
  RoutineHelper::StopAll(ERoutineGroup::GAME);
  Delay::Seconds(1, [&] { ++calls; });
  // Adds 10 where the plain delay adds 1, so a final count of 1 proves that this one never ran and
  // the other ran once.
  const auto stopped = RoutineHelper::StartRoutineAsTask(Delay::Run(1, [&] { calls += 10; }), ERoutineGroup::GAME);
  const auto finished = RoutineHelper::StartRoutineAsTask(Delay::Run(1, {}), ERoutineGroup::SERVER);

  SystemOf<World>().LoadScene("Next");
  Step(5);
  // Comes after the scene change but before the second is over, as the count of 0 confirms.
  RoutineHelper::StopAll(ERoutineGroup::GAME);
  EXPECT_EQ(calls, 0);
  Step(7);

  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(stopped.IsCanceled());
  EXPECT_TRUE(finished.IsCompleted() && !finished.IsCanceled());
}

TEST_F(Tasks, WorkThatTheLowerLayersPutOffRunsInTheNextFrame) {
  SystemOf<InjectionContainer>().Install<CommonsInstaller>();
  bool hasRun = false;
  RunFromCurrent([&] { hasRun = true; });
  EXPECT_FALSE(hasRun);
  Step();
  EXPECT_TRUE(hasRun);
}

TEST_F(Tasks, APollingWaitKeepsItsFrequencyAndStopsAtItsTimeOut) {
  int looks = 0;
  // The condition is never true, so only the time limit can end the wait. It looks at once and
  // then at 250, 500, 750 and 1000 ms, which makes five looks.
  const auto wait = TaskHelper::WaitUntil([&] { return ++looks < 0; }, {}, 250, 1000);
  EXPECT_EQ(looks, 1);

  // 20 frames of 0.125 seconds are 2.5 seconds, far past the limit, so looks made after the
  // timeout would show in the count.
  Step(20, 0.125);

  EXPECT_THROW(wait.Result(), TimeoutException);
  EXPECT_EQ(looks, 5);
}

TEST_F(Tasks, APollingWaitWithoutPausesLooksOnceAFrameOnTheMainThread) {
  int looks = 0;
  bool isOnMainThread = true;
  CancellationSource source;
  const auto wait = TaskHelper::WaitUntil(
      [&] {
        isOnMainThread = isOnMainThread && Engine::IsMainThread();
        return ++looks < 0;
      },
      source.Token());
  EXPECT_EQ(looks, 1);

  // One look at the call and one in each of ten frames make 11, however short the frames are.
  Step(10, 0.001);
  EXPECT_EQ(looks, 11);
  source.Cancel();
  Step();

  EXPECT_TRUE(wait.IsCanceled());
  EXPECT_TRUE(isOnMainThread);
}

TEST_F(Tasks, APollingWaitPassesOnErrorsAndCancellation) {
  bool isBusy = true;
  CancellationSource source;
  const auto ended = TaskHelper::WaitWhile([&] { return isBusy; });
  // The first look, made while isBusy is true, returns false. The exception comes only from a
  // later look and has to reach the task.
  const auto failed = TaskHelper::WaitUntil([&] { return isBusy ? false : throw FormatException("bad"); });
  const auto cancelled = TaskHelper::WaitUntil([] { return false; }, source.Token());
  Step(100);
  EXPECT_FALSE(ended.IsCompleted());

  isBusy = false;
  source.Cancel();
  Step(2);

  EXPECT_NO_THROW(ended.Result());
  EXPECT_THROW(failed.Result(), FormatException);
  EXPECT_TRUE(cancelled.IsCanceled());
}

TEST_F(Tasks, WithTimeoutGivesTheTasksOwnOutcomeEvenInTheLastRound) {
  const CompletionSource<int> late, never;
  const CompletionSource<> broken;
  const auto second = TimeSpan::FromSeconds(1);
  const auto won = WithTimeout(late.GetTask(), second);
  const auto lost = WithTimeout(never.GetTask(), second);
  const auto failed = WithTimeout(broken.GetTask(), second);

  late.SetResult(7);
  broken.TrySetException(std::make_exception_ptr(FormatException("bad")));
  // The first frame of 2 seconds already exceeds the limit of one, so results set beforehand meet
  // the timeout in the same round and must win.
  Step(4, 2);

  EXPECT_EQ(won.Result(), 7);
  EXPECT_THROW(lost.Result(), TimeoutException);
  EXPECT_THROW(failed.Result(), FormatException);
}

TEST_F(Tasks, ATaskAwaitedAsARoutineLogsItsFailureAndEndsNormally) {
  const CompletionSource<> work;
  bool isDone = false;
  RoutineHelper::StartRoutine(AsEnumerator(work.GetTask()), ERoutineGroup::DEFAULT, [&] { isDone = true; });

  work.TrySetException(std::make_exception_ptr(Exception("outer", std::make_exception_ptr(Exception("inner")))));
  Step(3);

  EXPECT_TRUE(isDone);
  // The nested exception is logged as an entry of its own, after the one that wraps it.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("outer", "inner"));
}

TEST_F(Tasks, TheFrameRateMeterCatchesUpAfterAPause) {
  MetricsProvider meter;
  const auto run = [&](int frames, double seconds) {
    for (; frames > 0; --frames) {
      Step(1, seconds);
      meter.Tick();
    }
    return meter.GetCurrentFps();
  };

  // 59 frames take 0.4956 seconds, and the reading is still 0. The 60th brings the total to 0.504,
  // past half a second, and 60 frames in half a second read as 120.
  EXPECT_EQ(run(59, 0.0084), 0);
  EXPECT_EQ(run(1, 0.0084), 120);
  run(1, 3);
  EXPECT_EQ(run(2, 0.0084), 2);
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
