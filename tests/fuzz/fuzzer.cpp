#include <fmt/format.h>

#include <cstdint>
#include <map>

#include "commons/system/files.h"
#include "tests/fuzz/subjects/subjects.h"

namespace {

using namespace Zendra::Vantorra;

// Never freed: an engine must not outlive the statics that it uses.
Fuzzing::Subject* Chosen = nullptr;

}  // namespace

// The fuzzer's first argument other than an option is its corpus folder, or an input in one; the folder's name picks
// the subject. A merge, which names the folder that it fills first, runs its work in a child with options in front.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  const std::map<std::string, Fuzzing::Subject (*)()> subjects{
      {"requests", Fuzzing::ServerRequests}, {"answers", Fuzzing::ServerAnswers}, {"battles", Fuzzing::BattleLogs},
      {"bundles", Fuzzing::Bundles},         {"json", Fuzzing::JsonTexts},        {"files", Fuzzing::DataFiles}};
  std::filesystem::path corpus;
  for (int i = 1; i < *count && corpus.empty(); ++i) {
    if ((*arguments)[i][0] != '-') corpus = (*arguments)[i];
  }
  const auto subject =
      subjects.find(std::filesystem::is_regular_file(corpus) ? corpus.parent_path().filename() : corpus.filename());
  if (subject == subjects.end()) {
    fmt::print(
        stderr,
        "Usage: vantorra-fuzz FOLDER/{{requests,answers,battles,bundles,json,files}}[/FILE] [libFuzzer's options]\n");
    std::exit(2);
  }
  Chosen = new Fuzzing::Subject(subject->second());
  for (std::size_t i = 0; i < Chosen->Seeds.size() && !std::filesystem::is_regular_file(corpus); ++i) {
    WriteFileAtomically(corpus / fmt::format("seed-{}", i), Chosen->Seeds[i]);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Chosen->Try(std::string(data, data + size));
  } catch (const std::exception&) {
    // Refusing bad input is the right thing to do.
  }
  return 0;
}
