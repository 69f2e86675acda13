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

Mesh::Mesh(std::shared_ptr<const Model> source, float detail) : Mesh() {
  _source = std::move(source);
  _detail = detail;
  _data.reset();
}

void Mesh::Load(const Data& data) {
  _source = std::make_shared<Model>(data);
  _data.reset();
  _summary.reset();
  _closeUp.reset();
  _isBufferStale = true;
}

const MeshData& Mesh::Contents() const {
  if (!_data) _data = _source->Build(_detail);
  return *_data;
}

MeshData& Mesh::Edit() {
  Contents();
  _source.reset();
  _summary.reset();
  _isBufferStale = true;
  return *_data;
}

const std::vector<MeshJoint>& Mesh::Joints() const { return _source ? _source->Joints() : _data->Joints; }

IndexRange Mesh::Section(std::size_t index) const {
  const Summary& summary = Summarized();
  if (index < summary.Sections.size()) return summary.Sections[index];
  return {0, index == 0 ? summary.IndexCount : 0};
}

const Mesh::Summary& Mesh::Summarized() const {
  if (_summary) return *_summary;
  // Only a model's vertices are let go: a mesh made by code has no other copy to rebuild them from.
  const bool isBuiltHere = _source && !_data;
  const MeshData& data = Contents();
  Summary& summary = _summary.emplace(Summary{});
  const std::vector<MeshJoint>& joints = Joints();
  summary.Joints.resize(joints.size());
  for (const MeshVertex& vertex : data.Vertices) {
    summary.Local.Include(vertex.Position);
    if (vertex.Joint < joints.size()) {
      summary.Joints[vertex.Joint].Include(Vec3(joints[vertex.Joint].ToJoint * Vec4(vertex.Position, 1)));
    }
  }
  summary.Sections = data.Sections;
  summary.IndexCount = data.Indices.size();
  summary.VertexCount = static_cast<int>(data.Vertices.size());
  if (isBuiltHere) _data.reset();
  return summary;
}

const VertexBuffer& Mesh::Buffer() const {
  if (std::exchange(_isBufferStale, false) || _buffer.NeedsContents()) {
    Summarized();
    _buffer.Set(Contents().Vertices, Contents().Indices, VertexBuffer::Copy::Dropped);
    if (_source) _data.reset();
  }
  return _buffer;
}

const Mesh& Mesh::CloseUp() const {
  if (!_source || glm::length(LocalBounds().Size()) > LargestForCloseUp) return *this;
  if (!_closeUp) _closeUp.reset(new Mesh(_source, _detail * CloseUpDetail));
  return *_closeUp;
}

}  // namespace Zendra::Vantorra::Platform
