#include "platform/core/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace Zendra::Vantorra::Platform {

namespace {

/// Pictures, bundles and downloads come and go in pieces of a megabyte or more.
constexpr int LargePiece = 256 << 10;

/// A stretch of a library's code, as the kernel lists it.
struct CodeMapping {
  std::uintptr_t From = 0, To = 0;
  /// Pages that are the process's own, such as code that was patched once loaded: they cannot be read again.
  bool HasOwnPages = false;
};

/// The stretches of code that each file mapped into the process holds.
std::map<std::string, std::vector<CodeMapping>> CodeByFile() {
  std::map<std::string, std::vector<CodeMapping>> files;
  std::ifstream maps("/proc/self/smaps");
  CodeMapping* mapping = nullptr;
  for (std::string line; std::getline(maps, line);) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, path;
    std::uint64_t inode = 0;
    const auto dash = line.find('-');
    // A mapping's first line starts with its range in hex; the lines that follow describe it.
    if (dash != std::string::npos && dash < line.find(' ') &&
        fields >> range >> permissions >> offset >> device >> inode) {
      std::getline(fields >> std::ws, path);
      mapping = nullptr;
      if (permissions != "r-xp" || inode == 0 || path.empty() || path.front() != '/') continue;
      mapping = &files[path].emplace_back();
      mapping->From = std::stoull(range.substr(0, dash), nullptr, 16);
      mapping->To = std::stoull(range.substr(dash + 1), nullptr, 16);
    } else if (mapping && (line.starts_with("Private_Dirty:") || line.starts_with("Anonymous:"))) {
      std::string name;
      std::uint64_t kilobytes = 0;
      fields >> name >> kilobytes;
      mapping->HasOwnPages |= kilobytes > 0;
    }
  }
  return files;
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
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  std::size_t released = 0;
  for (const auto& [path, mappings] : CodeByFile()) {
    std::size_t size = 0;
    bool hasOwnPages = false;
    for (const CodeMapping& mapping : mappings) {
      size += mapping.To - mapping.From;
      hasOwnPages |= mapping.HasOwnPages;
    }
    // The program's own code runs all the time.
    if (size < leastCode || hasOwnPages || (!error && path == program.string())) continue;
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
