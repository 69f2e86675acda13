#pragma once

#include <cstdint>

#include "commons/namespaces.h"

namespace Zendra::Vantorra::Platform {

/// A number that no other texture or buffer has had, nor this one before: a picture drawn from it holds as long as
/// the number does.
std::uint64_t NewRevision();

/// Owns one object of the graphics driver. It reads as empty once the context that made the object is gone,
/// so its owner makes the object anew at the next draw.
class GpuHandle {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  explicit GpuHandle(Kind kind) : _kind(kind) {}
  GpuHandle(const GpuHandle&) = delete;
  GpuHandle& operator=(const GpuHandle&) = delete;
  ~GpuHandle() { Reset(); }

  /// Makes the object unless it exists, and tells whether it is new.
  bool Ensure();
  void Reset();
  unsigned Name() const { return _name; }
  /// Whether the object exists in the context that is open now.
  bool IsLive() const;

  /// For the window, when it closes its context.
  static void ForgetAll();
  /// A number for the context that is open now, which no later context has.
  static unsigned LiveContext();

 private:
  Kind _kind;
  unsigned _name = 0;
  unsigned _context = 0;
};

}  // namespace Zendra::Vantorra::Platform
