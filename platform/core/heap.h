#pragma once

namespace Zendra::Vantorra::Platform {

/// Sets the C allocator up for a program that draws: call it first thing, before other threads start.
void TuneHeap();

}  // namespace Zendra::Vantorra::Platform
