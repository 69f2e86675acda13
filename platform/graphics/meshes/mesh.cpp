#include "platform/graphics/meshes/mesh.h"

#include <cstddef>
#include <utility>

#include "platform/assets/register_type.h"
#include "platform/graphics/meshes/model.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Mesh);

namespace {

/// Scenery is larger than this, and never seen whole from near.
constexpr float LargestForCloseUp = 12;
constexpr float CloseUpDetail = 2;

}  // namespace

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

Mesh::Mesh(MeshData data)
    : _data(std::move(data)),
      _buffer(sizeof(MeshVertex), {{offsetof(MeshVertex, Position), 3},
                                   {offsetof(MeshVertex, Normal), 3},
                                   {offsetof(MeshVertex, Uv), 2},
                                   {offsetof(MeshVertex, Color), 4, VertexAttribute::Type::Byte},
                                   {offsetof(MeshVertex, Joint), 4, VertexAttribute::Type::Byte}}) {}

void Mesh::Load(const Data& data) {
  _source = std::make_shared<Model>(data);
  _data.reset();
}

const MeshData& Mesh::Contents() const {
  if (!_data) _data = _source->Build(1);
  return *_data;
}

MeshData& Mesh::Edit() {
  Contents();
  _source.reset();
  _bounds.reset();
  _jointBounds.clear();
  _isBufferStale = true;
  return *_data;
}

const std::vector<MeshJoint>& Mesh::Joints() const { return _source ? _source->Joints() : _data->Joints; }

IndexRange Mesh::Section(std::size_t index) const {
  const MeshData& data = Contents();
  if (index < data.Sections.size()) return data.Sections[index];
  return {0, index == 0 ? data.Indices.size() : 0};
}

const Bounds& Mesh::LocalBounds() const {
  if (!_bounds) {
    _bounds.emplace();
    for (const MeshVertex& vertex : Contents().Vertices) _bounds->Include(vertex.Position);
  }
  return *_bounds;
}

const Bounds& Mesh::JointBounds(std::size_t joint) const {
  if (_jointBounds.empty()) {
    _jointBounds.resize(Joints().size());
    for (const MeshVertex& vertex : Contents().Vertices) {
      _jointBounds.at(vertex.Joint).Include(Vec3(Joints().at(vertex.Joint).ToJoint * Vec4(vertex.Position, 1)));
    }
  }
  return _jointBounds.at(joint);
}

const VertexBuffer& Mesh::Buffer() const {
  if (std::exchange(_isBufferStale, false)) _buffer.Set(Contents().Vertices, Contents().Indices);
  return _buffer;
}

const Mesh& Mesh::CloseUp() const {
  if (!_source || glm::length(LocalBounds().Size()) > LargestForCloseUp) return *this;
  if (!_closeUp) _closeUp = std::make_unique<Mesh>(_source->Build(CloseUpDetail));
  return *_closeUp;
}

}  // namespace Zendra::Vantorra::Platform
