#pragma once

namespace Zendra::Vantorra::Platform {

/// Sets the C allocator up for a program that draws: call it first thing, before other threads start.
void TuneHeap();
/// Gives the pages that the heap holds free back to the system. It takes a few milliseconds: call it where much was
/// just freed, such as after a change of scene. Freed pieces are scattered between those still in use, so the
/// allocator hands back only those at the top of its heap by itself.
void ReturnFreeMemory();

}  // namespace Zendra::Vantorra::Platform
