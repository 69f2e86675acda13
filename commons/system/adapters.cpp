/*
 * Console, folder and module access goes through the calling thread's adapter, so setting another
 * one changes what these functions reach on that thread alone. The upward search lists each folder
 * through that adapter's GetFiles, and the base path is the folder of what the search finds.
 */
#include "commons/system/adapters.h"

#include <dlfcn.h>
#include <fnmatch.h>

#include <algorithm>
#include <iostream>

#include "commons/errors.h"

namespace Zendra::Commons::System {

namespace fs = std::filesystem;

ConsoleAdapter::ConsoleAdapter() : ConsoleAdapter(std::cin, std::cout) {}

int ConsoleAdapter::Read() { return Current().In().get(); }

std::optional<std::string> ConsoleAdapter::ReadLine() {
  std::string line;
  return std::getline(Current().In(), line) ? std::optional(line) : std::nullopt;
}

void ConsoleAdapter::WriteText(const std::string& text) { Current().Out() << text << std::flush; }

fs::path FindInParents(const std::string& pattern, const fs::path& start) {
  // A relative path would run out at its own first part, so it is made absolute first. This throws
  // when the start does not exist.
  for (fs::path folder = fs::canonical(start);; folder = folder.parent_path()) {
    for (const fs::path& file : DirectoryAdapter::Current().GetFiles(folder)) {
      if (::fnmatch(pattern.c_str(), file.filename().c_str(), 0) == 0) return file;
    }
    // The root is its own parent, so the loop has to end here, once the root itself was searched.
    if (folder == folder.root_path()) break;
  }
  throw FileNotFoundException(fmt::format("Can not find {0} in any parent to '{1}'", pattern, start.string()));
}

std::vector<fs::path> DirectoryAdapter::GetFiles(const fs::path& path) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(path)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the first match in FindInParents predictable.
  std::ranges::sort(files);
  return files;
}

fs::path DirectoryAdapter::GetBasePath() {
  try {
    return FindInParents("*.workspace", fs::current_path()).parent_path();
  } catch (const std::exception&) {
    // A folder on the way up that cannot be listed leads here too, not only a missing match.
    return fs::current_path();
  }
}

AssemblyAdapter::Assembly AssemblyAdapter::Load(const std::string& name) {
  void* module = ::dlopen(name.c_str(), RTLD_NOW);
  // With RTLD_NOW, unresolved functions already fail here rather than at their first call.
  if (!module) throw FileNotFoundException(fmt::format("Could not load '{}': {}", name, ::dlerror()));
  return {module, ::dlclose};
}

}  // namespace Zendra::Commons::System
