#include "platform/core/heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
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
  /// Pages that are the process's own, such as code that was patched once loaded: they cannot be read again.
  bool HasOwnPages = false;
};

/// The code mapped from files, from a list of the process's mappings: "maps", or "smaps", which also counts each
/// mapping's own pages but takes long to make, since it walks all of them.
std::vector<CodeMapping> CodeMappings(const char* list) {
  std::vector<CodeMapping> mappings;
  std::ifstream lines(list);
  bool isCode = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, path;
    std::uint64_t inode = 0;
    const auto dash = line.find('-');
    // A mapping's first line starts with its range in hex; in "smaps" the lines that follow describe it.
    if (dash != std::string::npos && dash < line.find(' ') &&
        fields >> range >> permissions >> offset >> device >> inode) {
      std::getline(fields >> std::ws, path);
      isCode = permissions == "r-xp" && inode != 0 && path.starts_with('/');
      if (isCode) {
        mappings.push_back(
            {path, std::stoull(range.substr(0, dash), nullptr, 16), std::stoull(range.substr(dash + 1), nullptr, 16)});
      }
    } else if (isCode && (line.starts_with("Private_Dirty:") || line.starts_with("Anonymous:"))) {
      std::string name;
      std::uint64_t kilobytes = 0;
      fields >> name >> kilobytes;
      mappings.back().HasOwnPages |= kilobytes > 0;
    }
  }
  return mappings;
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
  for (CodeMapping& mapping : CodeMappings("/proc/self/maps")) files[mapping.Path].push_back(std::move(mapping));
  std::erase_if(files, [&](const auto& file) {
    std::size_t size = 0;
    for (const CodeMapping& mapping : file.second) size += mapping.To - mapping.From;
    // The program's own code runs all the time.
    return size < leastCode || file.first == program;
  });

  auto& verdicts = CodeVerdicts();
  const std::lock_guard lock(verdicts.Mutex);
  if (std::ranges::any_of(files, [&](const auto& file) { return !verdicts.CanBeReadAgain.contains(file.first); })) {
    for (const CodeMapping& mapping : CodeMappings("/proc/self/smaps")) {
      if (!files.contains(mapping.Path)) continue;
      auto [verdict, isNew] = verdicts.CanBeReadAgain.try_emplace(mapping.Path, true);
      verdict->second = verdict->second && !mapping.HasOwnPages;
    }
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
