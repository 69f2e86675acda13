/*
 * Plays the game's sounds through the sound engine and judges them in three ways: by the names of
 * the events that were really posted, by the errors on the engine's monitoring channel, and by
 * recorded samples measured in decibels. The fixture registers a host object for the audio wrapper
 * and loads the sound bank before each test. Events can be delayed or posted by scripts, so tests
 * call Step() or record for a while before they look. TakeHeard() empties the list, and each
 * expectation covers only what came since the last call.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "commons/system/files.h"
#include "platform/input/input.h"
#include "platform/sound/sound_engine.h"
#include "shell/audio/audio_loader.h"
#include "shell/audio/audio_scripts.h"
#include "shell/audio/sound_engine_audio_wrapper.h"
#include "shell/audio/theme_audio_trigger.h"
#include "tests/platform/graphics/graphics_fixture.h"
#include "tests/support/sound_recorder.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Audio : public GraphicsFixture {
 protected:
  Audio() {
    // The subscriptions below are members and thus already active in this body, so errors from
    // loading the bank are collected in `complaints` as well.
    SystemOf<Assets>().AddBuiltIn({{"Sound/Host.json", R"({"AudioScriptHandler": {},
           "SoundEngineAudioWrapper": {"AudioScriptHandler": ".", "AudioWrapperDebugging": true}})"}});
    loader.Initialize();
    loader.AddBasePath("DLCSoundBank");
    loader.Load("DLCSoundBank");
  }

  static IAudioWrapper& Wrapper() { return *AudioWrapper::Instance(); }
  std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }
  void EnterScene(const std::string& theme, const std::string& environment) {
    Make(fmt::format(R"({{"ThemeAudioTrigger": {{"Theme": "{}", "Environment": "{}"}}}})", theme, environment));
    Step(3);
  }

  // Declared before the loader, which is constructed with it.
  EditorAudioPathProvider paths;
  AudioLoader loader{paths};
  SoundEngine& sound = SystemOf<SoundEngine>();
  std::vector<std::string> complaints;

 private:
  // Declared before the subscription that writes to it, so it is constructed earlier and destroyed
  // later.
  std::vector<std::string> _heard;
  Subscription _posts = sound.OnPosted.Subscribe([this](const std::string& name, PlayingId id) {
    // A post that could not be played has no valid id and does not count as heard.
    if (id != InvalidPlayingId) _heard.push_back(name);
  });
  Subscription _monitor = sound.OnMonitored.Subscribe([this](Severity level, const std::string& text) {
    if (level == Severity::Error) complaints.push_back(text);
  });
};

TEST_F(Audio, ScenesChooseTheMusicAndTheAmbienceWithoutRestartingThem) {
  EnterScene("Desert", "Green");
  EXPECT_THAT(TakeHeard(), ElementsAre("Music_Desert", "Ambience_Green"));
  EnterScene("Desert", "Purple");
  // Only the ambience changes here; a second Music_Desert in the list would mean that the music
  // had been restarted.
  EXPECT_THAT(TakeHeard(), ElementsAre("Ambience_Purple"));
  EXPECT_FALSE(sound.IsPlaying("Ambience_Green"));
  EnterScene("Yellow", "None");
  EXPECT_THAT(TakeHeard(), ElementsAre("Music_MainTheme"));
  EXPECT_FALSE(sound.IsPlaying("Music_Desert") || sound.IsPlaying("Ambience_Purple"));

  // Each name is used once as a theme and once as an environment, ten scenes in all. A name
  // without a matching event in the bank would leave an error.
  for (const auto* theme : {"None", "Desert", "Green", "Purple", "Yellow"}) {
    EnterScene(theme, "Green");
    EnterScene("Green", theme);
  }
  EXPECT_THAT(complaints, IsEmpty());
}

TEST_F(Audio, DelayedEventsArePostedOnceEvenIfTheirObjectIsGone) {
  const auto source = SceneObject::Create("Source");
  Wrapper().PostEvent("UI_Wind", source, 0.29f);
  Wrapper().PostEvent("UI_Whoosh", 0.09f);
  // Destroyed while its event is still waiting for its 0.29 s. The event must neither be lost nor
  // come early: two frames are enough for the delay of 0.09 s only.
  source->Destroy();
  EXPECT_THAT(TakeHeard(), IsEmpty());
  Step(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("UI_Whoosh"));
  Step(20);
  EXPECT_THAT(TakeHeard(), ElementsAre("UI_Wind"));
}

TEST_F(Audio, WidgetsAndLowerLayersAreHeardUntilTheHostIsDestroyed) {
  // The first round is heard and ends by destroying the host. In the second the same two calls
  // find no wrapper and must do nothing, so each event appears once.
  for (int round = 0; round < 2; ++round) {
    SystemOf<Input>().OnWidgetSound("Tap");
    PostSoundEvent("UI_Upgrade");
    if (round == 0) dynamic_cast<Component&>(Wrapper()).Owner().DestroyNow();
  }
  EXPECT_THAT(TakeHeard(), ElementsAre("UI_Default_Button", "UI_Upgrade"));
  EXPECT_EQ(AudioWrapper::Instance(), nullptr);
}

TEST_F(Audio, APausedEventOutlastsItsLengthAndEveryWayOfEndingOneWorks) {
  auto& wrapper = dynamic_cast<SoundEngineAudioWrapper&>(Wrapper());
  wrapper.PostEvent("UI_Whoosh");
  wrapper.PauseEvent("UI_Whoosh");
  // Longer than the sound lasts. If time went on during the pause, there would be nothing left to
  // resume.
  Step(50);
  EXPECT_FALSE(sound.IsPlaying("UI_Whoosh"));
  wrapper.ResumeEvent("UI_Whoosh");
  EXPECT_TRUE(sound.IsPlaying("UI_Whoosh"));

  const std::string loop = "Ambience_Green";
  const std::function<void()> endings[]{[&] { wrapper.BreakEvent(loop); }, [&] { wrapper.ReleaseEnvelope(loop); },
                                        [&] { wrapper.StopAllEvents(0); }};
  for (const auto& end : endings) {
    wrapper.PostEvent(loop);
    // Still playing after this many frames, the event is one that does not end by itself, so its
    // silence after end() is due to that call.
    Step(200);
    EXPECT_TRUE(sound.IsPlaying(loop));
    end();
    Step(200);
    EXPECT_FALSE(sound.IsPlaying(loop));
  }
}

TEST_F(Audio, OneShotsRepeatUntilTheAmbienceStops) {
  Wrapper().PlayAmbience("Ambience_Green");
  // Throws away the start of the ambience itself.
  TakeHeard();
  dynamic_cast<Component&>(Wrapper()).StartRoutine(Wrapper().PlayAmbienceOneShot("UI_Wind", 1, 1, true, "Gust", 3, 4));
  Step(25);
  Wrapper().StopAmbience();
  Step(25);
  // Counts over both stretches of 25 frames: three come before StopAmbience() and none after it.
  EXPECT_EQ(std::ranges::count(TakeHeard(), "UI_Wind"), 3);
  // The parameter gets a value from 3 to 4, which is just the range of 3.5 plus or minus 0.5.
  EXPECT_NEAR(sound.Parameter("Gust"), 3.5f, 0.5f);
}

TEST_F(Audio, FailuresOnlyReachTheMonitoringLogButForArgumentsOfTheWrongType) {
  Wrapper().LoadBank("Nothing");
  // Without its bank Music_Green is unknown, which causes the third complaint. The 7 causes two,
  // one for its type and one for the event name that nothing is mapped to.
  Wrapper().UnLoadBank("DLCSoundBank");
  Wrapper().PlayMusic("Music_Green");
  Wrapper().PostEventArgs("Unmapped", 7);
  Step(2);
  EXPECT_THAT(complaints, ElementsAre("Failed to load [Nothing]", "Did you specify the correct bank name?",
                                      HasSubstr("Music_Green"), HasSubstr("should inherit AudioEventArgs"),
                                      "No mapped method found for custom audio eventUnmapped"));
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // This event is mapped, but the base class arrives where the derived arguments are needed. The
  // failing cast is reported in the ordinary error log, not on the monitoring channel.
  Wrapper().PostEventArgs(ThemeAudioTriggeredEventArgs::EventName, AudioEventArgs{});
  Step(2);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cast")));
}

TEST_F(Audio, TheVictoryFanfareLeavesNoHoleInTheMusicAsItEnds) {
  SoundRecorder recorder(*engine);
  Wrapper().PlayMusic("Music_Green");
  const auto music = recorder.Play(2);
  Wrapper().PostEvent("UI_WinScreen");
  const auto heard = recorder.Play(6);
  const auto levels = SoundRecorder::DecibelsEvery(heard, 0.1f, SoundRecorder::Both);
  // Leaves out the beginning of the recording, where the music is only setting in.
  const float alone = SoundRecorder::Decibels(std::span(music).subspan(SoundRate / 2), SoundRecorder::Both);
  float softest = 0;
  float steepest = 0;
  // Levels are 0.1 s apart, so 25 starts at 2.5 s, when the fanfare is on its way out. A drop of 6
  // dB is about half the amplitude.
  for (std::size_t i = 25; i < levels.size(); ++i) {
    softest = std::min(softest, levels[i] - alone);
    steepest = std::max(steepest, levels[i] - levels[i - 1]);
  }
  EXPECT_GT(softest, -6) << "decibels below the music alone, as the fanfare ends";
  EXPECT_LT(steepest, 6) << "decibels in 100 ms";
}

TEST_F(Audio, AFightersTimelineIsHeardFromWhereTheFighterShows) {
  SoundRecorder recorder(*engine);
  const auto stage = Instantiate(LoadTemplate("Combat/StageLayout"));
  Wrapper().RefreshAudioListener();
  // How much louder the sound is on the left than on the right.
  const auto leftward = [&](const std::string& place) {
    const auto fighter = Make(R"({"TimelineDirector": {"PlayOnStart": true, "Timeline": {"Tracks": [
      {"Type": "SoundTrack", "Clips": [{"Event": "Battle_HitBlade", "Length": 0.1}]}]}}})");
    // Moved before the recording lets time pass, so the timeline starts at its place. An empty
    // name leaves the fighter where it was made.
    if (!place.empty()) fighter->SetPosition(stage->Find(place)->Position());
    const auto heard = recorder.Play(0.5f);
    return SoundRecorder::Decibels(heard, 0) - SoundRecorder::Decibels(heard, 1);
  };
  // The heroes stand on the left, the enemies on the right, the fourth of each team furthest out.
  const float middle = leftward("");
  const float nearest = leftward("PlayerSpawnPoints/Player2") - middle;
  const float furthest = leftward("PlayerSpawnPoints/Player4") - middle;
  EXPECT_GT(nearest, 0.5f);
  EXPECT_GT(furthest, nearest + 2);
  EXPECT_NEAR(leftward("EnemySpawnPoints/Enemy2") - middle, -nearest, 0.5f);
  EXPECT_NEAR(leftward("EnemySpawnPoints/Enemy4") - middle, -furthest, 0.5f);
}

TEST_F(Audio, EveryEventThatTheCodeOrTheContentNamesHasASound) {
  // The first group takes a quoted name right after `Event(` or after an "Event" or "Sound" key,
  // as UI_Wind in `PostEvent("UI_Wind"`. The second takes quoted names with Battle_ anywhere.
  const std::regex naming(R"re((?:Event\(|"(?:Event|Sound)": )"([A-Z][A-Za-z]+_\w+)"|"(Battle_\w+)")re");
  std::set<std::string> named;
  // The folders are relative, so the test has to run from the directory that holds them; a missing
  // one makes the iterator throw.
  for (const auto* folder : {"content", "foundation", "combat_scene", "combat_screen", "screens"}) {
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
      if (file.path().extension() != ".json" && file.path().extension() != ".cpp") continue;
      std::istringstream text(ReadFile(file));
      for (std::string line; std::getline(text, line);) {
        // Both alternatives need an underscore and a quote, so this skips the slow search without
        // losing a match.
        if (line.find('_') == line.npos || line.find('"') == line.npos) continue;
        for (std::sregex_iterator match(line.begin(), line.end(), naming), end; match != end; ++match) {
          // Only one group takes part in a match and the other is empty, so joining them gives the
          // name.
          named.insert(match->str(1) + match->str(2));
        }
      }
    }
  }
  // An empty set is a subset of anything, so the next check would pass if the search had found
  // nothing.
  EXPECT_THAT(named, testing::Contains("UI_Whoosh"));
  EXPECT_THAT(sound.Banks().EventNames(), testing::IsSupersetOf(named));
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
