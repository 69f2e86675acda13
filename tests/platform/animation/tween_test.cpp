/*
 * Checks tweens by stepping frames and reading back the pose of a box and the letters that
 * callbacks append to notes. MoveX is linear, so a position follows directly from the share of the
 * duration that has passed. The letters tell which callbacks ran and in what order, which the pose
 * cannot show. Tests keep the returned handle where they kill, complete, seek or await a tween;
 * the others run without one.
 */
#include "platform/tween/tween.h"

#include "platform/tween/pose_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/ui_rect.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace Zendra::Vantorra::Platform {
namespace {

class Tweens : public GraphicsFixture {
 protected:
  Tween MoveX(float to, float seconds) { return TweenLocalPosition(box, Axis::X, to, seconds).With(Ease::Linear); }
  float X() const { return box->LocalPosition().x; }
  // The callback writes to this fixture, so it must not run after the test has ended.
  std::function<void()> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  Ref<SceneObject> box = SceneObject::Create("Box");
  std::string notes;
};

TEST(Eases, MatchKnownValues) {
  const std::vector<std::tuple<Ease, float, float>> cases = {{Ease::OutQuad, 0.5f, 0.75f},
                                                             {Ease::InCubic, 0.5f, 0.125f},
                                                             {Ease::InOutCubic, 0.75f, 0.9375f},
                                                             {Ease::OutQuart, 0.5f, 0.9375f},
                                                             {Ease::InOutSine, 0.25f, 0.146f},
                                                             {Ease::InCirc, 0.6f, 0.2f},
                                                             {Ease::OutBack, 0.5f, 1.088f},
                                                             {Ease::OutElastic, 0.15f, 1.354f},
                                                             {Ease::OutBounce, 0.5f, 0.766f},
                                                             {Ease::InBounce, 0.5f, 0.234f},
                                                             {Ease::Step, 0.99f, 0}};
  for (const auto& [ease, progress, value] : cases) {
    EXPECT_NEAR(Eased(ease, progress), value, 0.001f) << boost::describe::enum_to_string(ease, "");
  }
  // The period of 0.6 is in seconds: over a duration of 2 it is 0.3 of the way, which gives the
  // value of the plain OutElastic above.
  EXPECT_NEAR(Easing::OutElastic(0.5f, 0.6f).Evaluate(0.15f, 2), 1.354f, 0.001f);
  // Progress is stretched to the curve's time span, 0.25 * 4 = 1, where the curve is at 0.5. Its
  // values are not rescaled to end at 1.
  EXPECT_FLOAT_EQ(Easing(Curve::Linear({{0, 0}, {4, 2}})).Evaluate(0.25f, 1), 0.5f);
}

TEST_F(Tweens, ReadsItsStartAfterTheDelayAndEndsExactly) {
  const Tween tween = MoveX(10, 0.4f).After(0.15f).WhenStarted(Note('s')).Then(Note('e'));
  Step();
  box->SetLocalPosition({2, 7, 0});
  EXPECT_EQ(notes, "");
  Step();
  // After the delay 0.05 s of the second frame remain, an eighth of 0.4 s: 2 + 8 / 8 = 3. A start
  // read on creation would give 1.25.
  EXPECT_NEAR(X(), 3, 1e-4);
  const Task<> ended = tween.Ended();
  Step(5);
  EXPECT_EQ(box->LocalPosition(), Vec3(10, 7, 0));
  EXPECT_EQ(notes, "se");
  EXPECT_TRUE(tween.IsComplete() && ended.IsCompleted());
}

TEST_F(Tweens, RepeatsBackAndForth) {
  MoveX(4, 0.4f).Repeat(2, Repetition::BackAndForth).Then(Note('e'));
  // The count covers all passes, one there and one back. At 0.5 s a quarter of the way back is
  // done: 4 - 1 = 3.
  Step(5);
  EXPECT_NEAR(X(), 3, 1e-4);
  Step(4);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "e");

  const Tween endless = MoveX(4, 0.4f).Repeat(Tween::Forever);
  Step(41);
  EXPECT_NEAR(X(), 1, 1e-3);
  endless.Complete();
  EXPECT_FALSE(endless.IsRunning());
}

TEST_F(Tweens, KillingIsSilentWhileCompletingCallsBackAtOnce) {
  MoveX(10, 1).Then(Note('k'));
  Step();
  KillTweens(box);
  Step(20);
  EXPECT_NEAR(X(), 1, 1e-4);

  Tween held = MoveX(5, 1).After(3);
  // The first callback clears the very handle that Complete was called on, and the second must
  // still run. Completing also skips the delay of 3 s without a frame.
  held.Then([&] { held = {}; }).Then(Note('c'));
  held.Complete();
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(notes, "c");
}

TEST_F(Tweens, CallbacksMayStartKillAndDestroy) {
  const auto other = SceneObject::Create("Other");
  // Declared ahead of the lambda that captures it by reference; it is assigned before the first
  // frame can run that callback.
  Tween victim;
  MoveX(0, 0.05f).Then([&] {
    victim.Kill();
    other->DestroyNow();
    MoveX(3, 0.05f).Then(Note('n'));
  });
  victim = MoveX(9, 0.05f).Then(Note('v'));
  // Due in the same frame as the tween that destroys its target. Its callback stays silent, but
  // the task has to end, or whoever awaits it would wait for ever.
  const Task<> orphaned = TweenScale(other, Vec3(2), 0.05f).Then(Note('o')).Ended();
  CallAfter(box, 0, [] { throw Exception("broken"); });
  Step(2);
  EXPECT_EQ(notes, "n");
  EXPECT_EQ(X(), 3);
  EXPECT_TRUE(orphaned.IsCompleted());
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Tweens, ASequenceRunsItsPartsInTurnEvenInOneLongFrame) {
  // The first move ends at 0.2 s, the joined call comes at 0.3, the pause lasts until 0.4 and the
  // second move until 1.2. At 0.8 s that move is halfway from 2 to 6. With two frames, the first
  // one alone covers everything up to the end of the pause.
  for (const int frames : {20, 2}) {
    notes.clear();
    box->SetLocalPosition(Vec3(0));
    TweenSequence(box)
        .Append(MoveX(2, 0.1f).After(0.1f).Then(Note('a')))
        .Join(CallAfter(box, 0.3f, Note('j')))
        .AppendPause(0.1f)
        .Append(MoveX(6, 0.8f).WhenStarted(Note('b')))
        .Then(Note('e'));
    Step(frames, 0.8 / frames);
    EXPECT_NEAR(X(), 4, 1e-3);
    Step(5);
    EXPECT_EQ(notes, "ajbe");
  }
}

TEST_F(Tweens, APausedOneFollowsOnlySeeking) {
  const Tween tween = MoveX(10, 1).Pause();
  Step(3);
  EXPECT_EQ(X(), 0);
  // Going back from 1.0 to 0.2 shows that seeking to the end does not finish the tween for good.
  for (const float time : {0.7f, 1.0f, 0.2f}) {
    tween.Seek(time);
    EXPECT_FLOAT_EQ(X(), time * 10);
  }
}

TEST_F(Tweens, TurnsPunchesAndJumps) {
  // The shortest way to 300 degrees is 60 backwards, and half of that, -30, reads as 330.
  for (const auto& [turning, halfway] : {std::pair(Turning::Shortest, 330.0f), std::pair(Turning::Full, 150.0f)}) {
    box->SetLocalEuler(Vec3(0));
    TweenLocalRotation(box, {0, 300, 0}, 1, turning).With(Ease::Linear).Pause().Seek(0.5f);
    EXPECT_NEAR(box->LocalEuler().y, halfway, 0.01f);
  }
  TweenLocalJump(box, {2, 0, 0}, 3, 1, 0.2f);
  Step();
  EXPECT_TRUE(IsNear(box->LocalPosition(), {1, 3, 0}));

  // The scale swings out by the whole of By, then past its start to the other side, and must end
  // exactly where it began.
  PunchScale(box, {.By = Vec3(1), .Seconds = 0.4f});
  Step();
  EXPECT_NEAR(box->LocalScale().x, 2, 0.01f);
  Step();
  EXPECT_LT(box->LocalScale().x, 1);
  Step(3);
  EXPECT_EQ(box->LocalScale(), Vec3(1));
}

TEST_F(Tweens, ThoseOfARectangleBelongToItsObject) {
  const Ref rect = &UiRect::Of(*box);
  TweenAnchoredPosition(rect, Axis::Y, 100, 0.2f).With(Ease::Linear);
  Step();
  // The tween was started on the component but is killed through the object, so y stays at half of
  // 100.
  KillTweens(box);
  Step();
  EXPECT_NEAR(rect->AnchoredPosition().y, 50, 0.01f);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
