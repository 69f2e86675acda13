#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "commons/collections/dictionary.h"
#include "foundation/namespaces.h"

namespace Zendra::Vantorra::Game {

struct FileFinder {
  /// The files in the folder and in all below it, relative to it and sorted.
  static std::vector<std::filesystem::path> Find(const std::filesystem::path& folder);
};

/// Names a file by its path below the mapped folder.
class FileMapperKeyBuilder {
 public:
  virtual ~FileMapperKeyBuilder() = default;
  virtual std::string Build(const std::filesystem::path& relativePath) const = 0;
};

/// "Dorvik/Art/Icon.svg" gives "Dorvik_Icon.svg". A file in no sub-folder keeps its name.
class PassthroughFolderFileMapperKeyBuilder final : public FileMapperKeyBuilder {
 public:
  std::string Build(const std::filesystem::path& relativePath) const override;
};

/// For authoring tools: gives every file under a folder a key.
class FileMapper {
 public:
  explicit FileMapper(const FileMapperKeyBuilder& keyBuilder) : _keyBuilder(keyBuilder) {}

  /// Two files with one key are an argument error.
  Dictionary<std::string, std::filesystem::path> Map(const std::filesystem::path& folder) const;

 private:
  const FileMapperKeyBuilder& _keyBuilder;
};

}  // namespace Zendra::Vantorra::Game
