#include "commons/system/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

#include "commons/errors.h"
#include "commons/hashing.h"

namespace Zendra::Commons::System {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
  throw IOException(fmt::format("Cannot {} '{}': {}.", action, path.string(), std::generic_category().message(error)));
}

class Descriptor {
 public:
  /// Not open.
  Descriptor() = default;
  Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(Descriptor other) noexcept {
    std::swap(_number, other._number);
    return *this;
  }
  ~Descriptor() {
    if (IsOpen()) ::close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }
  int Release() { return std::exchange(_number, -1); }

 private:
  int _number = -1;
};

bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

[[noreturn]] void Refuse(std::string_view action, const fs::path& path, std::string_view why) {
  throw IOException(fmt::format("Cannot {} '{}': {}.", action, path.string(), why));
}

/// Why a file of that mode is refused; empty for a plain one.
std::string_view StrangenessOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "it is a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  return S_ISREG(mode) ? "" : "it is not a file";
}

/// Whether the real place of `file` lies in the folder of `path`, which it was reached by.
bool IsInFolderOf(const fs::path& path, const fs::path& file) {
  std::error_code error;
  const fs::path folder = fs::canonical(path.has_parent_path() ? path.parent_path() : ".", error);
  if (error) return false;
  const auto [end, inFolder] = std::ranges::mismatch(folder, file);
  return end == folder.end() && inFolder != file.end();
}

/// Refuses an open file that is no plain file, or unless `mayLeaveFolder` none of the path's folder.
void RequirePlain(std::string_view action, const fs::path& path, const Descriptor& file, bool mayLeaveFolder) {
  struct stat opened{};
  if (::fstat(file.Number(), &opened) != 0) Fail(action, path);
  if (const auto why = StrangenessOf(opened.st_mode); !why.empty()) Refuse(action, path, why);
  if (mayLeaveFolder) return;
  // What the descriptor itself leads to, so that no link can be swapped in after a check.
  std::error_code error;
  const fs::path real = fs::read_symlink(fmt::format("/proc/self/fd/{}", file.Number()), error);
  if (error || !IsInFolderOf(path, real)) Refuse(action, path, "it leads out of its folder");
}

/// Whether the opened file has a name besides the one it was opened by: a hard link, which unlike a symbolic one
/// cannot tell where its other names are.
bool HasOtherNames(std::string_view action, const fs::path& path, const Descriptor& file) {
  struct stat opened{};
  if (::fstat(file.Number(), &opened) != 0) Fail(action, path);
  return opened.st_nlink > 1;
}

/// Opens the path only if it holds a plain file of its own folder, or of any with `mayLeaveFolder`: see the header.
/// Not open when there is none.
Descriptor OpenPlain(const fs::path& path, int flags, std::string_view action, bool mayLeaveFolder = false) {
  // A device is not even opened, since opening some does something; a pipe is opened without waiting, in case one
  // takes the place of the file meanwhile.
  struct stat seen{};
  if (::stat(path.c_str(), &seen) != 0) {
    if (IsMissing(errno)) return {};
    Fail(action, path);
  }
  if (const auto why = StrangenessOf(seen.st_mode); !why.empty()) Refuse(action, path, why);
  Descriptor file(path, flags | O_NONBLOCK | O_NOCTTY);
  if (!file.IsOpen() && IsMissing(errno)) return {};
  if (!file.IsOpen()) Fail(action, path);
  RequirePlain(action, path, file, mayLeaveFolder);
  return file;
}

}  // namespace

bool TryReadFileInPieces(const fs::path& path, const std::function<void(std::string_view)>& take,
                         std::uintmax_t largest) {
  const Descriptor file = OpenPlain(path, O_RDONLY, "read");
  if (!file.IsOpen()) return false;
  struct stat seen{};
  if (::fstat(file.Number(), &seen) != 0) Fail("read", path);
  const auto tooLarge = [&] { Refuse("read", path, fmt::format("it is larger than {} bytes", largest)); };
  if (static_cast<std::uintmax_t>(seen.st_size) > largest) tooLarge();
  // The file may grow while it is read.
  std::uintmax_t total = 0;
  std::array<char, 65536> chunk;
  while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count <= 0) continue;
    if ((total += count) > largest) tooLarge();
    take({chunk.data(), static_cast<std::size_t>(count)});
  }
  return true;
}

std::optional<std::string> TryReadFile(const fs::path& path, std::uintmax_t largest) {
  std::string bytes;
  if (!TryReadFileInPieces(path, [&](std::string_view piece) { bytes += piece; }, largest)) return std::nullopt;
  return bytes;
}

std::string ReadFile(const fs::path& path, std::uintmax_t largest) {
  if (auto bytes = TryReadFile(path, largest)) return std::move(*bytes);
  throw FileNotFoundException(fmt::format("Could not find file '{}'.", path.string()));
}

bool IsStrangeFile(const fs::path& path) {
  struct stat seen{};
  if (::stat(path.c_str(), &seen) != 0) {
    // A link that leads nowhere is strange too: whatever follows it creates a file elsewhere.
    return !IsMissing(errno) || ::lstat(path.c_str(), &seen) == 0;
  }
  std::error_code error;
  const fs::path real = fs::canonical(path, error);
  return !StrangenessOf(seen.st_mode).empty() || error || !IsInFolderOf(path, real);
}

bool HasOtherNames(const fs::path& path) {
  struct stat seen{};
  return ::stat(path.c_str(), &seen) == 0 && seen.st_nlink > 1;
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) Fail("write", path, error.value());
  }
  // Only the entry goes, not what a link leads to.
  if (IsStrangeFile(path) && ::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("write", path);
  Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY);
  if (!file.IsOpen()) Fail("write", path);
  RequirePlain("write", path, file, false);
  // A file with another name may be anyone's, anywhere on the disk, so this name is given up for a file of its own.
  if (HasOtherNames("write", path, file)) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("write", path);
    file = Descriptor(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NONBLOCK | O_NOCTTY);
    if (!file.IsOpen()) Fail("write", path);
  }
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", path);
    if (written > 0) bytes.remove_prefix(written);
  }
}

OpenedFile::OpenedFile(const fs::path& path) : _path(path) {
  Descriptor file = OpenPlain(path, O_RDONLY, "open", true);
  if (!file.IsOpen()) throw FileNotFoundException(fmt::format("Could not find file '{}'.", path.string()));
  // It was opened without waiting, in case a pipe took its place; a plain file never waits anyway, but whoever reads
  // it may expect a descriptor that does.
  if (::fcntl(file.Number(), F_SETFL, ::fcntl(file.Number(), F_GETFL) & ~O_NONBLOCK) != 0) Fail("open", path);
  _descriptor = file.Release();
}

OpenedFile::~OpenedFile() {
  if (_descriptor >= 0) ::close(_descriptor);
}

void OpenedFile::ReadInPieces(const std::function<void(std::string_view)>& take) const {
  if (_descriptor < 0) throw InvalidOperationException("The file was handed on already.");
  std::array<char, 65536> chunk;
  for (off_t offset = 0;;) {
    const ssize_t count = ::pread(_descriptor, chunk.data(), chunk.size(), offset);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("read", _path);
    if (count == 0) return;
    offset += count;
    take({chunk.data(), static_cast<std::size_t>(count)});
  }
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  FileReplacement file(path);
  file.Write(bytes);
  file.Commit();
}

FileReplacement::FileReplacement(fs::path path) : _path(std::move(path)) {
  const fs::path folder = _path.has_parent_path() ? _path.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail(error.value());
  _temporary = folder / fmt::format(".{}.tmp", ToHex(RandomBytes(8)));
  _descriptor = ::open(_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (_descriptor < 0) Fail(errno);
}

FileReplacement::~FileReplacement() {
  if (_descriptor < 0) return;
  ::close(_descriptor);
  ::unlink(_temporary.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
  if (_descriptor < 0) throw InvalidOperationException("The file was put in place already.");
  while (!bytes.empty()) {
    const ssize_t written = ::write(_descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail(errno);
    if (written > 0) bytes.remove_prefix(written);
  }
}

void FileReplacement::Commit() {
  if (_descriptor < 0) throw InvalidOperationException("The file was put in place already.");
  if (::fsync(_descriptor) != 0 || ::close(std::exchange(_descriptor, -1)) != 0 ||
      ::rename(_temporary.c_str(), _path.c_str()) != 0) {
    Fail(errno);
  }
  // The file is in place by now, so a folder that cannot be synchronised is no failure to report.
  const fs::path folder = _path.has_parent_path() ? _path.parent_path() : ".";
  if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries.IsOpen()) ::fsync(entries.Number());
}

void FileReplacement::Fail(int cause) {
  if (_descriptor >= 0) ::close(std::exchange(_descriptor, -1));
  if (!_temporary.empty()) ::unlink(_temporary.c_str());
  System::Fail("write", _path, cause);
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view Forbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(Forbidden) == std::string_view::npos;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "zendra-XXXXXX";
  if (!::mkdtemp(pattern.data())) Fail("create", pattern);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(_path, ignored);
}

fs::path ExecutableFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace Zendra::Commons::System
