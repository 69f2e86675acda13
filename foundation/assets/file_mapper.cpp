/*
 * Finds the files under a folder and gives each one a short key made by a replaceable builder.
 * Paths stay relative until the key is built and are joined to the folder again for the result.
 */
#include "foundation/assets/file_mapper.h"

#include <algorithm>

namespace Zendra::Vantorra::Game {

namespace fs = std::filesystem;

std::vector<fs::path> FileFinder::Find(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // Directory iteration has no specified order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::string PassthroughFolderFileMapperKeyBuilder::Build(const fs::path& relativePath) const {
  const std::string name = relativePath.filename();
  // Folders in between are dropped, so "Dorvik/Icon.svg" and "Dorvik/Art/Icon.svg" get the same
  // key and cannot be mapped together.
  return relativePath.has_parent_path() ? relativePath.begin()->string() + '_' + name : name;
}

Dictionary<std::string, fs::path> FileMapper::Map(const fs::path& folder) const {
  Dictionary<std::string, fs::path> files;
  for (const fs::path& file : FileFinder::Find(folder)) files.Add(_keyBuilder.Build(file), folder / file);
  return files;
}

}  // namespace Zendra::Vantorra::Game
