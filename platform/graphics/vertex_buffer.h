#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/gpu_handle.h"

namespace Zendra::Vantorra::Platform {

/// One field of a vertex. The n-th attribute of a buffer feeds the shader input `layout(location = n)`.
struct VertexAttribute {
  /// Bytes arrive in the shader as 0 to 1.
  enum class Type { Float, Byte };

  std::size_t Offset = 0;
  int Count = 0;
  Type Of = Type::Float;
};

/// A range of a buffer's indices; by default all.
struct IndexRange {
  std::size_t First = 0;
  std::size_t Count = SIZE_MAX;
};

/// Indexed triangles of any vertex type. The driver gets them at the first draw after a change.
class VertexBuffer {
 public:
  VertexBuffer(std::size_t vertexSize, std::vector<VertexAttribute> attributes);

  void Set(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
  template <class Vertex>
  void Set(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
    Set(std::as_bytes(std::span(vertices)), indices);
  }

  std::size_t IndexCount() const { return _indices.size(); }

 private:
  friend class DrawContext;
  void Bind() const;

  std::size_t _vertexSize;
  std::vector<VertexAttribute> _attributes;
  std::vector<std::byte> _vertices;
  std::vector<std::uint32_t> _indices;
  mutable bool _isStale = true;
  mutable GpuHandle _array{GpuHandle::Kind::VertexArray};
  mutable GpuHandle _vertexStore{GpuHandle::Kind::Buffer};
  mutable GpuHandle _indexStore{GpuHandle::Kind::Buffer};
};

}  // namespace Zendra::Vantorra::Platform
