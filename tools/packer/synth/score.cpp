/*
 * Reads a small text notation for music and turns a part into timed notes. Chords holds one word
 * per bar; a part's words are notes, chord symbols, rests and bar lines, and they repeat until its
 * last bar. NotesOf walks through them with a running step count, which picks the chord and gives
 * the start time. Unreadable words and misplaced bar lines throw a FormatException.
 */
#include "tools/packer/synth/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <string_view>

#include <fmt/format.h>

#include "commons/errors.h"
#include "commons/text.h"

namespace Zendra::Vantorra::Tools {
namespace {

using namespace Commons::System;

// In steps or bars. It absorbs the rounding of lengths such as 0.333 that add up to a whole bar.
constexpr float Tolerance = 0.001f;
constexpr int DrumPitch = 60;

[[noreturn]] void Reject(std::string_view word) { throw FormatException(fmt::format("cannot read \"{}\"", word)); }

std::vector<std::string> WordsOf(const std::vector<std::string>& lines) {
  std::vector<std::string> words;
  for (const auto& line : lines) {
    for (const auto& word : Split(line, ' ')) {
      if (!word.empty()) words.emplace_back(word);
    }
  }
  return words;
}

template <class Number>
Number NumberOf(std::string_view text, std::string_view word) {
  Number number{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // The number must use up the whole text. The message quotes the full word, which is easier to
  // find in a score than the fragment.
  if (error != std::errc() || end != text.end()) Reject(word);
  return number;
}

/// Takes a letter and its accidental off the front of the text, and gives the semitones above C.
int TakeLetter(std::string_view& text) {
  // The index in this string is the number of semitones: F is at 5 and B at 11. A space is refused
  // first, since it would match one of the gaps.
  const auto letter = text.empty() || text[0] == ' ' ? text.npos : std::string_view("C D EF G A B").find(text[0]);
  if (letter == text.npos) Reject(text);
  text.remove_prefix(1);
  // A sharp gives 1 and a flat -1. The result can thus leave the octave, as with "Cb" at -1.
  const int accidental = text.starts_with('#') - text.starts_with('b');
  if (accidental != 0) text.remove_prefix(1);
  return static_cast<int>(letter) + accidental;
}

int PitchOf(std::string_view name) {
  auto octave = name;
  const int letter = TakeLetter(octave);
  // "C4" gives 0 + 12 * 5 = 60 and "A4" gives 69, as in MIDI.
  return letter + 12 * (NumberOf<int>(octave, name) + 1);
}

class Chord {
 public:
  explicit Chord(std::string_view name) {
    static const std::map<std::string_view, std::vector<int>> Kinds{
        {"", {0, 4, 7}},     {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"sus4", {0, 5, 7}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}};
    auto kind = name;
    _root = TakeLetter(kind);
    if (!Kinds.contains(kind)) Reject(name);
    _intervals = Kinds.at(kind);
  }

  /// Nothing when the symbol is not one that follows the chords.
  std::vector<int> Pitches(char symbol, int lowest) const {
    // The lowest root that is not below the given pitch.
    const int root = lowest + Above(lowest, _root);
    if (symbol == 'r') return {root};
    if (symbol == 't') return {root + _intervals[1]};
    if (symbol == 'f') return {root + _intervals[2]};
    if (symbol == 'o') return {root + 12};
    // The whole chord from the lowest pitch up: F major from 60 gives 60, 65 and 69, with the root
    // in the middle.
    if (symbol == '*') return Rising(lowest, _intervals.size());
    // A digit picks one chord tone, counted upwards from the lowest pitch, and may run on into
    // higher octaves.
    if (symbol >= '1' && symbol <= '9') return {Rising(lowest, symbol - '0').back()};
    return {};
  }

 private:
  // The remainder of a negative number is negative in C++, so 12 is added: from 7 to 0 is 5
  // semitones up.
  static int Above(int from, int to) { return ((to - from) % 12 + 12) % 12; }

  // Counting from a fixed note instead of the root moves each voice to the nearest note of the next chord.
  std::vector<int> Rising(int pitch, std::size_t count) const {
    std::vector<int> pitches;
    for (; pitches.size() < count; ++pitch) {
      if (std::ranges::count(_intervals, Above(_root, pitch)) > 0) pitches.push_back(pitch);
    }
    return pitches;
  }

  int _root = 0;
  std::vector<int> _intervals;
};

/// "F#5:2!" is that note, for two steps, accented.
struct Word {
  std::string_view What;
  float Steps = 1;
  float Strength = 1;

  explicit Word(std::string_view text) : What(text) {
    // The accent has to be the last character, so it is removed before the length is read.
    if (What.ends_with('!') || What.ends_with('?')) {
      Strength = What.ends_with('!') ? 1.35f : 0.55f;
      What.remove_suffix(1);
    }
    if (const auto colon = What.find(':'); colon != What.npos) {
      Steps = NumberOf<float>(What.substr(colon + 1), text);
      What = What.substr(0, colon);
    }
    // The negated comparison also refuses a length that is not a number. A minimum length
    // guarantees that NotesOf moves forward.
    if (What.empty() || !(Steps > Tolerance)) Reject(text);
  }

  std::vector<int> Pitches(const Chord& chord, int lowest) const {
    if (What == "-") return {};
    if (What == "x") return {DrumPitch};
    // One character is a symbol that follows the chord, and anything longer a note with its
    // octave. A lone "A" is therefore refused.
    auto pitches = What.size() == 1 ? chord.Pitches(What[0], lowest) : std::vector{PitchOf(What)};
    if (pitches.empty()) Reject(What);
    return pitches;
  }
};

/// The chords of a bar, such as "Em,A", share it equally.
Chord ChordAt(const std::vector<std::string>& bars, float position) {
  float bar = 0;
  // The tolerance lifts a position such as 2.9999 into bar 3, counted from 0. For "Em,A" a share
  // of 0.5 gives index 1, the A.
  const float share = std::modf(position + Tolerance, &bar);
  const auto names = Split(bars.at(static_cast<std::size_t>(bar)), ',');
  return Chord(names.at(static_cast<std::size_t>(share * static_cast<float>(names.size()))));
}

}  // namespace

// Four bars of four beats at tempo 120 last 16 * 60 / 120 = 8 seconds.
float Score::Seconds() const { return static_cast<float>(WordsOf(Chords).size() * BeatsPerBar) * 60 / Tempo; }

std::vector<ScoreNote> Score::NotesOf(const ScorePart& part) const {
  const auto bars = WordsOf(Chords);
  const auto words = WordsOf(part.Notes);
  // Bars are counted from 1 and the last one is included.
  const int lastBar = part.To.value_or(static_cast<int>(bars.size()));
  // The count also catches a part without any words. Either case would keep the loop below from
  // ever advancing.
  if (part.From < 1 || lastBar > std::ssize(bars) || std::ranges::count(words, "|") == std::ssize(words)) {
    throw FormatException("a part needs notes, and a chord for each of its bars");
  }

  const auto barSteps = static_cast<float>(BeatsPerBar * StepsPerBeat);
  // Tempo 120 with 4 steps per beat makes a step 0.125 seconds long.
  const float stepSeconds = 60 / Tempo / static_cast<float>(StepsPerBeat);
  const int lowest = PitchOf(part.Lowest);
  std::vector<ScoreNote> notes;
  float step = static_cast<float>(part.From - 1) * barSteps;
  for (std::size_t i = 0;; i = (i + 1) % words.size()) {
    if (words[i] == "|") {
      // The distance to the nearest bar line, so a step just short of it passes as well as one
      // just beyond.
      if (std::abs(std::remainder(step, barSteps)) < Tolerance) continue;
      throw FormatException(fmt::format("bar {} has the wrong length", std::max(std::round(step / barSteps), 1.0f)));
    }
    // Only starts are checked, so a note that begins in the last bar may ring past its end.
    if (step / barSteps + Tolerance >= static_cast<float>(lastBar)) return notes;
    const Word word(words[i]);
    // The chord is chosen where the word starts and kept for its whole length, even if the harmony
    // changes meanwhile. A rest yields no pitches but still advances the step.
    for (const int pitch : word.Pitches(ChordAt(bars, step / barSteps), lowest)) {
      notes.push_back({step * stepSeconds, word.Steps * stepSeconds, pitch + part.Transpose, word.Strength});
    }
    step += word.Steps;
  }
}

}  // namespace Zendra::Vantorra::Tools
