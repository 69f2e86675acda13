#include <gtest/gtest.h>

#include <filesystem>

#include "commons/system/files.h"
#include "tests/fuzz/subjects/subjects.h"

namespace Zendra::Vantorra::Fuzzing {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* Name;
  Subject (*Make)();

  friend void PrintTo(const Target& target, std::ostream* out) { *out << target.Name; }
};

const Target Targets[] = {{"requests", ServerRequests}, {"answers", ServerAnswers}, {"battles", BattleLogs},
                          {"bundles", Bundles},         {"json", JsonTexts},        {"files", DataFiles}};

/// The seeds, what the fuzzer kept, and every input that once made a subject fail, go through it again as it took
/// them: it may refuse them, but must neither crash nor hang.
class Replay : public testing::TestWithParam<Target> {};

TEST_P(Replay, KeptInputs) {
  const Subject subject = GetParam().Make();
  const auto replay = [&](const std::string& input) {
    try {
      subject.Try(input);
    } catch (const std::exception&) {
      // Refusing bad input is the right thing to do.
    }
  };
  for (const auto& seed : subject.Seeds) replay(seed);
  int replayed = 0;
  for (const char* folder : {"corpus", "failed"}) {
    const fs::path inputs = fs::path("tests/fuzz") / folder / GetParam().Name;
    if (!fs::is_directory(inputs)) continue;
    for (const auto& entry : fs::directory_iterator(inputs)) {
      SCOPED_TRACE(entry.path().string());
      replay(ReadFile(entry.path()));
      ++replayed;
    }
  }
  EXPECT_GT(replayed, 0) << "Nothing is kept for " << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(Fuzzing, Replay, testing::ValuesIn(Targets),
                         [](const auto& target) { return std::string(target.param.Name); });

}  // namespace
}  // namespace Zendra::Vantorra::Fuzzing
