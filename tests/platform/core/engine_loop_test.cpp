#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/core/stop_signals.h"
#include "platform/core/wake_signal.h"
#include "platform/tasks/workers.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Platform {
namespace {

using namespace std::chrono_literals;

// A deadline that no test run reaches: a lost notice shows as a failure, never as a pass.
WakeSignal::Clock::time_point Never() { return WakeSignal::Clock::now() + 1h; }

TEST(WakeSignalTest, ANoticeEndsTheSleepOnceWhetherItCameBeforeOrDuring) {
  WakeSignal signal;
  signal.Notify();
  EXPECT_TRUE(signal.SleepUntil(Never()));
  EXPECT_FALSE(signal.SleepUntil(WakeSignal::Clock::now())) << "a notice is used up by the sleep it ends";

  std::jthread notifier([&] { signal.Notify(); });
  EXPECT_TRUE(signal.SleepUntil(Never()));

  signal.Notify();
  signal.Clear();
  EXPECT_FALSE(signal.SleepUntil(WakeSignal::Clock::now()));
}

/// Counts the drawn frames, and posts from another thread once the first is drawn, when no step drains any more.
class Poster final : public System {
 public:
  void Run(Phase phase) override {
    if (phase != Phase::Render || ++Draws != 1) return;
    _poster = std::jthread([this] {
      PostToMainThread([this] {
        PostedAtSeconds = Engine::Current().Time().Real;
        DrawsBeforePosted = Draws;
        Engine::Current().Quit();
      });
    });
  }

  int Draws = 0;
  double PostedAtSeconds = 0;
  int DrawsBeforePosted = 0;

 private:
  std::jthread _poster;
};

// Each as the window's library leaves it: a handler that only notes the signal for a frame to see. In the first the
// main thread is held by a call that it waits on, so no frame comes.
TEST(StopSignalsDeathTest, EndTheProgramInOrderWhenItsFramesRunAndAtOnceWhenTheyDoNot) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto noted = [] { std::signal(SIGTERM, [](int) {}); };
  EXPECT_EXIT(
      {
        noted();
        const StopSignals stopSignals;
        kill(getpid(), SIGTERM);
        std::this_thread::sleep_for(60s);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
  EXPECT_EXIT(
      {
        noted();
        const StopSignals stopSignals;
        Engine engine;
        kill(getpid(), SIGINT);
        engine.Run();
        std::_Exit(engine.IsQuitting() ? 3 : 4);
      },
      testing::ExitedWithCode(3), "");
}

TEST_F(EngineTest, WorkPostedFromAnotherThreadRunsInAFullStepBeforeTheNextFrameIsDue) {
  engine->SetTargetFrameRate(1);
  auto& poster = SystemOf<Poster>();

  engine->Run();

  EXPECT_EQ(poster.DrawsBeforePosted, 1);
  EXPECT_EQ(engine->Time().Frame, 2) << "the post ends the sleep after the first frame";
  // Without the wake the post waits a whole second, the length of a frame at this rate.
  EXPECT_LT(poster.PostedAtSeconds, 1.0);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
