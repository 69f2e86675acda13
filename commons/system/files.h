#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "commons/namespaces.h"

namespace Zendra::Commons::System {

/// The most that a read takes unless it is told otherwise: far beyond any file that the game writes itself.
inline constexpr std::uintmax_t LargestFileRead = std::uintmax_t{64} << 20;

// Every read and every append below takes only a plain file of the path's own folder. A pipe, a device, a socket, a
// link that leads out of the folder, or a file larger than the read allows is refused with an `IOException`, as a
// file that cannot be read, and a pipe is refused without waiting for its other end: whatever is put into a folder,
// its reader can neither stall, nor read without end, nor be led elsewhere. A link within the folder is followed.

/// The file's bytes; none when there is no such file. Any other failure is an `IOException`.
std::optional<std::string> TryReadFile(const std::filesystem::path& path, std::uintmax_t largest = LargestFileRead);
/// A missing file is a `FileNotFoundException`.
std::string ReadFile(const std::filesystem::path& path, std::uintmax_t largest = LargestFileRead);
/// Hands the file's bytes to `take` a piece at a time, so that a large file never sits whole in memory. False when
/// there is no such file; any other failure is an `IOException`.
bool TryReadFileInPieces(const std::filesystem::path& path, const std::function<void(std::string_view)>& take,
                         std::uintmax_t largest = LargestFileRead);
/// Whether something is at the path that the reads above refuse; false when nothing is there.
bool IsStrangeFile(const std::filesystem::path& path);

/// A plain file opened once for reading, such as an archive that is checked before it is read: everything is checked
/// on the opened file itself, so whatever takes the path's place meanwhile, what is checked is what is read. A pipe,
/// a device or a socket is refused without waiting for its other end. Unlike the reads above, a link may lead out of
/// the folder.
class OpenedFile {
 public:
  /// A missing file is a `FileNotFoundException`; anything else that cannot be opened or is refused, an
  /// `IOException`.
  explicit OpenedFile(const std::filesystem::path& path);
  OpenedFile(OpenedFile&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;
  ~OpenedFile();

  /// Hands all of its bytes to `take` a piece at a time, from the start whatever was read before, and leaves the
  /// place where the next read begins as it was.
  void ReadInPieces(const std::function<void(std::string_view)>& take) const;
  /// For a reader that closes it itself; this object is then done with.
  int Release() { return std::exchange(_descriptor, -1); }

 private:
  std::filesystem::path _path;
  int _descriptor = -1;
};

/// Whether the file has a name besides this one, as a hard link gives it: that name may be anywhere on the disk, and
/// the file anyone's. False when nothing is there.
bool HasOtherNames(const std::filesystem::path& path);

/// Adds the bytes to the end of the file, creating it and its folder. Something else in the file's place, which a
/// read would refuse, or a file that has other names, is first replaced by an empty file, so that what is added goes
/// nowhere else. A failure is an `IOException`.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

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
