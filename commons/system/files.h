#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// The file's bytes; none when there is no such file. Any other failure is an `IOException`.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);
/// A missing file is a `FileNotFoundException`.
std::string ReadFile(const std::filesystem::path& path);

/// Creates or replaces the file, and creates its folder. Whatever interrupts this, the old file or the new one
/// remains, whole. A failure is an `IOException`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Whether a name that came from outside can only mean an entry directly inside a folder.
bool IsPlainFileName(std::string_view name);

/// A new folder that goes, with all in it, when this object does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// The folder of the running program.
std::filesystem::path ExecutableFolder();

}  // namespace Zendra::Commons::System
