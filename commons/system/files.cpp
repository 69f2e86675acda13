#include "commons/system/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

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

bool WriteAll(const Descriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> TryReadFile(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file.IsOpen()) Fail("read", path);
  std::string bytes;
  std::array<char, 65536> chunk;
  while (const ssize_t count = ::read(file.Number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) Fail("read", path);
    if (count > 0) bytes.append(chunk.data(), count);
  }
  return bytes;
}

std::string ReadFile(const fs::path& path) {
  if (auto bytes = TryReadFile(path)) return std::move(*bytes);
  throw FileNotFoundException(fmt::format("Could not find file '{}'.", path.string()));
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("write", path, error.value());

  const fs::path temporary = folder / fmt::format(".{}.tmp", ToHex(RandomBytes(8)));
  const Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL);
  if (!file.IsOpen() || !WriteAll(file, bytes) || ::fsync(file.Number()) != 0 ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int cause = errno;
    ::unlink(temporary.c_str());
    Fail("write", path, cause);
  }
  // The file is in place by now, so a folder that cannot be synchronised is no failure to report.
  if (const Descriptor entries(folder, O_RDONLY | O_DIRECTORY); entries.IsOpen()) ::fsync(entries.Number());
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
