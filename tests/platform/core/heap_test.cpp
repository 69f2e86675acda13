#include "platform/core/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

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

TEST(Heap, FreedPiecesAmongThoseInUseGoBackToTheSystem) {
  constexpr std::size_t Piece = 4096, Count = 16384, KeptEvery = 64;
  std::vector<char*> pieces(Count);
  for (char*& piece : pieces) {
    piece = static_cast<char*>(__libc_malloc(Piece));
    std::memset(piece, 1, Piece);
  }
  // The few that stay keep every free stretch away from the top of the heap, which the allocator would give back.
  for (std::size_t i = 0; i < Count; ++i) {
    if (i % KeptEvery != 0) __libc_free(std::exchange(pieces[i], nullptr));
  }
  const long before = ResidentBytes();
  ReturnFreeMemory();
  EXPECT_GT(before - ResidentBytes(), static_cast<long>(Piece * Count / 2));
  for (char* piece : pieces) __libc_free(piece);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
