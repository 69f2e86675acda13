#include "platform/core/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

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

}  // namespace
}  // namespace Zendra::Vantorra::Platform
