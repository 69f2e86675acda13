/*
 * Runs coroutine tasks and component routines on a stepped engine and checks when they resume, who
 * sees their errors and how long they keep memory. Awaiters go on from within a step, so the tests
 * complete a source or wait for workers first and step afterwards. The actor component serves most
 * lifetime tests: its trace shows how far a coroutine came, and a weak pointer to it shows when
 * its memory is freed.
 */
#include <gmock/gmock.h>

#include "platform/scene/scene_object.h"
#include "platform/tasks/waits.h"
#include "platform/tasks/workers.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Tasks = EngineTest;
using Routines = EngineTest;

Task<int> Doubled(Task<int> input) { co_return 2 * co_await input; }

Task<> FailsAfter(Task<> wait) {
  co_await wait;
  throw Exception("broken");
}

class Actor final : public Component {
 public:
  Task<> TouchOwnerLater() {
    co_await WaitSeconds(1);
    Trace += "resumed ";
    Owner().SetName("touched");
  }
  // The trace is written after the owner's destruction, which needs the running task to keep the
  // component's memory. The later call to Owner() throws on the destroyed component, so "never" is
  // not reached and the task ends as canceled.
  Task<> EndOwnerThenGoOn(bool isAtOnce) {
    co_await NextFrame();
    isAtOnce ? Owner().DestroyNow() : Owner().Destroy();
    Trace += "ended ";
    co_await NextFrame();
    Trace += "resumed ";
    Owner().SetName("touched");
    Trace += "never";
  }
  Routine Outer() {
    Trace += "outer ";
    co_await Inner();
    Trace += "end ";
  }
  Routine Inner() {
    co_await NextFrame();
    Trace += "inner ";
    if (Act) Act();
    co_await WaitUntil([this] { return IsReleased; });
  }

  std::string Trace;
  std::function<void()> Act;
  bool IsReleased = true;
};

Ref<Actor> NewActor() { return SceneObject::Create("Actor")->AddComponent<Actor>(); }

TEST_F(Tasks, AwaitersResumeFromTheFrameLoopAndAChainEndsInOneFrame) {
  const CompletionSource<int> source;
  const auto first = Doubled(source.GetTask());
  // Three doublings hang on one another: 3 gives 6 in the first, then 12 and 24, all within the
  // one step that follows.
  const auto second = Doubled(Doubled(first));

  source.SetResult(3);
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_THROW(source.SetResult(4), InvalidOperationException);
  Step();

  EXPECT_EQ(first.Result(), 6);
  EXPECT_EQ(second.Result(), 24);
}

TEST_F(Tasks, OnlyAnErrorThatNobodySawIsLogged) {
  FailsAfter(NextFrame());
  const auto watched = WhenAll({FailsAfter(NextFrame()), RealDelay(150ms)});
  // The source is gone at the end of this line, which cancels the wait. The throw behind it is not
  // reached, so "broken" is logged once, for the first task, whose result nobody holds.
  const auto abandoned = FailsAfter(CompletionSource<>().GetTask());
  Step();
  EXPECT_FALSE(watched.IsCompleted());
  Step();

  EXPECT_THROW(watched.Result(), Exception);
  EXPECT_TRUE(abandoned.IsCanceled());
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

TEST_F(Tasks, WaitsFollowTheirOwnClocksAndTokens) {
  engine->SetTimeScale(0.5f);
  CancellationSource source;
  const auto canceled = RealDelay(10s, source.Token());
  const auto game = WaitSeconds(0.3f);
  // At half speed 0.3 seconds of game time need twice the steps of 300 ms of real time, so the
  // delay, at index 1, wins after three steps and the game wait ends after six.
  const auto first = WhenAny({game, RealDelay(300ms)});
  EXPECT_TRUE(RealDelay(0ms).IsCompleted());

  source.Cancel();
  Step(3);
  EXPECT_EQ(first.Result(), 1u);
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_FALSE(game.IsCompleted());
  Step(3);
  EXPECT_TRUE(game.IsCompleted());
}

Task<bool> HopsToMainThread() {
  co_await BringToMainThread();
  co_return Engine::IsMainThread();
}

TEST_F(Tasks, WorkersHandValuesErrorsAndCoroutinesToTheMainThread) {
  std::vector<Task<int>> results;
  // A function run on the main thread by mistake gives -1, which would come out as -2.
  for (int i = 0; i < 20; ++i) results.push_back(Doubled(RunOnWorker([i] { return Engine::IsMainThread() ? -1 : i; })));
  const auto failed = RunOnWorker([] { throw FormatException("no"); });
  // The worker's function returns a task itself, so the result is a task within a task: the outer
  // one ends with the function, the inner one once it has hopped to the main thread.
  const auto hopped = RunOnWorker([] { return HopsToMainThread(); });

  WaitForWorkers();
  Step();

  for (int i = 0; i < 20; ++i) EXPECT_EQ(results[i].Result(), 2 * i);
  EXPECT_THROW(failed.Result(), FormatException);
  EXPECT_TRUE(hopped.Result().Result());
}

TEST_F(Tasks, ATaskKeepsItsDestroyedComponentInMemoryAndEndsQuietly) {
  const auto actor = NewActor();
  // Watches the memory without holding it. The waiting coroutine alone keeps the component until
  // its second is over, though the reference to it already reads as null.
  const std::weak_ptr memory = actor->shared_from_this();
  const auto task = actor->TouchOwnerLater();

  actor->Owner().Destroy();
  Step();
  EXPECT_FALSE(actor);
  EXPECT_FALSE(memory.expired());
  Step(10);

  EXPECT_TRUE(task.IsCanceled());
  EXPECT_TRUE(memory.expired());
}

TEST_F(Tasks, ATaskMayDestroyItsOwnObjectBetweenItsAwaits) {
  for (const bool isAtOnce : {true, false}) {
    const auto actor = NewActor();
    const std::weak_ptr memory = actor->shared_from_this();
    const auto task = actor->EndOwnerThenGoOn(isAtOnce);
    Step(3);

    EXPECT_FALSE(actor);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(memory.expired());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(Tasks, TheEngineFreesTasksThatAreStillWaitingAtItsEnd) {
  const auto actor = NewActor();
  const std::weak_ptr memory = actor->shared_from_this();
  actor->TouchOwnerLater();

  engine.reset();

  EXPECT_TRUE(memory.expired());
}

TEST_F(Routines, RunTheirFirstStepAtOnceAndNest) {
  const auto actor = NewActor();
  const auto running = actor->StartRoutine(actor->Outer());
  EXPECT_EQ(actor->Trace, "outer ");
  Step();
  EXPECT_EQ(actor->Trace, "outer inner end ");
  EXPECT_FALSE(running.IsRunning());
  EXPECT_NO_THROW(running.Finished().Result());
}

TEST_F(Routines, MayBeEndedFromInsideThemselves) {
  const std::function<void(Actor&)> endings[] = {
      [](Actor& actor) { actor.StopAllRoutines(); },
      [](Actor& actor) { actor.Owner().SetActive(false); },
      [](Actor& actor) { actor.Owner().DestroyNow(); },
  };
  for (const auto& ending : endings) {
    // A strong pointer, since one of the endings destroys the component at once and the trace is
    // still read afterwards.
    const auto actor = std::static_pointer_cast<Actor>(NewActor()->shared_from_this());
    actor->IsReleased = false;
    actor->Act = [&] { ending(*actor); };
    const auto finished = actor->StartRoutine(actor->Outer()).Finished();
    Step();
    // Releases the wait, so that a routine which had survived its ending would go on and add "end
    // " to the trace.
    actor->IsReleased = true;
    Step();
    EXPECT_EQ(actor->Trace, "outer inner ");
    EXPECT_TRUE(finished.IsCanceled());
  }
}

TEST_F(Routines, ANestedFailureEndsTheParentAndIsLoggedOnce) {
  const auto actor = NewActor();
  actor->Act = [] { throw Exception("broken"); };
  actor->StartRoutine(actor->Outer());
  Step(2);
  EXPECT_EQ(actor->Trace, "outer inner ");
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
