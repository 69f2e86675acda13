#include "platform/core/heap.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Zendra::Vantorra::Platform {

namespace {

/// Pictures, bundles and downloads come and go in pieces of a megabyte or more.
constexpr int LargePiece = 256 << 10;

/// A stretch of code that a file holds, as the kernel lists it.
struct CodeMapping {
  std::string Path;
  std::uintptr_t From = 0, To = 0;
};

/// The code mapped from files, from the kernel's list of the process's mappings.
std::vector<CodeMapping> CodeMappings() {
  std::vector<CodeMapping> mappings;
  std::ifstream lines("/proc/self/maps");
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, path;
    std::uint64_t inode = 0;
    if (!(fields >> range >> permissions >> offset >> device >> inode)) continue;
    std::getline(fields >> std::ws, path);
    if (permissions != "r-xp" || inode == 0 || !path.starts_with('/')) continue;
    const auto dash = range.find('-');
    mappings.push_back(
        {path, std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16)});
  }
  return mappings;
}

/// Whether a mapping holds pages of the process's own, from the kernel's map of its pages: one that is there or
/// swapped out, but not the file's. Answers nothing where the map cannot be read. The list of mappings that also
/// counts such pages takes some 10 ms to make, since it walks every mapping; this reads a few libraries' pages only.
std::optional<bool> HasOwnPages(const CodeMapping& mapping) {
  constexpr std::uint64_t IsPresent = std::uint64_t{1} << 63, IsSwapped = std::uint64_t{1} << 62,
                          IsFilePage = std::uint64_t{1} << 61;
  static const long pageSize = sysconf(_SC_PAGESIZE);
  const int pages = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (pages < 0) return std::nullopt;
  std::vector<std::uint64_t> entries(4096);
  std::optional<bool> hasOwn = false;
  for (std::uintptr_t page = mapping.From / pageSize, end = mapping.To / pageSize; page < end && !*hasOwn;) {
    const std::size_t count = std::min<std::size_t>(entries.size(), end - page);
    const auto read =
        ::pread(pages, entries.data(), count * sizeof(std::uint64_t), static_cast<off_t>(page * sizeof(std::uint64_t)));
    if (read != static_cast<ssize_t>(count * sizeof(std::uint64_t))) {
      hasOwn.reset();
      break;
    }
    hasOwn = std::ranges::any_of(
        entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(count), [](std::uint64_t entry) {
          return (entry & IsSwapped) != 0 || ((entry & IsPresent) != 0 && (entry & IsFilePage) == 0);
        });
    page += count;
  }
  ::close(pages);
  return hasOwn;
}

struct Verdicts {
  std::mutex Mutex;
  /// Whether each file's code, once looked at, can be read from the file again. It stays so.
  std::map<std::string, bool> CanBeReadAgain;
};

Verdicts& CodeVerdicts() {
  static Verdicts verdicts;
  return verdicts;
}

}  // namespace

void TuneHeap() {
  // Each thread that allocates would otherwise get a heap of its own, up to eight for each core, and what it frees
  // stays in its heap for good. Two serve the main thread, the workers and the graphics driver's threads with little
  // waiting.
  mallopt(M_ARENA_MAX, 2);
  // Mapped by itself, a large piece goes back to the system when it is freed, instead of leaving a hole in a heap.
  // Setting it also stops the allocator from raising the threshold each time such a piece is freed.
  mallopt(M_MMAP_THRESHOLD, LargePiece);
}

void ReturnFreeMemory() { malloc_trim(0); }

std::size_t ReleaseIdleCode(std::size_t leastCode) {
  std::error_code error;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
  std::map<std::string, std::vector<CodeMapping>> files;
  for (CodeMapping& mapping : CodeMappings()) files[mapping.Path].push_back(std::move(mapping));
  std::erase_if(files, [&](const auto& file) {
    std::size_t size = 0;
    for (const CodeMapping& mapping : file.second) size += mapping.To - mapping.From;
    // The program's own code runs all the time.
    return size < leastCode || file.first == program;
  });

  auto& verdicts = CodeVerdicts();
  const std::lock_guard lock(verdicts.Mutex);
  for (const auto& [path, mappings] : files) {
    if (verdicts.CanBeReadAgain.contains(path)) continue;
    // Where the pages cannot be told apart, they stay.
    verdicts.CanBeReadAgain[path] = std::ranges::all_of(
        mappings, [](const CodeMapping& mapping) { return HasOwnPages(mapping) == std::optional<bool>(false); });
  }
  std::size_t released = 0;
  for (const auto& [path, mappings] : files) {
    const auto verdict = verdicts.CanBeReadAgain.find(path);
    if (verdict == verdicts.CanBeReadAgain.end() || !verdict->second) continue;
    for (const CodeMapping& mapping : mappings) {
      // Pages of a file that are only read come back from the file, or from the system's cache of it.
      if (madvise(reinterpret_cast<void*>(mapping.From), mapping.To - mapping.From, MADV_DONTNEED) == 0) {
        released += mapping.To - mapping.From;
      }
    }
  }
  return released;
}

}  // namespace Zendra::Vantorra::Platform
