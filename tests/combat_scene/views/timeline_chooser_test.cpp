/*
 * Checks how timelines are chosen, bound and waited for, and how their messages drive animators
 * and the camera. The first fixture gives a chooser one-second timelines that each play a sound of
 * their own name, so the recorded sounds tell which one ran and a counter tells how often the
 * completion callback was called. The later tests need only the shared services: they build a
 * player, a receiver or a camera from JSON, then step frames or publish on the bus and look at the
 * result.
 */
#include "combat_scene/timelines/camera_follow.h"
#include "platform/animation/animation_controller.h"
#include "tests/combat_scene/views/views_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;

/// Each timeline lasts a second, and plays a sound of its name.
class Chooser : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    const auto named = [](const char* name) {
      return fmt::format(R"({{"Tracks": [{{"Type": "SoundTrack", "Clips": [{{"Event": "{}", "Length": 1}}]}}]}})",
                         name);
    };
    root = Make(fmt::format(
        R"({{"PreviewCharacterView": {{}}, "TimelineChooser": {{"AttackTimeline": {}, "PassiveTimeline": {},
      "AbilityTimelines": [{}, {}], "LandingTimeline": {}, "TimelineOverrides": [{{"TriggerName": "Hurt", "Timeline": {}}}]}}}})",
        named("attack"), named("passive"), named("first"), named("second"), named("landing"), named("hurt")));
    chooser = root->GetComponent<TimelineChooser>();
  }

  Ref<SceneObject> root;
  Ref<TimelineChooser> chooser;
  int completions = 0;
  // Passed as the completion callback, so a test can tell a wait that ended once from one that
  // ended twice or not at all.
  std::function<void()> count = [this] { ++completions; };
};

TEST_F(Chooser, APositionPicksItsTimelineAndAMissingOneCompletesAtOnce) {
  // Positions 1 and 2 pick from AbilityTimelines, counted from 1, and 5 is the passive. Those
  // below 1 fall back to the attack, as does 6, while 4 finds no timeline and so completes inside
  // the call, before a frame has passed.
  for (const auto& [position, name] : std::map<int, std::string>{
           {-1, "attack"}, {0, "attack"}, {1, "first"}, {2, "second"}, {4, ""}, {5, "passive"}, {6, "attack"}}) {
    SCOPED_TRACE(position);
    sounds.clear();
    completions = 0;
    chooser->SetTargets({root->GetComponent<TargetView>()});
    chooser->PlayAbilityTimeline(position, count);
    EXPECT_EQ(completions, name.empty());
    // Thirteen frames are enough to outlast a timeline of one second.
    Step(13);
    EXPECT_EQ(sounds.empty() ? "" : sounds[0], name);
    EXPECT_EQ(completions, 1);
    // The targets last only as long as the ability, which is why each round sets them again.
    EXPECT_TRUE(chooser->AbilityTargets().empty());
  }
}

TEST_F(Chooser, TheTimelineStartedLastOwnsTheDirectorAndEndsEveryWait) {
  chooser->PlayLandingAbility(count, true);
  Step(6);
  // Trigger names are matched by case, so this call starts nothing and the landing goes on.
  chooser->PlayTimelineAnimationTriggerOverride("hurt");
  chooser->PlayTimelineAnimationTriggerOverride("Hurt");
  // The landing has had 14 frames by now and would be over, but its callback waits for the
  // timeline that took the director from it. That one has had only 8, and ends within the next 5.
  Step(8);
  EXPECT_EQ(completions, 0);
  Step(5);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(sounds, ElementsAre("landing", "hurt"));
}

TEST_F(Chooser, NobodyWaitsForEver) {
  chooser->Director().SetWrap(TimelineWrap::Loop);
  // A looping timeline has no end to wait for, so the call fails at once and leaves the callback
  // alone.
  EXPECT_THROW(chooser->PlayAbilityTimeline(0, count).Result(), InvalidOperationException);
  EXPECT_EQ(completions, 0);

  chooser->Director().SetWrap(TimelineWrap::None);
  chooser->PlayAbilityTimeline(0, count);
  // Deactivating the object ends a running wait and calls the callback. A play that starts while
  // it is inactive is complete on return.
  root->SetActive(false);
  Step();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(chooser->PlayAbilityTimeline(0).IsCompleted());

  root->SetActive(true);
  const auto play = chooser->PlayAbilityTimeline(0, count);
  // Destroying the object also ends the wait without an error, but the callback isn't called: the
  // count stays at 1.
  root->DestroyNow();
  Step();
  EXPECT_NO_THROW(play.Result());
  EXPECT_EQ(completions, 1);
}

using Timelines = ViewsTest;

TEST_F(Timelines, APlayerBindsTracksAndTheReferencesOfPlainTracksOnly) {
  // Builds a player whose second track has the given type. Its clip moves "mover", which is no
  // child's name and can be found only through ExposedReference, where it stands for A.
  const auto player = [&](const char* trackType, const char* bindings) {
    return Make(fmt::format(R"({{"TimelinePlayer": {{"TimelineReference": {{
      "Timeline": {{"Tracks": [
        {{"Type": "ActivationTrack", "Name": "Switch", "Clips": [{{"Length": 1}}]}},
        {{"Type": "{}", "Clips": [{{"Type": "TweenPositionAsset", "Length": 1, "Value": 1, "AffectedObject": "mover", "OriginalPosition": "A", "TargetPosition": "B"}}]}}]}},
      "BindingReference": [{}], "ExposedReference": [{{"PropertyName": "mover", "Target": "A"}}]}}}},
      "Children": {{"A": {{"Active": false}}, "B": {{"Position": [1, 2, 3]}}}}}})",
                            trackType, bindings));
  };
  const auto* binding = R"({"TrackName": "Switch", "Target": "A"})";
  const auto plain = player("Track", binding), other = player("ObjectControlTrack", binding);
  Step(2);
  // A starts inactive, so being active shows that the Switch track was bound to it. Its move to B
  // shows that the plain track had its reference resolved; on the ObjectControlTrack the same clip
  // leaves A at the origin.
  EXPECT_TRUE(plain->Find("A")->IsActiveSelf());
  EXPECT_THAT(plain->Find("A")->Position(), IsAt(1, 2, 3));
  EXPECT_THAT(other->Find("A")->Position(), IsAt(0, 0, 0));

  player("Track", "");
  // A track without a binding is reported by its name.
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Switch")));
}

TEST_F(Timelines, ReceiversTurnMessagesIntoTriggers) {
  const auto camera = Make(R"({"CameraEventReceiver": {}, "AnimatorTriggerMessageReceiver": {"TriggerNames": ["Open"]},
    "AnimationController": {"Graph": {
      "Triggers": ["CameraShakeShortTrigger", "CameraShakeLongTrigger", "CameraIntroTrigger", "Open", "Close"],
      "Layers": [{"Default": "A", "States": {"A": {}}}, {"Default": "B", "States": {"B": {}}}]}}})");
  const auto controller = camera->GetComponent<AnimationController>();
  // Publishes a message and returns the names of the triggers that it set, joined together. Each
  // is reset after it is read, or it would show up in the next call as well.
  const auto setBy = [&](const IBusMessage& message) {
    bus.Publish(message);
    std::string set;
    for (const auto& trigger : controller->Graph()->Triggers) {
      if (controller->GetFloat(trigger) != 0) set += trigger;
      controller->ResetTrigger(trigger);
    }
    return set;
  };
  // The limit between short and long lies just above 0.5, which itself still counts as short.
  EXPECT_EQ(setBy(TriggerCameraShakeMessage(1, 0.5f)), "CameraShakeShortTrigger");
  EXPECT_EQ(setBy(TriggerCameraShakeMessage(1, 0.51f)), "CameraShakeLongTrigger");
  EXPECT_EQ(setBy(TriggerCameraEventMessage(CameraEventType::CameraIntroTrigger, 0)), "CameraIntroTrigger");
  EXPECT_EQ(setBy(TriggerAnimationMessage("Open")), "Open");
  // The controller has this trigger, but the receiver passes on only those listed in its
  // TriggerNames.
  EXPECT_EQ(setBy(TriggerAnimationMessage("Close")), "");
  camera->SetActive(false);
  EXPECT_EQ(setBy(TriggerAnimationMessage("Open")), "");
}

TEST_F(Timelines, TheCameraLeansPartOfTheWayAndEachMessageTakesOver) {
  const auto camera = Make(R"({"Position": [-10, 1, 0], "CameraFollow": {"ScaledTransationalXMovement": 0.25,
    "ScaledTransationalYMovement": 0.5, "TargetingTime": 0, "RecenterTime": 2}})");
  const auto target = Make(R"({"Position": [3, 5, 8]})");
  bus.Publish(SetCameraFollowTargetMessage(target));
  // The camera covers half the height, 1 + 0.5 * (5 - 1) = 3, and a quarter of the way along z,
  // 0.25 * 8 = 2. The factor named for X acts on z, and the camera's own x stays. With a
  // TargetingTime of 0 this happens during the publish.
  EXPECT_THAT(camera->Position(), IsAt(-10, 3, 2));
  bus.Publish(SetCameraFollowTargetMessage(nullptr));
  Step(25);
  EXPECT_THAT(camera->Position(), IsAt(-10, 1, 0));

  // The way back takes 2 seconds. A target that arrives meanwhile replaces it, so 25 frames later
  // the camera still leans.
  bus.Publish(SetCameraFollowTargetMessage(nullptr));
  bus.Publish(SetCameraFollowTargetMessage(target));
  Step(25);
  EXPECT_THAT(camera->Position(), IsAt(-10, 3, 2));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
