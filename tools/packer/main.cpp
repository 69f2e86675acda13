/*
 * Command-line tool that turns content folders into archives. Pack reads the files into memory as
 * one map per bundle, replaces recipes by their baked output, derives a manifest of which bundle
 * refers to which, and writes an archive for each. Baking comes before the manifest, so references
 * that stand only in a recipe do not count as dependencies.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "commons/system/files.h"
#include "commons/text.h"
#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "tools/packer/archive.h"
#include "tools/packer/bakery.h"

namespace Zendra::Vantorra::Tools {
namespace {

namespace fs = std::filesystem;
using namespace Platform;

/// By name; the built-in one has the empty name.
using Bundles = std::map<std::string, Files>;

Files ReadFolder(const fs::path& folder) {
  Files files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    auto name = entry.path().lexically_relative(folder);
    auto bytes = ReadFile(entry.path());
    // The text of a ".link" file is a path, and the bytes found there take its place: "a.ttf.link"
    // is packed as "a.ttf".
    if (name.extension() == ".link") {
      // A system file, which a distribution may well reach by a link into another folder.
      bytes = ReadFile(fs::canonical(fs::path(Trim(bytes))));
      name.replace_extension();
    }
    files[name.string()] = std::move(bytes);
  }
  return files;
}

Bundles ReadSources(const fs::path& source) {
  Bundles bundles{{"", ReadFolder(source / "builtin")}};
  if (fs::exists(source / "bundles")) {
    for (const auto& folder : fs::directory_iterator(source / "bundles")) {
      // A folder without files gives no bundle.
      if (auto files = ReadFolder(folder); !files.empty()) bundles[folder.path().filename()] = std::move(files);
    }
  }
  return bundles;
}

void Bake(Bundles& bundles, const fs::path& cacheFolder) {
  const Engine engine({.ContentFolder = cacheFolder});
  bool hasFailed = false;
  // Bakers may log an error without throwing. The flag turns such an error into a failed run, and
  // stays set once it is raised.
  const auto listening = ListenToLog([&](const LogEntry& entry) { hasFailed |= entry.Level == Severity::Error; });
  // The bundles are opened before the first recipe is baked, since bakers read through the asset
  // system and not from these maps.
  for (const auto& [name, files] : bundles) SystemOf<Assets>().OpenBundle(name, BundleFiles::FromMemory(files));

  for (auto& [name, files] : bundles) {
    Files baked;
    for (auto& [path, bytes] : files) {
      const auto baker =
          std::ranges::find_if(Bakers(), [&](const Baker& b) { return path.ends_with(b.RecipeExtension); });
      if (baker == Bakers().end()) {
        baked[path] = std::move(bytes);
      } else if (!IsOnlyInherited(path)) {
        // With ".render.json" and ".png", "icons/axe.render.json" becomes "icons/axe.png".
        const auto output = path.substr(0, path.size() - baker->RecipeExtension.size()) + baker->OutputExtension;
        baked[output] = BakeCached(*baker, name.empty() ? path : name + ':' + path, cacheFolder);
        if (hasFailed) throw ContentException(fmt::format("Baking {} {} logged an error.", name, path));
      }
    }
    files = std::move(baked);
  }
}

Files Manifest(const Bundles& bundles) {
  auto dependencies = nlohmann::json::object();
  for (const auto& [name, files] : bundles) {
    for (const auto& [other, unused] : bundles) {
      const auto refersToOther = [&](const auto& file) {
        // A reference is a JSON string that starts with the bundle's name and a colon, with or
        // without "@" in front.
        return file.first.ends_with(".json") && (file.second.find('"' + other + ':') != std::string::npos ||
                                                 file.second.find("\"@" + other + ':') != std::string::npos);
      };
      // The empty name has to be excluded before the search, because it would reduce the pattern
      // to a quote and a colon.
      if (!name.empty() && !other.empty() && name != other && std::ranges::any_of(files, refersToOther)) {
        dependencies[name].push_back(other);
      }
    }
  }
  const nlohmann::json manifest{{"Type", "BundleManifest"}, {"Dependencies", dependencies}};
  return {{"BundleManifest.json", manifest.dump()}};
}

void Pack(const fs::path& source, const fs::path& generated, const fs::path& output, const fs::path& cacheFolder) {
  auto bundles = ReadSources(source);
  // Merging keeps entries that are already there, so a source file wins over a generated one of
  // the same path.
  bundles[""].merge(ReadFolder(generated));
  Bake(bundles, cacheFolder);
  // The right side is evaluated first, so the manifest does not see its own bundle.
  bundles["mainmanifest"] = Manifest(bundles);

  const auto downloads = output / "server" / "assets";
  // Clearing the folder keeps bundles that have left the source from lingering among the
  // downloads.
  fs::remove_all(downloads);
  for (const auto& [name, files] : bundles)
    WriteArchive(name.empty() ? output / "builtin.zip" : downloads / name, files);
}

}  // namespace
}  // namespace Zendra::Vantorra::Tools

int main(int count, char** arguments) {
  if (count != 5) {
    fmt::print(stderr, "Packs the content into bundles.\nUsage: vantorra-pack SOURCE GENERATED OUTPUT CACHE\n");
    // Wrong usage exits with 2 and a failed run with 1, so a build script can tell them apart.
    return 2;
  }
  // Portraits are rendered on machines without a display too.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  try {
    Zendra::Vantorra::Tools::Pack(arguments[1], arguments[2], arguments[3], arguments[4]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
  }
}
