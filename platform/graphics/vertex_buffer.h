#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/graphics/gpu_handle.h"

namespace Zendra::Vantorra::Platform {

/// One field of a vertex. The n-th attribute of a buffer feeds the shader input `layout(location = n)`.
struct VertexAttribute {
  /// Bytes arrive in the shader as 0 to 1, signed shorts as -1 to 1.
  enum class Type { Float, Half, Byte, SignedShort };

  std::size_t Offset = 0;
  int Count = 0;
  Type Of = Type::Float;
};

/// A range of a buffer's indices; by default all.
struct IndexRange {
  std::size_t First = 0;
  std::size_t Count = SIZE_MAX;

  bool operator==(const IndexRange&) const = default;
};

/// Indexed triangles of any vertex type. The driver gets them at the first draw after a change, with indices of two
/// bytes where the vertices are few enough.
class VertexBuffer {
 public:
  /// Whether the buffer keeps its own copy once the driver has the triangles. Without one it has nothing to draw
  /// after the context is gone, until its owner sets them anew.
  enum class Copy { Kept, Dropped };

  VertexBuffer(std::size_t vertexSize, std::vector<VertexAttribute> attributes);

  /// Also forgets the variant.
  void Set(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, Copy copy = Copy::Kept);
  template <class Vertex>
  void Set(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices, Copy copy = Copy::Kept) {
    Set(std::as_bytes(std::span(vertices)), indices, copy);
  }
  /// Another look at the same vertices without a second copy of them: the indices in `ranges` read the attribute of
  /// that number from `values` instead, one to a vertex, as tightly packed as the attribute's type allows. Call it
  /// after `Set`; the copy of the values follows its rule.
  void SetVariant(std::size_t attribute, std::span<const std::byte> values, std::vector<IndexRange> ranges);

  /// Whether the triangles are in main memory, waiting for the driver or kept.
  bool HasCopy() const { return !_vertices.empty() || !_indices.empty() || !_variantValues.empty(); }
  /// True when the copy was dropped and the context that held the triangles is gone.
  bool NeedsContents() const { return _isDropped && !_vertexStore.IsLive(); }
  std::size_t IndexCount() const { return NeedsContents() ? 0 : _indexCount; }
  /// Changes with every `Set` and `SetVariant` (see `NewRevision`).
  std::uint64_t Revision() const { return _revision; }

 private:
  friend class DrawContext;
  void Bind() const;
  /// Of the bound buffer. A range that reaches into the variant's takes several draws; `toVariant`, if any, is told
  /// before each of them whether the variant's indices come next, so that they may be drawn otherwise.
  void DrawTriangles(IndexRange range, const std::function<void(bool isVariant)>& toVariant = {}) const;
  /// Points the bound vertex array's attributes at the vertex store; in the variant's array, one at the variant's.
  void PointAttributes(bool isVariant) const;

  std::size_t _vertexSize;
  std::vector<VertexAttribute> _attributes;
  mutable std::vector<std::byte> _vertices;
  mutable std::vector<std::byte> _indices;
  std::size_t _indexCount = 0;
  std::size_t _indexSize = sizeof(std::uint32_t);
  Copy _copy = Copy::Kept;
  mutable bool _isDropped = false;
  mutable bool _isStale = true;
  std::uint64_t _revision = NewRevision();
  mutable GpuHandle _array{GpuHandle::Kind::VertexArray};
  mutable GpuHandle _vertexStore{GpuHandle::Kind::Buffer};
  mutable GpuHandle _indexStore{GpuHandle::Kind::Buffer};

  std::size_t _variantAttribute = 0;
  /// By their first index.
  std::vector<IndexRange> _variantRanges;
  mutable std::vector<std::byte> _variantValues;
  mutable GpuHandle _variantArray{GpuHandle::Kind::VertexArray};
  mutable GpuHandle _variantStore{GpuHandle::Kind::Buffer};
};

}  // namespace Zendra::Vantorra::Platform
