#include "platform/core/heap.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "commons/system/files.h"
#include "platform/core/engine.h"

// The system allocator's own entry points: a sanitizer replaces malloc and free, but not the heap that the trim
// works on, so the pieces are taken from that heap directly.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void __libc_free(void* piece);

namespace Zendra::Vantorra::Platform {
namespace {

long ResidentBytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

constexpr std::size_t Piece = 4096, Count = 16384;
constexpr long Scattered = Piece * Count / 2;

/// Frees most of 64 MB in pieces, and hands back those that stay.
std::vector<char*> LeaveFreePiecesAmongThoseInUse() {
  constexpr std::size_t KeptEvery = 64;
  std::vector<char*> pieces(Count);
  for (char*& piece : pieces) {
    piece = static_cast<char*>(__libc_malloc(Piece));
    std::memset(piece, 1, Piece);
  }
  // The few that stay keep every free stretch away from the top of the heap, which the allocator would give back.
  for (std::size_t i = 0; i < Count; ++i) {
    if (i % KeptEvery != 0) __libc_free(std::exchange(pieces[i], nullptr));
  }
  std::erase(pieces, nullptr);
  return pieces;
}

TEST(Heap, FreedPiecesAmongThoseInUseGoBackToTheSystem) {
  const auto kept = LeaveFreePiecesAmongThoseInUse();
  const long before = ResidentBytes();
  ReturnFreeMemory();
  EXPECT_GT(before - ResidentBytes(), Scattered);
  for (char* piece : kept) __libc_free(piece);
}

TEST(Heap, TheEngineHandsFreedMemoryBackOnceASecond) {
  Engine engine;
  engine.Step(0.1);
  const auto kept = LeaveFreePiecesAmongThoseInUse();
  const long before = ResidentBytes();
  engine.Step(0.5);
  EXPECT_LT(before - ResidentBytes(), Scattered) << "handed back before a second had passed";
  engine.Step(0.5);
  EXPECT_GT(before - ResidentBytes(), Scattered);
  for (char* piece : kept) __libc_free(piece);
}

/// A file mapped as a library's code is, every page of it read.
class MappedCode {
 public:
  MappedCode(const std::filesystem::path& path, std::size_t size) : _size(size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 251);
    WriteFileAtomically(path, bytes);
    const int file = ::open(path.c_str(), O_RDONLY);
    _bytes = static_cast<char*>(::mmap(nullptr, size, PROT_READ | PROT_EXEC, MAP_PRIVATE, file, 0));
    ::close(file);
    if (_bytes == MAP_FAILED) throw std::runtime_error("cannot map " + path.string());
    for (std::size_t i = 0; i < size; i += 4096) _sum += _bytes[i];
  }
  MappedCode(const MappedCode&) = delete;
  MappedCode& operator=(const MappedCode&) = delete;
  ~MappedCode() { ::munmap(_bytes, _size); }

  /// Patched once mapped, as a loader may patch code: its own pages, which the file cannot give back.
  void Patch() {
    ::mprotect(_bytes, _size, PROT_READ | PROT_WRITE);
    _bytes[_size / 2] = 'x';
    ::mprotect(_bytes, _size, PROT_READ | PROT_EXEC);
  }
  char At(std::size_t i) const { return _bytes[i]; }

 private:
  std::size_t _size;
  char* _bytes = nullptr;
  long _sum = 0;
};

TEST(Heap, LargeCodeThatTheFileHoldsLeavesTheResidentSetAndReadsTheSameAfterwards) {
  constexpr std::size_t Large = 24 << 20, Small = 4 << 20;
  // Libraries of the process that are as large, such as a graphics driver's, go first.
  ReleaseIdleCode(Small * 2);
  const TemporaryFolder folder;
  const MappedCode large(folder.Path() / "large", Large);
  const MappedCode small(folder.Path() / "small", Small);
  MappedCode patched(folder.Path() / "patched", Large);
  patched.Patch();
  const long before = ResidentBytes();
  EXPECT_GE(ReleaseIdleCode(Small * 2), Large);
  // The large file's pages went; the small file's and the patched one's stayed.
  const long released = before - ResidentBytes();
  EXPECT_GT(released, static_cast<long>(Large * 9 / 10));
  EXPECT_LT(released, static_cast<long>(Large + Small));
  for (const std::size_t i : {std::size_t{0}, Large / 2, Large - 1}) EXPECT_EQ(large.At(i), static_cast<char>(i % 251));
  EXPECT_EQ(patched.At(Large / 2), 'x');
  EXPECT_EQ(patched.At(Large / 2 + 1), static_cast<char>((Large / 2 + 1) % 251));
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
