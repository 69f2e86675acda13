/*
 * Tests sound on three levels: clips that are encoded and read back, a mixer that renders them to
 * frames, and the engine that plays them by name for scene objects. The tones are computed, so the
 * loudness to expect can be worked out beforehand. The engine tests share a bank and two
 * registered objects from their fixture. They post events, step the engine or play a recorder, and
 * look at notices, at what is still playing or at the decibels on each side.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <set>

#include "commons/system/files.h"
#include "platform/assets/assets.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/sound/mixer.h"
#include "platform/sound/sound_engine.h"
#include "tests/support/engine_test.h"
#include "tests/support/sound_recorder.h"

namespace Zendra::Vantorra::Platform {
namespace {

using testing::ElementsAre;
using Frames = std::vector<SoundFrame>;

/// 500 Hz on the left and 250 Hz on the right, both at their crests where the sound begins and ends.
Frames Tone(float seconds, float height = 0.5f) {
  Frames frames(std::lround(seconds * SoundRate));
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // The right side turns once in 128 frames and the left twice, which makes 250 and 500 Hz at
    // 32000 frames a second. A tone of 0.1 s is 3200 frames or 25 full turns, so it loops without
    // a jump, whereas a cut at a crest jumps by the full height.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i % 128) / 128;
    frames[i] = {height * std::cos(2 * angle), height * std::cos(angle)};
  }
  return frames;
}

/// Silent on the other side.
Frames OnOneSide(Frames frames, int channel) {
  for (auto& frame : frames) frame[1 - channel] = 0;
  return frames;
}

/// A second as loud as the music, but for a softer pause in it, and then a second in which it fades as a last chord
/// rings out.
Frames Fanfare() {
  auto frames = OnOneSide(Tone(2), 1);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const float seconds = static_cast<float>(i) / SoundRate;
    // The pause is 15 dB down, or 0.18 of the height. From 1 s on the level falls by 45 dB a
    // second: to -22.5 at 1.5 s and -45 at the end.
    const float decibels = seconds > 1 ? -45 * (seconds - 1) : seconds > 0.4f && seconds < 0.6f ? -15 : 0;
    frames[i][1] *= std::pow(10.0f, decibels / 20);
  }
  return frames;
}

std::shared_ptr<SoundClip> ClipOf(const Frames& frames, SoundPlayback playback = {}) {
  return std::make_shared<SoundClip>(SoundClip::Encode(frames, playback));
}

Frames Render(Mixer& mixer, float seconds) {
  Frames frames(std::lround(seconds * SoundRate));
  mixer.Render(frames);
  return frames;
}

float Peak(const Frames& frames, int channel = 0) {
  float peak = 0;
  for (const auto& frame : frames) peak = std::max(peak, std::abs(frame[channel]));
  return peak;
}

TEST(SoundClips, ComeBackAsTheyWentInAlsoAcrossTheLoopsSeam) {
  const auto frames = Tone(0.1f);
  SoundClipReader reader(ClipOf(frames));
  // In the second round frame 0 has to follow the last one, though the clip is not marked as
  // looping.
  for (std::size_t i = 0; i < 2 * frames.size(); ++i) {
    const auto frame = reader.Next();
    for (const int channel : {0, 1}) ASSERT_NEAR(frame[channel], frames[i % frames.size()][channel], 0.002f) << i;
  }
}

TEST(SoundClips, RefuseDamagedFiles) {
  const auto whole = SoundClip::Encode(Tone(0.1f), {});
  for (const std::string& bytes : {std::string(), whole.substr(0, whole.size() - 1), whole + 'x', "x" + whole,
                                   std::string("{\"Frames\":4294967295}\nabc")}) {
    EXPECT_THROW(SoundClip{bytes}, Commons::System::Exception);
  }
}

TEST(Mixing, PausesResumesAndStopsWithoutAClick) {
  Mixer mixer;
  mixer.Start(1, ClipOf(Tone(0.1f), {.Loops = true}), 1, {1, 0.5f});
  Frames all;
  const auto play = [&](float seconds) {
    const auto frames = Render(mixer, seconds);
    all.insert(all.end(), frames.begin(), frames.end());
    // The last 200 frames hold at least one full turn of both sides, 64 and 128 frames long, so
    // their peak is the level reached at the end.
    return Frames(frames.end() - 200, frames.end());
  };
  const auto steady = play(0.5f);
  EXPECT_NEAR(Peak(steady, 0), 0.5f, 0.01f);
  EXPECT_NEAR(Peak(steady, 1), 0.25f, 0.01f);
  mixer.Pause(1, 0.2f);
  // Halfway through the fade the level is sin 45° = 0.71 of the full one, about 0.35, and not the
  // half that a straight line would give.
  EXPECT_NEAR(Peak(play(0.1f)), 0.5f * std::sin(std::numbers::pi / 4), 0.02f);
  EXPECT_EQ(Peak(play(0.2f)), 0);
  mixer.Resume(1, 0);
  EXPECT_NEAR(Peak(play(0.1f)), 0.5f, 0.01f);
  mixer.Stop(1, 0);
  mixer.Resume(1, 0);
  EXPECT_EQ(Peak(play(0.1f)), 0);
  // The tone itself moves by up to 0.5 * 2π / 64 = 0.049 between frames, so 0.06 leaves almost no
  // room for a click. A fade time of 0 still has to be a short slope.
  for (std::size_t i = 1; i < all.size(); ++i) ASSERT_NEAR(all[i][0], all[i - 1][0], 0.06f) << i;
}

TEST(Mixing, EndsFasterAndBrokenSoundsInTimeAndNeverClips) {
  Mixer mixer;
  // Eight tones in step would add up to 7.2, and the mix has to stay under 1. At double speed
  // their 0.2 s last 0.1 s.
  for (Mixer::VoiceId id = 1; id <= 8; ++id) mixer.Start(id, ClipOf(Tone(0.2f, 0.9f)), 2, {1, 1});
  const float peak = Peak(Render(mixer, 0.101f));
  EXPECT_TRUE(peak > 0.9f && peak < 1) << peak;
  EXPECT_EQ(Peak(Render(mixer, 0.1f)), 0);

  mixer.Start(9, ClipOf(Tone(0.2f), {.Loops = true}), 1, {1, 1});
  Render(mixer, 0.5f);
  // After 0.5 s the third round of 0.2 s is half done; a break lets it finish, which takes 0.1 s
  // more.
  mixer.Break(9);
  EXPECT_GT(Peak(Render(mixer, 0.101f)), 0.4f);
  EXPECT_EQ(Peak(Render(mixer, 0.1f)), 0);
}

class Sounds : public EngineTest {
 protected:
  // The initializers of the members below run before this body, so the engine and both objects are
  // ready here. Hoot is named as a call but gets no clip, so that its post fails.
  Sounds() {
    SystemOf<Assets>().AddBuiltIn(
        {{"Test.sounds/Step.clip", SoundClip::Encode(Tone(0.25f), {})},
         {"Test.sounds/Step-Sand.clip", SoundClip::Encode(Tone(1), {})},
         {"Test.sounds/Hum.clip", SoundClip::Encode(Tone(0.5f), {.Loops = true})},
         {"Test.sounds/Broken.clip", "rubbish"},
         {"Test.sounds/Thud.clip", SoundClip::Encode(Tone(0.25f), {.Spread = 0.6f})},
         {"Test.sounds/Birds.clip",
          SoundClip::Encode(
              Tone(0.5f),
              {.Loops = true, .Calls = {"Chirp", "Trill", "Hoot"}, .ShortestCallGap = 1, .LongestCallGap = 3})},
         {"Test.sounds/Chirp.clip", SoundClip::Encode(Tone(0.1f), {.Spread = 1})},
         {"Test.sounds/Trill.clip", SoundClip::Encode(Tone(0.1f), {.Spread = 1})},
         {"Test.sounds/Tune.clip",
          SoundClip::Encode(OnOneSide(Tone(0.5f), 0), {.Bus = SoundBus::Music, .Loops = true})},
         {"Test.sounds/Fanfare.clip", SoundClip::Encode(Fanfare(), {.QuietensMusic = true})}});
    sound.Banks().Load("Test.sounds");
    sound.Register(first);
    sound.Register(second);
  }

  SoundEngine& sound = SystemOf<SoundEngine>();
  Ref<SceneObject> first = SceneObject::Create("First");
  Ref<SceneObject> second = SceneObject::Create("Second");
};

TEST_F(Sounds, NeedAKnownEventAndARegisteredObject) {
  EXPECT_NE(sound.Post("Step", first), InvalidPlayingId);
  EXPECT_EQ(sound.Post("Step", SceneObject::Create("Stranger")), InvalidPlayingId);
  EXPECT_EQ(sound.Post("Unknown", first), InvalidPlayingId);
  EXPECT_EQ(sound.Post("Broken", first), InvalidPlayingId);
  EXPECT_TRUE(sound.Banks().Unload("Test"));
  EXPECT_EQ(sound.Post("Step", first), InvalidPlayingId);
}

TEST_F(Sounds, TellTheNoticesThatWereAskedForAndWaitWhilePaused) {
  std::vector<SoundNotice> notices;
  const auto note = [&](SoundNotice notice, PlayingId) { notices.push_back(notice); };
  sound.Post("Step", first, 9, note);
  sound.Post("Step", second, 2, note);
  // The pause lasts 1 s, four times the clip, so an end told in spite of it would show.
  sound.Apply(SoundAction::Pause, "Step");
  Step(10);
  EXPECT_THAT(notices, ElementsAre(SoundNotice::Began));
  sound.Apply(SoundAction::Resume, "Step");
  Step(4);
  EXPECT_THAT(notices, ElementsAre(SoundNotice::Began, SoundNotice::Ended));
}

TEST_F(Sounds, LoopUntilStoppedOnTheirObjectOrUntilThatIsGone) {
  sound.Post("Hum", first);
  sound.Apply(SoundAction::Stop, "Hum", second);
  sound.StopAll(second);
  Step(20);
  EXPECT_TRUE(sound.IsPlaying("Hum"));
  // A break needs up to one round of 0.5 s, which 6 steps of 0.1 s cover.
  sound.Apply(SoundAction::Break, "Hum");
  Step(6);
  EXPECT_FALSE(sound.IsPlaying("Hum"));

  sound.Post("Hum", second);
  second->Destroy();
  Step(2);
  EXPECT_FALSE(sound.IsPlaying("Hum"));
}

TEST_F(Sounds, FollowTheirObjectsSwitchesAndTheGlobalStates) {
  const auto isLong = [&](Ref<SceneObject> object) {
    sound.Post("Step", object);
    // Half a second lies between the 0.25 s of Step and the 1 s of Step-Sand, and so tells which
    // was chosen. The steps after it let the long one end before the next post.
    Step(5);
    const bool isPlaying = sound.IsPlaying("Step");
    Step(10);
    return isPlaying;
  };
  sound.SetSwitch("Ground", "Sand", first);
  EXPECT_TRUE(isLong(first));
  EXPECT_FALSE(isLong(second));
  sound.SetState("Island", "Sand");
  EXPECT_TRUE(isLong(second));
}

TEST_F(Sounds, RefuseBanksThatAreMissingDamagedOrOutsideTheSearchFolders) {
  const Commons::System::TemporaryFolder folder;
  std::ofstream(folder.Path() / "Bad.sounds") << "no archive";
  sound.Banks().AddSearchFolder(folder.Path());
  sound.Banks().AddSearchFolder(Engine::DefaultContentFolder() / "server");
  for (const auto* name : {"Missing.sounds", "Bad.sounds", "assets/DLCSoundBank.sounds"}) {
    EXPECT_FALSE(sound.Banks().Load(name)) << name;
  }
}

TEST_F(Sounds, OpenTheDeviceAtOnceSoThatTheFirstOneIsHeardWhenPosted) {
  SoundRecorder recorder(*engine);
  EXPECT_TRUE(sound.HasDevice());
  sound.Post("Step", first);
  const auto heard = recorder.Play(0.02f);
  // A wave of height 0.5 has a root mean square of 0.354, which is -9 dB. The first 100 frames are
  // about 3 ms, so a late start would show.
  EXPECT_NEAR(SoundRecorder::Decibels(std::span(heard).first(100), 0), -9, 1);
}

TEST_F(Sounds, QuietenTheMusicWhileTheyAreLoudAndLetItBackAsTheyFade) {
  SoundRecorder recorder(*engine);
  sound.Post("Tune", first);
  recorder.Play(0.5f);
  sound.Post("Fanfare", second);
  const auto heard = recorder.Play(3);
  const auto music = SoundRecorder::DecibelsEvery(heard, 0.05f, 0);
  const auto fanfare = SoundRecorder::DecibelsEvery(heard, 0.05f, 1);

  const float full = -9;
  // Each value covers 0.05 s, so 9 and 11 lie in the fanfare's pause from 0.4 to 0.6 s: the music
  // stays down through it.
  for (const int stretch : {5, 9, 11, 15}) EXPECT_NEAR(music[stretch], full - 18.4f, 0.5f) << stretch;
  EXPECT_GT(music[30], full - 4) << "the music comes back while the fanfare fades";
  EXPECT_NEAR(music.back(), full, 0.2f);
  float steepest = 0;
  float softest = 0;
  for (std::size_t i = 20; i < music.size(); ++i) {
    steepest = std::max(steepest, music[i] - music[i - 1]);
    // Levels in decibels cannot be added, but their powers can: two of -9 make -6.
    softest = std::min(softest, 10 * std::log10(std::pow(10.0f, music[i] / 10) + std::pow(10.0f, fanfare[i] / 10)));
  }
  EXPECT_LT(steepest, 2.5f) << "decibels in 50 ms";
  EXPECT_GT(softest, full - 11) << "the whole, as the fanfare fades";
}

TEST_F(Sounds, ComeFromWhereTheirObjectShowsOnTheListenersCamera) {
  SoundRecorder recorder(*engine);
  const auto eye = SceneObject::Create("Eye");
  eye->SetPosition({0, 0, -10});
  auto ear = eye->AddComponent<SoundListener>();
  ear->Screen = eye->AddComponent<Camera>();
  const float halfWidth = ear->Screen->ViewSizeAt(10).x / 2;
  // Where the object stands, and how far to one side the sound is then panned.
  const std::vector<std::pair<Vec3, float>> places{{{0, 3, 0}, 0},
                                                   {{-halfWidth / 2, 0, 0}, -0.3f},
                                                   {{halfWidth, -2, 0}, 0.6f},
                                                   {{halfWidth * 3, 0, 10}, 0.6f},
                                                   {{-40, 0, 0}, -0.6f},
                                                   {{3, 0, -20}, 0.6f * 3 / std::sqrt(109.0f)}};
  // Halfway to the edge gives half of Thud's spread of 0.6, and the edge or beyond it the whole.
  // At z 10 the view is twice as wide, so three half widths are still outside. Behind the camera
  // the direction counts: 3 sideways in a distance of √109.
  for (const auto& [place, pan] : places) {
    SCOPED_TRACE(pan);
    first->SetPosition(place);
    sound.Post("Thud", first);
    const auto heard = recorder.Play(0.3f);
    // The side away from the sound is turned down and the near one left as it is: a pan of 0.6
    // gives 0.4 on the left to 1 on the right, or -8 dB.
    const float expected = 20 * std::log10(Clamp01(1 - pan) / Clamp01(1 + pan));
    EXPECT_NEAR(SoundRecorder::Decibels(heard, 0) - SoundRecorder::Decibels(heard, 1), expected, 0.2f);
  }
  ear->Screen = nullptr;
  first->SetPosition({3, 0, -10});
  sound.Post("Thud", first);
  const auto heard = recorder.Play(0.3f);
  EXPECT_NEAR(SoundRecorder::Decibels(heard, 0) - SoundRecorder::Decibels(heard, 1), 20 * std::log10(0.4f), 0.2f)
      << "without a camera, from the side on which it lies";
}

TEST_F(Sounds, CallNowAndThenWhileTheyLoopEachTimeAnotherCallAtAnotherTime) {
  std::vector<std::pair<double, std::string>> calls;
  const auto noting = sound.OnPosted.Subscribe([&](const std::string& name, PlayingId id) {
    // A call without a clip is posted too, with an invalid id, and is noted as an empty name.
    if (name != "Birds") calls.emplace_back(engine->Time().Game, id == InvalidPlayingId ? "" : name);
  });
  sound.Post("Birds", first);
  Step(600);
  ASSERT_GT(calls.size(), 15u);
  ASSERT_LT(calls.size(), 65u);
  std::set<std::string> heard;
  std::set<long> gaps;
  for (std::size_t i = 1; i < calls.size(); ++i) {
    const double gap = calls[i].first - calls[i - 1].first;
    EXPECT_TRUE(gap > 0.95 && gap < 3.15) << gap;
    EXPECT_NE(calls[i].second, calls[i - 1].second);
    gaps.insert(std::lround(gap * 10));
    heard.insert(calls[i].second);
  }
  EXPECT_GT(gaps.size(), 8u) << "calls at varied times";
  EXPECT_THAT(heard, ElementsAre("", "Chirp", "Trill")) << "a missing one is silent";

  const auto before = calls.size();
  sound.Apply(SoundAction::Pause, "Birds");
  // These 5 s are longer than the longest gap of 3 s, so a call would have come without the pause.
  Step(50);
  EXPECT_EQ(calls.size(), before);
  sound.Apply(SoundAction::Resume, "Birds");
  // Steps until a call comes that has a clip, as a silent one cannot be seen playing.
  for (; calls.size() == before || calls.back().second.empty(); Step()) {
  }
  const auto call = calls.back().second;
  EXPECT_TRUE(sound.IsPlaying(call));
  sound.Apply(SoundAction::Stop, "Birds");
  EXPECT_FALSE(sound.IsPlaying(call)) << "the calls go with their loop";
  const auto after = calls.size();
  Step(50);
  EXPECT_EQ(calls.size(), after);
}

TEST_F(Sounds, GoOnWithOneWarningWithoutADevice) {
  // SDL takes its audio driver from here when sound starts, so this comes before UseDevice.
  // Exactly one entry may then be logged in spite of two posts.
  setenv("SDL_AUDIODRIVER", "none", 1);
  std::vector<std::string> log;
  const auto listening = ListenToLog([&](const LogEntry& entry) { log.push_back(entry.Text); });
  sound.UseDevice();
  sound.Post("Hum", first);
  sound.Post("Step", first);
  Step();
  EXPECT_TRUE(sound.IsPlaying("Hum"));
  EXPECT_THAT(log, ElementsAre(testing::HasSubstr("The game runs without sound.")));
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
