#pragma once

#include <cstddef>

namespace Zendra::Vantorra::Platform {

/// Sets the C allocator up for a program that draws: call it first thing, before other threads start.
void TuneHeap();
/// Gives the pages that the heap holds free back to the system. It takes a few milliseconds: call it where much was
/// just freed, such as after a change of scene. Freed pieces are scattered between those still in use, so the
/// allocator hands back only those at the top of its heap by itself.
void ReturnFreeMemory();
/// Unmaps the code of the libraries that hold at least `leastCode` bytes of it, but for the program's own: what runs
/// again is mapped again where it runs, from the system's cache of the file. A software renderer's shader compiler is
/// such a library, run only when a new shader is compiled; the kernel maps much of it while it loads, since each page
/// that runs brings its neighbours along. It takes a few milliseconds: call it where a scene has changed. Returns the
/// bytes of code unmapped, resident or not.
std::size_t ReleaseIdleCode(std::size_t leastCode = std::size_t{16} << 20);

}  // namespace Zendra::Vantorra::Platform
