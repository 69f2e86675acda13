#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/describe.hpp>

namespace Zendra::Vantorra::Tools {

/// One player's line. Bars count from 1, and the notes repeat until the last bar is full.
struct ScorePart {
  std::string Instrument;
  std::vector<std::string> Notes;
  int From = 1;
  std::optional<int> To;
  /// Notes that follow the chords lie at or above this one.
  std::string Lowest = "C4";
  int Transpose = 0;
  float Level = 0;
  float Pan = 0;
  float Reverb = 0.3f;
};
BOOST_DESCRIBE_STRUCT(ScorePart, (), (Instrument, Notes, From, To, Lowest, Transpose, Level, Pan, Reverb))

struct ScoreNote {
  float Start = 0;
  float Seconds = 0;
  /// In semitones; 69 is A4.
  int Pitch = 0;
  float Strength = 1;
};

/// A piece of music, in the notation of docs/sound.md.
struct Score {
  float Tempo = 120;
  int BeatsPerBar = 4;
  int StepsPerBeat = 2;
  /// One word for each bar.
  std::vector<std::string> Chords;
  std::vector<ScorePart> Parts;

  float Seconds() const;
  /// Throws FormatException for an unknown word, and for a bar line that is not at the end of a bar.
  std::vector<ScoreNote> NotesOf(const ScorePart& part) const;
};
BOOST_DESCRIBE_STRUCT(Score, (), (Tempo, BeatsPerBar, StepsPerBeat, Chords, Parts))

}  // namespace Zendra::Vantorra::Tools
