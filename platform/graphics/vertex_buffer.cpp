#include "platform/graphics/vertex_buffer.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <limits>
#include <utility>

namespace Zendra::Vantorra::Platform {

VertexBuffer::VertexBuffer(std::size_t vertexSize, std::vector<VertexAttribute> attributes)
    : _vertexSize(vertexSize), _attributes(std::move(attributes)) {}

void VertexBuffer::Set(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, Copy copy) {
  _vertices.assign(vertices.begin(), vertices.end());
  // The driver keeps the indices as they are sent, and most meshes have far fewer vertices than four bytes count.
  const bool isShort = vertices.size() / _vertexSize <= std::numeric_limits<std::uint16_t>::max() + 1;
  _indexSize = isShort ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
  _indices.resize(indices.size() * _indexSize);
  if (isShort) {
    for (std::size_t i = 0; i < indices.size(); ++i) {
      const auto index = static_cast<std::uint16_t>(indices[i]);
      std::memcpy(&_indices[i * sizeof(index)], &index, sizeof(index));
    }
  } else if (!indices.empty()) {
    std::memcpy(_indices.data(), indices.data(), indices.size_bytes());
  }
  _indexCount = indices.size();
  _copy = copy;
  _isDropped = false;
  _isStale = true;
}

void VertexBuffer::Bind() const {
  if (NeedsContents()) return;
  const bool isNew = _array.Ensure();
  glBindVertexArray(_array.Name());
  if (!isNew && !_isStale) return;

  _vertexStore.Ensure();
  _indexStore.Ensure();
  glBindBuffer(GL_ARRAY_BUFFER, _vertexStore.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexStore.Name());
  const GLenum usage = isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices), _vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(_indices), _indices.data(), usage);
  _isStale = false;
  if (_copy == Copy::Dropped) {
    _vertices = std::vector<std::byte>();
    _indices = std::vector<std::byte>();
    _isDropped = true;
  }
  if (!isNew) return;

  for (GLuint location = 0; location < _attributes.size(); ++location) {
    using enum VertexAttribute::Type;
    const VertexAttribute& attribute = _attributes[location];
    const GLenum type = attribute.Of == Half          ? GL_HALF_FLOAT
                        : attribute.Of == Byte        ? GL_UNSIGNED_BYTE
                        : attribute.Of == SignedShort ? GL_SHORT
                                                      : GL_FLOAT;
    const bool isNormalized = attribute.Of == Byte || attribute.Of == SignedShort;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.Count, type, isNormalized, static_cast<GLsizei>(_vertexSize),
                          reinterpret_cast<const void*>(attribute.Offset));
  }
}

void VertexBuffer::DrawTriangles(IndexRange range) const {
  const bool isShort = _indexSize == sizeof(std::uint16_t);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.Count), isShort ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(range.First * _indexSize));
}

}  // namespace Zendra::Vantorra::Platform
