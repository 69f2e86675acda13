#include "commons/system/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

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
  Descriptor(const fs::path& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) ::close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

}  // namespace

bool TryReadFileInPieces(const fs::path& path, const std::function<void(std::string_view)>& take) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return false;
  if (!file.IsOpen()) Fail("read", path);
  std::array<char, 65536> chunk;
  while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) take({chunk.data(), static_cast<std::size_t>(count)});
  }
  return true;
}

std::optional<std::string> TryReadFile(const fs::path& path) {
  std::string bytes;
  if (!TryReadFileInPieces(path, [&](std::string_view piece) { bytes += piece; })) return std::nullopt;
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  if (auto bytes = TryReadFile(path)) return std::move(*bytes);
  throw FileNotFoundException(fmt::format("Could not find file '{}'.", path.string()));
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
