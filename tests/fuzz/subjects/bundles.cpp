/*
 * Opens each input as a bundle, checks its assets, instantiates its root template and runs three
 * frames. One engine serves all inputs, so each bundle has to be closed again before the next
 * opens under the same name.
 */
#include <fstream>

#include "commons/system/files.h"
#include "platform/assets/assets.h"
#include "platform/scene/world.h"
#include "tests/fuzz/subjects/subjects.h"

namespace Zendra::Vantorra::Fuzzing {
namespace {

using namespace Platform;

void Open(const std::shared_ptr<BundleFiles>& files) {
  auto& assets = SystemOf<Assets>();
  assets.OpenBundle("fuzzed", files);
  // Runs on every way out, exceptions included. The scene is replaced and stepped before the
  // bundle that its objects came from is closed.
  const Subscription close([&] {
    SystemOf<World>().LoadScene("Empty");
    Engine::Current().Step(0.1);
    assets.CloseBundle("fuzzed", true);
  });
  for (const auto& path : files->Paths()) {
    if (!IsOnlyInherited(path)) assets.Check("fuzzed:" + path);
  }
  if (const auto root = LoadTemplate("fuzzed:File")) {
    Instantiate(root);
    for (int frame = 0; frame < 3; ++frame) Engine::Current().Step(0.1);
  }
}

}  // namespace

// An input is an archive, or else the one JSON file of a bundle.
Subject Bundles() {
  const auto engine = std::make_shared<Engine>();
  const auto folder = std::make_shared<TemporaryFolder>();
  SystemOf<Assets>().AddBuiltIn({{"Scenes/Empty.json", "{}"}});
  Subject subject{.Try = [engine, folder](const std::string& input) {
    // Zip archives begin with "PK"; other text becomes File.json, the template that Open loads.
    if (!input.starts_with("PK")) return Open(BundleFiles::FromMemory({{"File.json", input}}));
    // The unnamed stream closes at the end of this statement, so the archive is complete when
    // read.
    std::ofstream(folder->Path() / "bundle", std::ios::binary) << input;
    Open(BundleFiles::FromArchive(folder->Path() / "bundle"));
  }};

  const auto& content = engine->Options().ContentFolder;
  for (const char* name : {"mainmanifest", "dorvik3d"})
    subject.Seeds.push_back(ReadFile(content / "server/assets" / name));
  const auto builtIn = BundleFiles::FromArchive(content / "builtin.zip");
  for (const auto& path : builtIn->Paths()) {
    if (path.ends_with(".json") && !IsOnlyInherited(path)) subject.Seeds.push_back(builtIn->Read(path));
  }
  return subject;
}

}  // namespace Zendra::Vantorra::Fuzzing
