/*
 * Drives animation controllers, clips and timelines from JSON content, then checks poses,
 * parameters and events after a counted number of frames. A plain Step() advances 0.1 s, which the
 * fades and lengths here rely on. Moves are added to a node's rest position, so an expected pose
 * is the rest plus each move times its weight. ClipListener and OffsetHook are registered so that
 * the JSON can name them, and the tests read back what they record or set.
 */
#include <gmock/gmock.h>

#include "platform/animation/animation_controller.h"
#include "platform/animation/clip_player.h"
#include "platform/assets/register_type.h"
#include "platform/clock/clock_follower.h"
#include "platform/timeline/timeline_director.h"
#include "platform/ui/ui_rect.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace Zendra::Vantorra::Platform {
namespace {

class ClipListener final : public Component, public IClipEventReceiver {
 public:
  void OnClipEvent(const std::string& name) override {
    Heard += name;
    // Comes last because DestroyNow may take this listener along with its owner; no member may be
    // touched after the call.
    if (Ending) (Owner().*Ending)();
  }
  std::string Heard;
  void (SceneObject::*Ending)() = nullptr;

  BOOST_DESCRIBE_CLASS(ClipListener, (Component), (), (), ())
};
REGISTER_TYPE(ClipListener);

class OffsetHook final : public StateHook {
  void OnEnter(AnimationController& controller) override { controller.SetFloat("Offset", 0.5f); }
  void OnExit(AnimationController& controller) override { controller.SetFloat("Offset", -1); }

  BOOST_DESCRIBE_CLASS(OffsetHook, (StateHook), (), (), ())
};
REGISTER_TYPE(OffsetHook);

class Controllers : public GraphicsFixture {
 protected:
  Vec3 Arm() const { return puppet->Find("Arm")->LocalPosition(); }

  // Arm rests at y = 1, so Wave's move of [4, 0, 0] shows as {4, 1, 0}. Wave's way back to Idle
  // has no condition and is taken when its Length of 0.45 s is over. Walk reads its CycleOffset
  // from the parameter that its own hook sets.
  Ref<SceneObject> puppet = Make(R"({
    "ClipListener": {}, "Children": { "Arm": { "Position": [0, 1, 0] } },
    "AnimationController": { "Graph": {
      "Triggers": ["Wave", "Shake"], "Parameters": { "Pace": 0, "Offset": 0, "Effort": 0 },
      "Layers": [
        { "Default": "Idle", "AnyState": [{ "To": "Wave", "When": ["Wave"], "Fade": 0.2 }], "States": {
          "Idle": { "Transitions": [{ "To": "Walk", "When": ["Pace > 1"], "Fade": 0 }] },
          "Walk": { "CycleOffset": "Offset", "Hooks": [{ "Type": "OffsetHook" }],
                    "Clip": { "Loop": true, "Nodes": { "Arm": { "Move.z": [[0, 0], [1, 10, "Linear"]] } },
                              "Events": [[0.25, "step "]] } },
          "Wave": { "Transitions": [{ "To": "Idle", "Fade": 0 }],
                    "Clip": { "Length": 0.45, "Nodes": { "Arm": { "Move": [4, 0, 0] } }, "Parameters": { "Effort": 2 } } } } },
        { "Default": "Still", "States": {
          "Still": { "Transitions": [{ "To": "Shake", "When": ["Shake"], "Fade": 0 }] },
          "Shake": { "Clip": { "Nodes": { "Arm": { "Move": [0, 2, 0] } } } } } }
      ] } } })");
  // Must stay declared after puppet, because members are initialised in the order of their
  // declaration.
  Ref<AnimationController> controller = puppet->GetComponent<AnimationController>();
};

TEST_F(Controllers, ATriggerFadesInItsStateOnceWhichEndsAtItsExitTime) {
  controller->SetTrigger("Wave");
  controller->SetTrigger("Unknown");
  Step();
  // 0.1 s of a 0.2 s fade gives a weight of one half: x is 4 * 0.5 = 2, and Effort is 2 * 0.5 = 1.
  EXPECT_TRUE(IsNear(Arm(), {2, 1, 0}));
  EXPECT_NEAR(controller->GetFloat("Effort"), 1, 0.01f);
  EXPECT_FLOAT_EQ(controller->NextStateLength(), 0.45f);
  Step(3);
  EXPECT_TRUE(IsNear(Arm(), {4, 1, 0}));
  // Time reaches 0.6 s, past Wave's 0.45 s, and a fade of 0 restores the rest pose at once. The
  // trigger is used up by then, or AnyState would start Wave again.
  Step(2);
  EXPECT_TRUE(IsNear(Arm(), {0, 1, 0}));
  EXPECT_EQ(controller->GetFloat("Effort"), 0);

  controller->SetTrigger("Wave");
  controller->ResetTrigger("Wave");
  Step();
  EXPECT_EQ(controller->StateName(), "Idle");
}

TEST_F(Controllers, ALoopStartsAtTheOffsetOfItsHookAndSendsItsEventEachRound) {
  controller->SetInteger("Pace", 2);
  Step();
  // The hook runs before the offset is read: the clip starts at 0.5, moves on by 0.1 and stands at
  // 0.6 of a line from 0 to 10. With the declared Offset of 0, z would be 1.
  EXPECT_NEAR(Arm().z, 6, 0.01f);
  // Clip time runs from 0.6 to 2.6 and passes 1.25 and 2.25, so the event at 0.25 is heard twice.
  Step(20);
  EXPECT_EQ(puppet->GetComponent<ClipListener>()->Heard, "step step ");
  controller->SetTrigger("Wave");
  Step();
  // Wave is only halfway through its fade, so OnExit runs when a transition begins, not when it is
  // over.
  EXPECT_EQ(controller->GetFloat("Offset"), -1);
}

TEST_F(Controllers, AClipEventMayDestroyItsObjectWhileTheOthersPlayOn) {
  controller->SetInteger("Pace", 2);
  // A copy enters Walk at 0.5 and meets the event 0.75 s later, within its ten frames. Both rounds
  // together take 2 s, in which puppet hears its own event twice.
  for (const auto ending : {&SceneObject::DestroyNow, &SceneObject::Destroy}) {
    const auto copy = Instantiate(puppet);
    copy->GetComponent<ClipListener>()->Ending = ending;
    copy->GetComponent<AnimationController>()->SetInteger("Pace", 2);
    Step(10);
    EXPECT_FALSE(copy);
  }
  EXPECT_EQ(puppet->GetComponent<ClipListener>()->Heard, "step step ");
}

TEST_F(Controllers, ASecondLayerAddsByItsWeightAndEnablingStartsOver) {
  controller->SetTrigger("Wave");
  controller->SetTrigger("Shake");
  controller->SetLayerWeight(1, 0.25f);
  Step(3);
  // Layer 1 adds its y of 2 at a weight of 0.25: 1 + 0.5 = 1.5.
  EXPECT_TRUE(IsNear(Arm(), {4, 1.5f, 0}));
  puppet->SetActive(false);
  puppet->SetActive(true);
  EXPECT_TRUE(IsNear(Arm(), {0, 1, 0}));
}

TEST_F(Controllers, ATimelineBlendsOverThePoseAndHandsItBack) {
  SystemOf<Assets>().AddBuiltIn({{"Greet.json", R"({ "Type": "TimelineAsset", "Tracks": [{ "Type": "AnimationTrack",
    "Clips": [{ "State": "Wave", "Length": 0.6, "EaseIn": 0.2, "EaseOut": 0.2 }] }] })"}});
  controller->SetTrigger("Shake");
  puppet->AddComponent<TimelineDirector>()->Play(LoadAsset<TimelineAsset>("Greet"));
  // The first frame after Play shows time 0, so two frames reach 0.1 s, half of EaseIn. The pose
  // is midway between the controller's {0, 3, 0} and the timeline's {4, 1, 0}.
  Step(2);
  EXPECT_TRUE(IsNear(Arm(), {2, 2, 0}));
  Step(2);
  EXPECT_TRUE(IsNear(Arm(), {4, 1, 0}));
  Step(4);
  EXPECT_TRUE(IsNear(Arm(), {0, 3, 0}));
}

TEST_F(Controllers, AGlobalClockSetsThePaceOfItsFollowers) {
  const auto keeper = Make(R"({ "ClockKeeper": {}, "GlobalClock": { "Key": "Combat" } })")->GetComponent<ClockKeeper>();
  const auto follower = Make(R"({ "ClockFollower": { "ClockKey": "Combat" },
    "TimelineDirector": { "PlayOnStart": true, "Timeline": { "Length": 9 } } })");
  const auto clock = keeper->GetClock("Combat");
  Step();
  clock->SetScale(1.8f);
  Step(10);
  clock->SetScale(0);
  Step(10);
  // One frame at scale 1 and ten at 1.8 make 0.1 + 1.8 = 1.9 s, and scale 0 adds nothing. The
  // director spends its first frame at time 0, hence 1.8.
  EXPECT_NEAR(clock->Seconds(), 1.9, 1e-4);
  EXPECT_NEAR(follower->GetComponent<TimelineDirector>()->Time(), 1.8, 1e-4);
  EXPECT_THROW(keeper->GetClock("Other"), InvalidOperationException);
}

using Clips = GraphicsFixture;

TEST_F(Clips, AnimateFieldsFlagsAndSingleAxesAndReportMissingNodes) {
  const auto root = Make(R"({ "Children": { "Panel": { "Group": {}, "Scale": 2 } }, "ClipPlayer": { "Clip": { "Nodes": {
    "Panel": { "Group.Alpha": [[0, 0], [0.4, 1, "InQuad"]], "Stretch.y": { "Wave": 0.5, "Around": 1, "Period": 0.8 },
               "Active": [[0, true], [0.3, false]] },
    "Tail?": { "Turn": 0 }, "Wing": { "Turn": 0 } } } } })");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Wing")));
  const auto panel = root->Find("Panel");
  // Changes x while the clip plays, to show that a track for Stretch.y leaves the other axes
  // alone.
  panel->SetLocalScale({7, 2, 2});
  Step(2);
  // At 0.2 s Alpha is (0.2 / 0.4) squared. The wave is a quarter through its period of 0.8 s, at
  // its peak of 1 + 0.5, which turns the rest scale of 2 into 3.
  EXPECT_NEAR(panel->GetComponent<UiGroup>()->Alpha(), 0.25f, 1e-4);
  EXPECT_TRUE(IsNear(panel->LocalScale(), {7, 3, 2}));
  EXPECT_TRUE(panel->IsActiveSelf());
  Step(3);
  EXPECT_FALSE(panel->IsActiveSelf() || root->GetComponent<ClipPlayer>()->IsPlaying());
}

TEST_F(Clips, FaultyContentIsRefused) {
  // Among the faults are two keys at the same time, a loop without any length, a default state
  // that is not declared and a clip of a type its track does not take. They must surface while
  // Make reads the content, before a frame runs.
  for (const char* json : {
           R"({ "ClipPlayer": { "Clip": { "Nodes": { ".": { "Group.Alfa": 1 } } } } })",
           R"({ "ClipPlayer": { "Clip": { "Nodes": { ".": { "Label.Text": 1 } } } } })",
           R"({ "ClipPlayer": { "Clip": { "Nodes": { ".": { "Move": [[1, 0], [1, 2]] } } } } })",
           R"({ "ClipPlayer": { "Clip": { "Loop": true } } })",
           R"({ "AnimationController": { "Graph": { "Layers": [{ "Default": "Idle" }] } } })",
           R"({ "AnimationController": { "Graph": { "Layers": [{ "Default": "A", "States": { "A": {} },
                "AnyState": [{ "To": "A", "When": ["Undeclared"] }] }] } } })",
           R"({ "TimelineDirector": { "Timeline": { "Tracks": [{ "Type": "AnimationTrack",
                "Clips": [{ "Type": "CameraShot" }] }] } } })",
       }) {
    EXPECT_THROW(Make(json), ContentException) << json;
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
