/*
 * Holds indexed triangles in main memory and hands them to OpenGL ES when they are next bound.
 * Setting the triangles or a variant only fills vectors and marks them stale; binding uploads them
 * and, where no copy is to be kept, frees the vectors. Drawing relies on the vertex array that
 * binding left current, and switches to a second one for the index ranges that read one attribute
 * from the variant's values. Both arrays share the vertex and index stores.
 */
#include "platform/graphics/vertex_buffer.h"

#include <GLES3/gl3.h>

#include <algorithm>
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
  // With 65,536 vertices the highest index is 65,535, which still fits two bytes; one vertex more
  // takes four.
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
  _revision = NewRevision();
  _variantRanges.clear();
  _variantValues.clear();
}

void VertexBuffer::SetVariant(std::size_t attribute, std::span<const std::byte> values,
                              std::vector<IndexRange> ranges) {
  // Ranges that start past the end go first, or the subtraction below would wrap around.
  std::erase_if(ranges, [&](const IndexRange& range) { return range.Count == 0 || range.First >= _indexCount; });
  // Of 36 indices, a range of 12 from 30 keeps 6. A default count of SIZE_MAX is cut too, so that
  // First + Count cannot overflow while drawing.
  for (IndexRange& range : ranges) range.Count = std::min(range.Count, _indexCount - range.First);
  std::ranges::sort(ranges, {}, &IndexRange::First);
  _variantAttribute = attribute;
  _variantValues.assign(values.begin(), values.end());
  _variantRanges = std::move(ranges);
  _isStale = true;
  _revision = NewRevision();
}

void VertexBuffer::Bind() const {
  if (NeedsContents()) return;
  const bool isNew = _array.Ensure();
  glBindVertexArray(_array.Name());
  // A new array means a first draw or a new context, so the contents are sent even if nothing
  // changed since the last upload.
  if (!isNew && !_isStale) return;

  _vertexStore.Ensure();
  _indexStore.Ensure();
  glBindBuffer(GL_ARRAY_BUFFER, _vertexStore.Name());
  // The index buffer's binding belongs to the bound vertex array, so this has to follow
  // glBindVertexArray.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexStore.Name());
  const GLenum usage = isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices), _vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(_indices), _indices.data(), usage);
  const bool hasVariant = !_variantRanges.empty();
  if (hasVariant) {
    _variantStore.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, _variantStore.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_variantValues), _variantValues.data(), usage);
  }
  _isStale = false;
  if (_copy == Copy::Dropped) {
    _vertices = std::vector<std::byte>();
    _indices = std::vector<std::byte>();
    _variantValues = std::vector<std::byte>();
    _isDropped = true;
  }
  // Later uploads refill the same buffer names, so the attributes stay pointed at them.
  if (isNew) PointAttributes(false);
  if (hasVariant && _variantArray.Ensure()) {
    glBindVertexArray(_variantArray.Name());
    // The second array starts without an index buffer and needs the shared one bound to it as
    // well.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexStore.Name());
    PointAttributes(true);
    glBindVertexArray(_array.Name());
  }
}

void VertexBuffer::PointAttributes(bool isVariant) const {
  for (GLuint location = 0; location < _attributes.size(); ++location) {
    using enum VertexAttribute::Type;
    const VertexAttribute& attribute = _attributes[location];
    const GLenum type = attribute.Of == Half          ? GL_HALF_FLOAT
                        : attribute.Of == Byte        ? GL_UNSIGNED_BYTE
                        : attribute.Of == SignedShort ? GL_SHORT
                                                      : GL_FLOAT;
    const bool isNormalized = attribute.Of == Byte || attribute.Of == SignedShort;
    const bool isSwapped = isVariant && location == _variantAttribute;
    // glVertexAttribPointer records the buffer bound at that moment, so it is bound anew for each
    // attribute.
    glBindBuffer(GL_ARRAY_BUFFER, isSwapped ? _variantStore.Name() : _vertexStore.Name());
    glEnableVertexAttribArray(location);
    // A stride of 0 reads the values one after another.
    glVertexAttribPointer(location, attribute.Count, type, isNormalized,
                          isSwapped ? 0 : static_cast<GLsizei>(_vertexSize),
                          reinterpret_cast<const void*>(isSwapped ? 0 : attribute.Offset));
  }
}

void VertexBuffer::DrawTriangles(IndexRange range, const std::function<void(bool isVariant)>& toVariant) const {
  const GLenum type = _indexSize == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  const auto draw = [&](std::size_t first, std::size_t end) {
    if (first < end) {
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), type,
                     reinterpret_cast<const void*>(first * _indexSize));
    }
  };
  const std::size_t end = range.First + range.Count;
  std::size_t at = range.First;
  // Drawing 0 to 30 with a variant at 12 to 18 gives three draws: 0 to 12, 12 to 18 from the
  // variant's array, and 18 to 30. This needs the ranges sorted; where two overlap, the clamp to
  // `at` keeps an index from being drawn twice.
  for (const IndexRange& variant : _variantRanges) {
    const std::size_t from = std::clamp(variant.First, at, end);
    const std::size_t to = std::clamp(variant.First + variant.Count, from, end);
    if (from == to) continue;
    draw(at, from);
    glBindVertexArray(_variantArray.Name());
    if (toVariant) toVariant(true);
    draw(from, to);
    glBindVertexArray(_array.Name());
    at = to;
    // Plain indices at the start are drawn without a call, and none follows a variant that ends
    // the range, so the caller's state then stays the variant's.
    if (at < end && toVariant) toVariant(false);
  }
  draw(at, end);
}

}  // namespace Zendra::Vantorra::Platform
