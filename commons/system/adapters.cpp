#include "commons/system/adapters.h"

#include <dlfcn.h>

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

std::vector<fs::path> DirectoryAdapter::GetFiles(const fs::path& path) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(path)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

fs::path DirectoryAdapter::GetBasePath() {
  const fs::path start = fs::current_path();
  try {
    for (fs::path folder = start;; folder = folder.parent_path()) {
      if (std::ranges::count(GetFiles(folder), ".workspace", &fs::path::extension) > 0) return folder;
      if (folder == folder.root_path()) return start;
    }
  } catch (const fs::filesystem_error&) {
    return start;
  }
}

AssemblyAdapter::Assembly AssemblyAdapter::Load(const std::string& name) {
  void* module = ::dlopen(name.c_str(), RTLD_NOW);
  if (!module) throw FileNotFoundException(fmt::format("Could not load '{}': {}", name, ::dlerror()));
  return {module, ::dlclose};
}

}  // namespace Zendra::Commons::System
