/*
 * Plays small timelines written as JSON and checks what their clips do to objects, messages and
 * shader values. One fixture spawns a character with targets at z 10, 20 and 30 and runs clips on
 * the character's own director; the other builds a bare director with a few children. Both hand
 * their text to PlayTo, which starts a timeline and advances it in a single call, after which a
 * test steps frames or moves the director by hand. Hits come back over the bus into a list that
 * the base fixture keeps.
 */
#include "combat_scene/effects/instantiatable_effect.h"
#include "platform/animation/animation_controller.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/renderers/line_renderer.h"
#include "platform/ui/ui_rect.h"
#include "tests/combat_scene/views/views_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// An actor at the origin with three targets in a row.
class CharacterClips : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    actor = Spawn("Solenne");
    for (const float z : {10, 20, 30}) targets.push_back(SpawnAt("Goblin", {0, 0, z}));
    Aim(3);
  }

  // Makes the first count targets the ability's result, with the one at z 10 selected. The count
  // has to stay between 0 and 3, or the range runs past the end of the vector.
  void Aim(int count) {
    actor->SetAbilityResult(std::make_shared<FixedResult>(Targets(targets.begin(), targets.begin() + count)));
  }
  void Play(const std::string& clips, double seconds) { PlayTo(actor->Owner(), Clips(clips), seconds); }
  void Stop() { actor->Components().TimelineChooser->Director().Stop(); }
  SceneObject& Model() { return actor->Animator()->Owner(); }

  Ref<CharacterView> actor;
  Targets targets;
};

TEST_F(CharacterClips, ASeriesSendsEachOfItsHitsOnceEvenInOneLongFrame) {
  std::vector<std::pair<int, int>> series;
  listening += bus.Subscribe<TriggerMultipleDamageOnTargetMessage>(
      [&](const auto& hit) { series.emplace_back(hit.CurrentNumber, hit.NumberOfTimes); });
  const auto seriesOf = [&](const char* fields) {
    series.clear();
    // The clip lasts 1 second and the single advance covers 2, so it starts and ends within one
    // update and must catch up on its whole series.
    Play(fmt::format(R"({{"Type": "TriggerMultipleDamageOnTarget", "Length": 1, {}}})", fields), 2);
    return series;
  };
  EXPECT_THAT(seriesOf(R"("NumberOfTimes": 3, "CurrentNumber": [[0, 0], [1, 3]])"),
              ElementsAre(std::pair(1, 3), std::pair(2, 3), std::pair(3, 3)));
  EXPECT_THAT(seriesOf(R"("CurrentNumber": 0.5)"), testing::IsEmpty());
  // Fractions are cut off: 2.9 announces 2 hits, and 2.5 sends numbers 1 and 2. The 0.5 above
  // never gets to 1, so it sends nothing.
  EXPECT_THAT(seriesOf(R"("NumberOfTimes": 2.9, "CurrentNumber": 2.5)"), ElementsAre(std::pair(1, 2), std::pair(2, 2)));
}

TEST_F(CharacterClips, RunsAndLandingsPutTheModelWhereTheirValuesSay) {
  // The run ends 2 short of the first target, at z 10 - 2 = 8, and a value of 0.5 puts the model
  // half way there, at 4.
  Play(
      R"({"Type": "MoveToOtherCharacterAsset", "Length": 1, "DistanceToTarget": 2, "Value": 0.5, "UseRotation": true, "Rotate": 1})",
      0.1);
  EXPECT_THAT(Model().Position(), IsAt(0, 0, 4));
  EXPECT_THAT(Model().Forward(), IsAt(0, 0, -1));

  // Once the target has been cleared, even a full value leaves the model at the origin, and not at
  // z 4 where the last run put it.
  actor->SetTarget(actor);
  actor->SetTarget(nullptr);
  Play(
      R"({"Type": "MoveToOtherCharacterAsset", "Length": 1, "DistanceToTarget": 2, "Value": 1, "UseRotation": true, "Rotate": 1})",
      0.1);
  EXPECT_THAT(Model().Position(), IsAt(0, 0, 0));
  EXPECT_THAT(Model().Forward(), IsAt(0, 0, 1));

  // The path has two halves, from (8, 8, 0) to (4, 0, 0) and on to the origin, and
  // AdditionalMovement adds 1 to y. Movement 0.25 is the middle of the first half: (6, 4) with 1
  // more in y is (6, 5). A movement of 2.0 is held at the end of the path.
  actor->SetLandingSkillPositions({8, 8, 0}, {4, 0, 0});
  for (const auto& [movement, x, y] :
       {std::tuple(0.25, 6, 5), std::tuple(0.5, 4, 1), std::tuple(0.75, 2, 1), std::tuple(2.0, 0, 1)}) {
    Play(fmt::format(R"({{"Type": "LandingSkillAsset", "Length": 1, "Movement": {}, "AdditionalMovement": [0, 1, 0]}})",
                     movement),
         0.1);
    EXPECT_THAT(Model().Position(), IsAt(x, y, 0));
  }
}

TEST_F(CharacterClips, ASweepHitsEachTargetThatItReachesOnce) {
  // Progress 0 is the first target and 1 the last, so 0.95 gives z = 10 + 0.95 * 20 = 29 and hits
  // index 2 alone. The stepped curve jumps over index 1, and 7 is held at 1. With no targets
  // nobody is hit, and z is still the 10 that the row before reached.
  const std::vector<std::tuple<int, const char*, std::vector<int>, float>> cases = {
      {3, "[[0, 0], [1, 1]]", {0, 1, 2}, 30},
      {3, R"([[0, 0], [0.5, 1, "Step"]])", {0, 2}, 30},
      {3, "0.95", {2}, 29},
      {3, "7", {2}, 30},
      {1, "[[0, 0], [1, 1]]", {0}, 10},
      {0, "1", {}, 10}};
  for (const auto& [count, progress, expected, z] : cases) {
    SCOPED_TRACE(progress);
    hits.clear();
    Aim(count);
    Play(
        fmt::format(
            R"({{"Type": "SweepByMultipleCharactersAsset", "Length": 1, "ApproachTargets": 1, "DealingDamage": true, "MoveOverTargets": {}}})",
            progress),
        2);
    EXPECT_THAT(hits, ElementsAreArray(expected));
    EXPECT_THAT(Model().Position(), IsAt(0, 0, z));
  }
}

TEST_F(CharacterClips, ProjectilesHitWithTheirTargetsIndex) {
  // Rows hold the number of targets, AffectTarget and the indices reported. With -1 everyone is
  // hit, but a lone target is reported as -1 and not 0. An index past the end, such as 1 with one
  // target, hits nobody.
  const std::vector<std::tuple<int, int, std::vector<int>>> cases = {
      {3, -1, {0, 1, 2}}, {1, -1, {-1}}, {3, 1, {1}}, {1, 1, {}}, {3, -2, {}}};
  for (const auto& [count, affected, expected] : cases) {
    hits.clear();
    Aim(count);
    Play(
        fmt::format(
            R"({{"Type": "InstantiateProjectileAsset", "Template": "@Fx/Shots/Flare", "SpawnPosition": "Muzzle", "AffectTarget": {}, "Length": 0.7}})",
            affected),
        0.25);
    EXPECT_THAT(hits, testing::IsEmpty());
    Step(10);
    EXPECT_THAT(hits, ElementsAreArray(expected)) << count << ' ' << affected;
  }
}

TEST_F(CharacterClips, ABeamReachesFromItsSourceToTheFirstTargetsHead) {
  Play(
      R"({"Type": "BeamControlAsset", "Beam": "Ray", "BeamSource": "Effects", "BeamEndObject": "RayEnd", "Length": 1, "LerpFront": 3, "LerpBack": 0.5})",
      0.1);
  const Vec3 head = targets[0]->ParticleHitPosition()->Position();
  const auto ray = actor->Owner().Find("Ray")->GetComponent<LineRenderer>();
  // LerpBack 0.5 starts the line half way to the head, and with the source at the origin, twice
  // that start is the head. LerpFront 3 is held at 1, so the far end doesn't overshoot.
  EXPECT_THAT(ray->From() * 2.0f - head, IsAt(0, 0, 0));
  EXPECT_THAT(ray->To() - head, IsAt(0, 0, 0));
  EXPECT_THAT(actor->Owner().Find("RayEnd")->Position() - head, IsAt(0, 0, 0));
}

TEST_F(CharacterClips, EffectsGoToOneSideAndBackToTheirPool) {
  // The negative x scale turns this target to the other side, so it alone counts as an opponent.
  targets[1]->Owner().SetLocalScale({-1, 1, 1});
  const auto place = [&](const std::string& name, const char* fields) {
    Play(
        fmt::format(
            R"({{"Type": "InstantiateEffectAsset", "Template": "@Fx/Hits/{}", "UseTargetAnchor": true, "Start": 0.5, "Length": 1{}}})",
            name, fields),
        0.1);
    std::vector<Ref<SceneObject>> placed;
    for (const auto& target : targets) placed.push_back(target->EffectParent()->Find(name));
    return placed;
  };
  const auto pooled = place("Blade", R"(, "Side": "Opponents")");
  ASSERT_THAT(pooled, ElementsAre(nullptr, testing::IsTrue(), nullptr));
  // The effect is already parented at 0.1 but stays inactive until the clip starts at 0.5.
  EXPECT_FALSE(pooled[1]->IsActiveSelf());
  Step(6);
  EXPECT_TRUE(pooled[1]->IsActiveInHierarchy());
  // Stopping gives the effect back to its pool, which is why the next call gets the same object,
  // now for the first target.
  Stop();

  const auto kept = place("Blade", R"(, "ReturnEffectToPoolWhenTimelineEnds": false)");
  EXPECT_EQ(kept[0], pooled[1]);
  const auto copies = place("Frost", R"(, "Side": "Allies")");
  EXPECT_THAT(copies, ElementsAre(testing::IsTrue(), nullptr, testing::IsTrue()));
  Step(20);
  EXPECT_FALSE(copies[0]);
  EXPECT_EQ(kept[0]->Parent(), targets[0]->EffectParent());
}

/// A director with two points and something to move.
class PlainClips : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    root = Make(R"({"TimelineDirector": {}, "Children": {
      "A": {"Position": [2, 0, 0]}, "B": {"Position": [2, 0, 8], "Rotation": [0, 90, 0], "Scale": 3},
      "Thing": {"Position": [1, 1, 1], "PointLight": {}, "LineRenderer": {"Materials": ["Materials/Effect"]}},
      "Panel": {"Rect": {"Size": [10, 10]}}}})");
    thing = root->Find("Thing");
  }

  void Play(const std::string& clips, double seconds) { PlayTo(*root, Clips(clips), seconds); }
  void PlayTrack(const std::string& type, const std::string& target, const std::string& clips, double seconds) {
    PlayTo(*root, Timeline(fmt::format(R"({{"Type": "{}", "Target": "{}", "Clips": [{}]}})", type, target, clips)),
           seconds);
  }
  TimelineDirector& Director() { return *root->GetComponent<TimelineDirector>(); }
  // The advance of zero applies the clips at the new time without moving on from it.
  void JumpTo(double time) {
    Director().SetTime(time);
    Director().Advance(0);
  }

  Ref<SceneObject> root, thing;
};

TEST_F(PlainClips, TweensFollowTheTimelineBothWays) {
  // The start clip sets x to 4 and the tween goes on to 8. InQuad at half time is 0.25, so x is 4
  // + 0.25 * 4 = 5 at second 1; the custom easing of 1 is passed over, or x would be 8.
  Play(R"({"Type": "TweenStartAsset", "LocalPosition": [4, 0, 0]},
          {"Type": "TweenLocalPositionAsset", "Target": [8, 0, 0], "Length": 2, "EasingFunction": "InQuad", "CustomEasingFunction": 1},
          {"Type": "TweenScaleAsset", "Original": 3, "Target": 5, "Length": 2, "CustomEasingFunction": {"Linear": [[0, 1], [1, 0]]}})",
       1.5);
  // At 1.5 of 2 seconds the falling curve gives 0.25, hence 3 + 0.25 * 2 = 3.5.
  EXPECT_THAT(root->LocalScale(), IsAt(3.5, 3.5, 3.5));
  JumpTo(1);
  EXPECT_THAT(root->LocalPosition(), IsAt(5, 0, 0));
  // Past its end a tween rests on its target, so the scale is 5 although the curve ends at 0,
  // which would mean 3.
  Director().Advance(5);
  EXPECT_THAT(root->LocalPosition(), IsAt(8, 0, 0));
  EXPECT_THAT(root->LocalScale(), IsAt(5, 5, 5));
}

TEST_F(PlainClips, BlendsNeedAllTheirObjects) {
  // The position tween has no OriginalPosition here, so it leaves Thing where it was.
  Play(R"({"Type": "LookAtPositionAsset", "AffectedObject": "Thing", "Target": "A", "Length": 1, "Value": 1},
          {"Type": "TweenPositionAsset", "AffectedObject": "Thing", "TargetPosition": "B", "Length": 1},
          {"Type": "MaterialPropertiesAsset", "Length": 1})",
       0.1);
  EXPECT_THAT(thing->Forward(), IsAt(0, 0, 1));
  EXPECT_THAT(thing->Position(), IsAt(1, 1, 1));

  Play(
      R"({"Type": "TweenTransformAsset", "AffectedObject": "Thing", "OriginalPosition": "A", "TargetPosition": "B", "Length": 1, "Value": 0.5})",
      0.1);
  EXPECT_THAT(thing->Position(), IsAt(2, 0, 4));
  EXPECT_THAT(thing->Euler(), IsAt(0, 45, 0));
  EXPECT_THAT(thing->LocalScale(), IsAt(2, 2, 2));

  // Active is 1 until 0.5 and 0 from there, so Thing hangs under B and then under A. It keeps its
  // place in the world through the change of parent.
  Play(
      R"({"Type": "ParentConstraintAsset", "AffectedObject": "Thing", "OriginalParent": "A", "TargetParent": "B", "Length": 1, "Active": [[0, 1], [0.5, 0, "Step"]]})",
      0.1);
  EXPECT_EQ(thing->Parent(), root->Find("B"));
  Director().Advance(1);
  EXPECT_EQ(thing->Parent(), root->Find("A"));
  EXPECT_THAT(thing->Position(), IsAt(2, 0, 4));
}

TEST_F(PlainClips, AnEventFiresOnCrossingItsStartAndWhenTimeRunsBackBeforeIt) {
  int shakes = 0;
  listening += bus.Subscribe<TriggerCameraShakeMessage>([&](const auto&) { ++shakes; });
  PlayTrack("CameraEventTrack", "", R"({"Type": "CameraShakeEvent", "Start": 1, "Length": 5})", 2);
  EXPECT_EQ(shakes, 1);
  JumpTo(1.5);
  EXPECT_EQ(shakes, 1);
  // Running back over the start fires once, and the advance to 1.5 crosses it again, which makes
  // three.
  JumpTo(0.5);
  Director().Advance(1);
  EXPECT_EQ(shakes, 3);

  // Each restart carries the rest of the advance over: 3.25 seconds are three rounds of 1 and 0.25
  // more.
  PlayTrack("EventTrack", "", R"({"Type": "RestartEvent", "Director": ".", "Start": 1, "Length": 1})", 3.25);
  EXPECT_NEAR(Director().Time(), 0.25, 0.01);
}

TEST_F(PlainClips, MixersSumByWeight) {
  // Half of the EaseOut has passed at second 1, so the weight is 0.5 and intensity 4 becomes 2.
  // Alpha is 1 even though the clip gives 0.
  PlayTrack("PointLightControlTrack", "Thing",
            R"({"Length": 2, "EaseOut": 2, "Color": [1, 0, 0, 0], "Intensity": 4}, {"Start": 3, "Length": 1})", 1);
  const auto light = thing->GetComponent<PointLight>();
  EXPECT_THAT(Vec3(light->GetColor().R, light->GetColor().A, light->Intensity()), IsAt(0.5, 1, 2));
  // At 2.5 the first clip is over and the second hasn't begun, and the gap switches the light off.
  Director().Advance(1.5);
  EXPECT_FALSE(light->IsEnabled());

  PlayTrack("MaterialControlTrack", "Thing",
            R"({"Type": "FloatMaterialControlAsset", "PropertyName": "_Fade", "Float": 2, "Length": 2},
    {"Type": "FloatMaterialControlAsset", "PropertyName": "_Shift", "Float": 3, "Length": 2})",
            1);
  // Both values, 2 + 3, go to the later clip's property. They are written to a material of Thing's
  // own, so the loaded asset keeps its 0.
  const auto material = thing->GetComponent<Renderer>()->SharedMaterial();
  EXPECT_EQ(std::pair(material->GetFloat("_Fade"), material->GetFloat("_Shift")), std::pair(0.0f, 5.0f));
  EXPECT_EQ(LoadAsset<Material>("Materials/Effect")->GetFloat("_Shift"), 0);

  PlayTrack("PositionControlTrack", "Thing", R"({"From": "A", "To": "B", "Progress": 0.5, "Length": 2, "EaseOut": 2})",
            1);
  // Half way from A to B is (2, 0, 4), and weight 0.5 halves that. Where Thing stood before plays
  // no part.
  EXPECT_THAT(thing->Position(), IsAt(1, 0, 2));

  PlayTrack("PlayerShaderGlobalTrack", "",
            R"({"Config": {"ShaderParamName": "_Steps", "ValueType": "Int"}, "Value": 5.4, "Length": 2, "EaseOut": 2})",
            1);
  // The weighted value is 5.4 * 0.5 = 2.7; the integer cuts it to 2 and the vector keeps the
  // fraction.
  EXPECT_EQ(ShaderValues::Global().GetInt("_Steps"), 2);
  EXPECT_FLOAT_EQ(ShaderValues::Global().GetVector("_Steps").x, 2.7f);

  const auto panel = root->Find("Panel")->GetComponent<UiRect>();
  PlayTrack("UiControlTrack", "Panel",
            R"({"PercentagePosition": [10, 50], "OffsetPosition": [8, 0], "Length": 2, "EaseIn": 1})", 0.9);
  // Inside the EaseIn the panel isn't moved part of the way. At full weight it goes to 10% of 1920
  // plus 8 = 200, and 50% of 1080 = 540.
  EXPECT_EQ(panel->AnchoredPosition(), Vec2(0));
  Director().Advance(0.5);
  EXPECT_EQ(panel->AnchoredPosition(), Vec2(200, 540));
}

TEST_F(PlainClips, APropExistsOnlyInsideItsClip) {
  // The clip of 9 seconds outlasts the Banner clip, so the check after second 3 sees the end of a
  // clip and not of the timeline.
  const auto* clips =
      R"({"PropOption": "Banner", "Scale": 4, "Start": 1, "Length": 2, "EaseIn": 2}, {"PropOption": "Nothing", "Length": 9})";
  PlayTrack("SpawnPropTrack", "A", clips, 1);
  EXPECT_FALSE(root->Find("Banner"));
  Director().Advance(1);
  EXPECT_THAT(root->Find("A/Banner")->LocalScale(), IsAt(2, 2, 2));
  Step(12);
  EXPECT_FALSE(root->Find("Banner"));

  PlayTrack("SpawnPropTrack", "A", clips, 2);
  Director().Stop();
  Step();
  EXPECT_FALSE(root->Find("Banner"));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
