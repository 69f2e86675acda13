#include "platform/graphics/vertex_buffer.h"

#include <GLES3/gl3.h>

#include <utility>

namespace Zendra::Vantorra::Platform {

VertexBuffer::VertexBuffer(std::size_t vertexSize, std::vector<VertexAttribute> attributes)
    : _vertexSize(vertexSize), _attributes(std::move(attributes)) {}

void VertexBuffer::Set(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, Copy copy) {
  _vertices.assign(vertices.begin(), vertices.end());
  _indices.assign(indices.begin(), indices.end());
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
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), usage);
  _isStale = false;
  if (_copy == Copy::Dropped) {
    _vertices = std::vector<std::byte>();
    _indices = std::vector<std::uint32_t>();
    _isDropped = true;
  }
  if (!isNew) return;

  for (GLuint location = 0; location < _attributes.size(); ++location) {
    const VertexAttribute& attribute = _attributes[location];
    const bool isByte = attribute.Of == VertexAttribute::Type::Byte;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.Count, isByte ? GL_UNSIGNED_BYTE : GL_FLOAT, isByte,
                          static_cast<GLsizei>(_vertexSize), reinterpret_cast<const void*>(attribute.Offset));
  }
}

}  // namespace Zendra::Vantorra::Platform
