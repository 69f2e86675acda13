#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// The file's bytes; none when there is no such file. Any other failure is an `IOException`.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);
/// A missing file is a `FileNotFoundException`.
std::string ReadFile(const std::filesystem::path& path);
/// Hands the file's bytes to `take` a piece at a time, so that a large file never sits whole in memory. False when
/// there is no such file; any other failure is an `IOException`.
bool TryReadFileInPieces(const std::filesystem::path& path, const std::function<void(std::string_view)>& take);

/// Creates or replaces the file, and creates its folder. Whatever interrupts this, the old file or the new one
/// remains, whole. A failure is an `IOException`.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Writes a new file piece by piece beside the old one, and puts it in place on `Commit`: until then the old file, or
/// none, remains. A replacement that is never committed leaves nothing behind. A failure is an `IOException`.
class FileReplacement {
 public:
  /// Creates the folder.
  explicit FileReplacement(std::filesystem::path path);
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement();

  void Write(std::string_view bytes);
  /// Once only, and no writing after it.
  void Commit();

 private:
  [[noreturn]] void Fail(int cause);

  std::filesystem::path _path;
  std::filesystem::path _temporary;
  int _descriptor = -1;
};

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
