#include <gmock/gmock.h>

#include <cmath>

#include "commons/errors.h"
#include "platform/sound/sound_banks.h"
#include "tests/support/engine_test.h"
#include "tools/packer/synth/sound_recipe.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Platform;
using testing::ElementsAre;

std::vector<int> PitchesOf(const std::string& notes) {
  std::vector<int> pitches;
  const Score score{.BeatsPerBar = 2, .Chords = {"C Am,G7"}};
  for (const auto& note : score.NotesOf({.Notes = {notes}})) pitches.push_back(note.Pitch);
  return pitches;
}

TEST(Scores, ReadNotesAndFollowTheChords) {
  EXPECT_THAT(PitchesOf("A4 Bb3:2! F#5? | -:4 |"), ElementsAre(69, 58, 78));
  EXPECT_THAT(PitchesOf("r:2"), ElementsAre(60, 60, 69, 67));
  EXPECT_THAT(PitchesOf("*:4 | 1 4 t f |"), ElementsAre(60, 64, 67, 60, 72, 71, 74));
  for (const auto* faulty : {"C4:3 | C4:5 |", "H4", "C", "C4:0", "C4:x", "q", "|", ""}) {
    EXPECT_THROW(PitchesOf(faulty), Commons::System::FormatException) << faulty;
  }
}

TEST(Recipes, SoundInTuneAndAsLoudAsAsked) {
  const SoundRecipe recipe{
      .Loudness = -23,
      .Score = Score{.Chords = {"A"}, .Parts = {{.Instrument = "Pipe", .Notes = {"A4:8"}, .Reverb = 0}}}};
  const auto sound = recipe.Render({{"Pipe", {Layer{}}}});
  const auto second = sound.Frames().subspan(SoundRate / 2, SoundRate);
  int crossings = 0;
  for (std::size_t i = 1; i < second.size(); ++i) crossings += second[i - 1][0] < 0 && second[i][0] >= 0;
  EXPECT_NEAR(crossings, 440, 1);
  EXPECT_NEAR(20 * std::log10(sound.Peak() / std::sqrt(2)), -23, 1);
}

using BakedSounds = EngineTest;

TEST_F(BakedSounds, NeitherClipNorClickAndKeepToTheLoudnessOfTheirBus) {
  const std::map<SoundBus, std::pair<float, float>> ranges{
      {SoundBus::Effects, {-32, -17}}, {SoundBus::Music, {-25, -23}}, {SoundBus::Ambience, {-40, -34}}};
  SoundBanks banks;
  banks.AddSearchFolder(Engine::DefaultContentFolder() / "server" / "assets");
  ASSERT_TRUE(banks.Load("DefaultSoundBank.sounds") && banks.Load("DLCSoundBank.sounds"));

  for (const auto& name : banks.EventNames()) {
    SCOPED_TRACE(name);
    const auto clip = banks.Find(name);
    ASSERT_TRUE(clip);
    std::vector<SoundFrame> frames;
    for (SoundClipReader reader(clip); !reader.IsAtEnd();) frames.push_back(reader.Next());
    const Recording sound(frames);
    // A call of an ambience is short, and stands out from it.
    const bool isCall = clip->Playback().Bus == SoundBus::Ambience && !clip->Playback().Loops;
    const auto [softest, loudest] = isCall ? std::pair(-41.0f, -31.0f) : ranges.at(clip->Playback().Bus);
    EXPECT_THAT(sound.Loudness(), testing::AllOf(testing::Gt(softest), testing::Lt(loudest)));
    EXPECT_LT(sound.Peak(), 0.92f);

    for (const auto& call : clip->Playback().Calls) {
      const auto called = banks.Find(call);
      EXPECT_TRUE(called && !called->Playback().Loops && called->Playback().Calls.empty()) << call;
    }
    if (clip->Playback().Loops) {
      float steepest = 0;
      for (std::size_t i = 1; i < 200; ++i) steepest = std::max(steepest, std::abs(frames[i][0] - frames[i - 1][0]));
      EXPECT_LE(std::abs(frames.front()[0] - frames.back()[0]), steepest);
    } else {
      EXPECT_LT(std::abs(frames.front()[0]) + std::abs(frames.back()[0]), 0.005f);
    }
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Tools
