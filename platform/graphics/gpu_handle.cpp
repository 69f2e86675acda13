/*
 * Makes and deletes the driver's objects, and tells which of them outlived their context. A handle
 * remembers the number of the context it was made in and is live while that equals the shared
 * `liveContext`. Raising that number thus makes every older handle stale at once, without visiting
 * any.
 */
#include "platform/graphics/gpu_handle.h"

#include <GLES3/gl3.h>

#include <atomic>

namespace Zendra::Vantorra::Platform {
namespace {

// Starts at 1, as a handle's 0 means that it has made nothing.
unsigned liveContext = 1;

}  // namespace

std::uint64_t NewRevision() {
  // Pictures are painted on workers too.
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

bool GpuHandle::Ensure() {
  if (_context == liveContext) return false;
  switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_name); break;
    case Kind::Buffer: glGenBuffers(1, &_name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
    case Kind::Program: _name = glCreateProgram(); break;
  }
  _context = liveContext;
  return true;
}

void GpuHandle::Reset() {
  // In a later context the old name may belong to another object, so it is dropped without a
  // delete.
  if (_context == liveContext) {
    switch (_kind) {
      case Kind::Texture: glDeleteTextures(1, &_name); break;
      case Kind::Buffer: glDeleteBuffers(1, &_name); break;
      case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
      case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
      case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
      case Kind::Program: glDeleteProgram(_name); break;
    }
  }
  _name = 0;
  _context = 0;
}

bool GpuHandle::IsLive() const { return _context == liveContext; }

void GpuHandle::ForgetAll() { ++liveContext; }

unsigned GpuHandle::LiveContext() { return liveContext; }

}  // namespace Zendra::Vantorra::Platform
