#include <gtest/gtest.h>

#include <thread>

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

/// Counts the steps and drawn frames of the engine, and posts from another thread in the first step.
class Counter final : public System {
 public:
  void Run(Phase phase) override {
    if (phase == Phase::Render) ++Draws;
    if (phase != Phase::Update || ++Steps != 1) return;
    _poster = std::jthread([this] {
      PostToMainThread([this] {
        PostedInStep = Steps + 1;
        PostedAtSeconds = Engine::Current().Time().Real;
        DrawsBeforePosted = Draws;
        Engine::Current().Quit();
      });
    });
  }

  int Steps = 0;
  int Draws = 0;
  int PostedInStep = 0;
  double PostedAtSeconds = 0;
  int DrawsBeforePosted = 0;

 private:
  std::jthread _poster;
};

TEST_F(EngineTest, WorkPostedFromAnotherThreadRunsInAFullStepBeforeTheNextFrameIsDue) {
  engine->SetTargetFrameRate(1);
  auto& counter = SystemOf<Counter>();

  engine->Run();

  EXPECT_EQ(counter.PostedInStep, 2);
  EXPECT_EQ(counter.DrawsBeforePosted, 1) << "the early step draws nothing, since the frame is not due";
  // Without the wake the post waits a whole second, the length of a frame at this rate.
  EXPECT_LT(counter.PostedAtSeconds, 1.0);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
