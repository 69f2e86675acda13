#include "platform/core/heap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace Zendra::Vantorra::Platform {
namespace {

long ResidentBytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
}

TEST(Heap, FreedPiecesAmongThoseInUseGoBackToTheSystem) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "The sanitizer brings an allocator of its own.";
#endif
#endif
  constexpr std::size_t Piece = 4096, Count = 16384, KeptEvery = 64;
  std::vector<char*> pieces(Count);
  for (char*& piece : pieces) {
    piece = static_cast<char*>(std::malloc(Piece));
    std::memset(piece, 1, Piece);
  }
  // The few that stay keep every free stretch away from the top of the heap, which the allocator would give back.
  for (std::size_t i = 0; i < Count; ++i) {
    if (i % KeptEvery != 0) std::free(std::exchange(pieces[i], nullptr));
  }
  const long before = ResidentBytes();
  ReturnFreeMemory();
  EXPECT_GT(before - ResidentBytes(), static_cast<long>(Piece * Count / 2));
  for (char* piece : pieces) std::free(piece);
}

}  // namespace
}  // namespace Zendra::Vantorra::Platform
