/*
 * Plays timelines and compares Story, a shared log: + marks a clip's start, digits its hits, - an
 * end that was reached, ! a clip cut short, and a dot the stop of the director. Direct clears the
 * log, builds an object with a director and subscribes to its stop; the test then plays and steps.
 * AtClipStart lets a test interfere from within a clip's start. Later tests look at poses, cameras
 * and particles instead of the log.
 */
#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/virtual_camera.h"
#include "platform/particles/particle_emitter.h"
#include "platform/timeline/timeline_director.h"
#include "tests/platform/graphics/graphics_fixture.h"

namespace Zendra::Vantorra::Platform {
namespace {

std::string Story;
std::function<void()> AtClipStart;

/// Tells of its start and stop, and counts at most one hit a frame.
struct TellingBehaviour : ClipBehaviour {
  void OnClipStart(const ClipFrame&) override {
    Story += '+' + Says;
    // Emptied before the call, since the action may start this clip again and must not repeat
    // itself. Nothing of this object may be used afterwards, as the action can destroy the root.
    if (AtClipStart) std::exchange(AtClipStart, nullptr)();
  }
  void OnClipFrame(const ClipFrame& frame) override {
    // One digit a call makes the number of frames visible: a rise from 0 to 3 within one long
    // frame is told as 123 only if the director divides that frame.
    if (Counted < std::floor(Hits)) Story += std::to_string(++Counted);
    // The comparison is exact, so a clip counts as finished only if its last frame lands precisely
    // on Length.
    IsAtEnd = frame.Time == frame.Length;
  }
  void OnClipStop() override { Story += (IsAtEnd ? '-' : '!') + Says; }

  std::string Says;
  float Hits = 0;
  int Counted = 0;
  bool IsAtEnd = false;

  BOOST_DESCRIBE_CLASS(TellingBehaviour, (), (Says, Hits), (), ())
};

class Telling final : public ClipOf<TellingBehaviour> {
  BOOST_DESCRIBE_CLASS(Telling, (ClipAsset), (), (), ())
};
REGISTER_TYPE(Telling);

class Timelines : public GraphicsFixture {
 protected:
  void Direct(const std::string& timeline, const std::string& children = "{}") {
    Story.clear();
    root = Make(fmt::format(R"({{ "TimelineDirector": {{ "Timeline": {} }}, "Children": {} }})", timeline, children));
    director = root->GetComponent<TimelineDirector>();
    _stopped = director->OnStopped.Subscribe([] { Story += '.'; });
  }
  static std::shared_ptr<TimelineAsset> Timeline(const std::string& name, const std::string& json) {
    SystemOf<Assets>().AddBuiltIn({{name + ".json", json}});
    return LoadAsset<TimelineAsset>(name);
  }

  // Lasts 0.5 s in all, with a gap from 0.3 to 0.4 s in which no clip runs.
  const std::string twoClips = R"({ "Tracks": [{ "Clips": [
    { "Type": "Telling", "Says": "a", "Length": 0.3 }, { "Type": "Telling", "Says": "b", "Start": 0.4, "Length": 0.1 }] }] })";
  Ref<SceneObject> root;
  Ref<TimelineDirector> director;

 private:
  Subscription _stopped;
};

TEST_F(Timelines, TellTheSameStoryAtAnyFrameRate) {
  for (const int rate : {240, 30, 7, 2}) {
    Direct(
        R"({ "Tracks": [
      { "Clips": [{ "Type": "Telling", "Says": "late", "Start": 0.91, "Length": 0.09 },
                  { "Type": "Telling", "Says": "short", "Start": 0.103, "Length": 0.001 }] },
      { "Clips": [{ "Type": "Telling", "Says": "instant", "Start": 0.05 },
                  { "Type": "Telling", "Says": "series", "Start": 0.2, "Length": 0.2, "Hits": [[0, 0], [0.2, 3, "Linear"]] }] },
      { "Type": "ControlTrack", "Clips": [{ "Source": "Bolt", "Start": 0.6, "Length": 0.2 }] }] })",
        R"({ "Bolt": { "Active": false, "TimelineDirector": { "PlayOnStart": true, "Timeline": { "Tracks": [{ "Clips": [
             { "Type": "Telling", "Says": "bolt", "Start": 0.1, "Length": 0.1 }] }] } } } })");
    director->Play();
    // The timeline ends at 1 s, which takes rate frames after the first one at time 0; the rest
    // are slack. At rate 2 one frame of 0.5 s spans instant, short and series, yet they are told
    // in order of time. Bolt's clip starts 0.1 s into the control clip, at 0.7 s.
    Step(rate + 3, 1.0 / rate);
    EXPECT_EQ(Story, "+instant-instant+short-short+series123-series+bolt-bolt+late-late.") << rate;
  }
}

TEST_F(Timelines, LoopHoldAndJump) {
  Direct(twoClips);
  director->SetWrap(TimelineWrap::Loop);
  director->Play();
  // Seven frames lead to 0.6 s, which wraps to 0.1 s, inside the first clip again.
  Step(7);
  EXPECT_EQ(std::exchange(Story, ""), "+a-a+b-b+a");
  director->SetWrap(TimelineWrap::Hold);
  // The jump from 0.1 to 0.45 s cuts a short and enters b midway. Hold then rests at 0.5 s with b
  // still running, so neither its end nor a dot is told.
  director->SetTime(0.45);
  Step(9);
  EXPECT_EQ(std::exchange(Story, ""), "!a+b");
  EXPECT_TRUE(director->IsPlaying());
  EXPECT_DOUBLE_EQ(director->Time(), 0.5);
}

TEST_F(Timelines, SurviveWhatTheirClipsDoToThem) {
  // The lambdas capture director and root by reference, so they act on the pair that Direct makes
  // anew for each case.
  const std::vector<std::pair<std::function<void()>, std::string>> cases = {
      {[&] { director->Stop(); }, "+a!a."},
      {[&] { director->Play(); }, "+a!a+a-a+b-b."},
      {[&] { director->SetTime(0.35); }, "+a!a+b-b."},
      {[&] { root->SetActive(false); }, "+a!a."},
      {[&] { root->DestroyNow(); }, "+a!a"},
      {[&] { throw Exception("broken"); }, "+a-a+b-b."}};
  for (const auto& [mischief, story] : cases) {
    Direct(twoClips);
    AtClipStart = mischief;
    director->Play();
    Step(8);
    EXPECT_EQ(Story, story);
  }
  // Only the thrown exception is reported, and it does not keep its own clip from playing to the
  // end.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Timelines, PosesStayAndLaterOnesStartFromTheSameRest) {
  Direct("{}", R"({ "Deck": { "Position": [0, 5, 0] }, "Glow": {} })");
  const auto down =
      Timeline("Down", R"({ "Type": "TimelineAsset", "Nodes": { "Deck": { "Move.y": [[0, 0], [0.25, -9]] } },
    "Tracks": [{ "Type": "ActivationTrack", "Target": "Glow", "Clips": [{ "Start": 0.05, "Length": 0.1 }] }] })");
  const auto up =
      Timeline("Up", R"({ "Type": "TimelineAsset", "Nodes": { "Deck": { "Move.y": [[0, -9], [1, 0]] } } })");
  director->Play(down);
  std::string glow;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    glow += root->Find("Glow")->IsActiveSelf() ? '*' : '_';
  }
  // The frames show 0, 0.1 and 0.2 s, then the end at 0.25 s; only 0.1 lies in the activation
  // clip. Outside it the track switches Glow off, and off it stays.
  EXPECT_EQ(glow, "_*___");
  EXPECT_EQ(root->Find("Deck")->LocalPosition().y, -4);

  director->SkipToEnd(up);
  // Moves count from the rest height of 5, not from the -4 that Down left behind, so Up ends at 5
  // + 0.
  EXPECT_EQ(root->Find("Deck")->LocalPosition().y, 5);
  EXPECT_FALSE(director->IsPlaying());
  EXPECT_EQ(Story, ".");
}

TEST_F(Timelines, TracksFollowTheirBindings) {
  Direct(
      R"({ "Tracks": [{ "Type": "AnimationTrack", "Target": "Card", "Clips": [{ "Length": 1, "Nodes": { ".": { "Scale": 3 } } }] },
    { "Type": "CameraShotTrack", "Clips": [{ "Camera": "Close", "Length": 0.35, "EaseIn": 0.2 }] }] })",
      R"({ "Close": { "Active": false, "Position": [8, 0, 0], "VirtualCamera": {} } })");
  const auto camera = Make(R"({ "CameraBlender": {} })");
  const auto card = SceneObject::Create("Elsewhere");
  // No child is called Card; the track reaches this object through the reference, although it lies
  // outside the root.
  director->SetReference("Card", card);
  director->Bind(director->Timeline()->Tracks()[1], camera->GetComponent<CameraBlender>());
  director->Play();
  Step(2);
  EXPECT_EQ(card->LocalScale(), Vec3(3));
  // 0.1 s is half of EaseIn, so x is midway between the blender's own 0 and the 8 of Close.
  EXPECT_NEAR(camera->Position().x, 4, 0.01f);
  Step(3);
  EXPECT_NEAR(camera->Position().x, 0, 0.01f);
}

TEST_F(Timelines, AControlClipRunsACopyOfATemplateOnItsOwnTime) {
  SystemOf<Assets>().AddBuiltIn(
      {{"Sparks.json", R"({ "ParticleEmitter": { "Rate": 10, "Duration": 9, "Lifetime": 9 } })"}});
  Direct(
      R"({ "Tracks": [{ "Type": "ControlTrack", "Clips": [{ "Source": "@Sparks", "Start": 0.2, "Length": 1 }] }] })");
  director->SetSpeed(2);
  director->Play();
  // Play alone already makes the copy, which stays idle until its clip starts at 0.2 s.
  const auto emitter = root->GetComponentInChildren<ParticleEmitter>(Among::All);
  EXPECT_FALSE(emitter->IsLive());
  Step(5);
  // At speed 2 the director is at 0.8 s and the emitter at 0.6 s, which makes 6 particles at 10 a
  // second. None has expired, as each lives for 9 s.
  EXPECT_NEAR(emitter->Particles().size(), 6, 1);
  Step(4);
  EXPECT_FALSE(emitter);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
