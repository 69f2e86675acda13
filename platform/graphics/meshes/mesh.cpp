#include "platform/graphics/meshes/mesh.h"

#include <array>
#include <cstddef>
#include <glm/gtc/packing.hpp>
#include <limits>
#include <numbers>
#include <utility>

#include "platform/assets/register_type.h"
#include "platform/core/engine.h"
#include "platform/graphics/meshes/model.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Mesh);

namespace {

/// Scenery is larger than this: its near parts and its far ones have no one size on the screen.
constexpr float LargestToScale = 12;
/// From this many pixels to a unit of the mesh, the corners of its usual solids begin to show.
constexpr float CloseUpPixels = 130;
/// A size that the mesh has not been drawn at for this long goes, with the driver's copy: figures meet new sizes over
/// many battles, in close-ups and on other screens, and a game that kept each grew by some megabytes over 50 battles.
/// Made again, one takes about a millisecond.
constexpr double IdleLevelSeconds = 60;

/// A corner's error grows with the size and falls with the square of the detail: a close-up at twice the pixels needs
/// √2 times the detail, which costs twice the triangles, where doubling the detail would cost four times. Below
/// `CloseUpPixels` the same rule needs less: at half of them, a mesh with 1/√2 of the detail shows its corners as
/// little as the plain one does where close-ups begin, for half the triangles, which a software renderer sets up and
/// rasterises one by one.
/// The steps below are finer than those above, since most figures are drawn between them.
struct Level {
  /// Up to this many pixels to a unit.
  float MostPixels;
  float Detail;
};
constexpr std::array<Level, 4> Levels{{
    {CloseUpPixels / 2, std::numbers::sqrt2_v<float> / 2},
    {CloseUpPixels / std::numbers::sqrt2_v<float>, 0.8408964f},  // 2^(-1/4)
    {CloseUpPixels * 2, std::numbers::sqrt2_v<float>},
    {std::numeric_limits<float>::infinity(), 2.0f},
}};

using Traits = std::array<std::uint8_t, 4>;

/// A `MeshVertex` as the driver keeps it: the normal in shorts and the texture coordinates in halves, which the
/// shaders cannot tell from the floats, at four fifths of the size.
struct PackedVertex {
  Vec3 Position;
  std::array<std::int16_t, 4> Normal;
  std::array<std::uint16_t, 2> Uv;
  Pixel Color;
  /// Joint, outline, element and glow; the outline only where outlines are drawn.
  Traits Of;
};
static_assert(sizeof(PackedVertex) == 32);
constexpr std::size_t TraitsAttribute = 4;

Traits TraitsOf(const MeshVertex& vertex, bool isOutline) {
  return {vertex.Joint, isOutline ? vertex.Outline : std::uint8_t{0}, vertex.Element, vertex.Glow};
}

std::vector<PackedVertex> Packed(const std::vector<MeshVertex>& vertices) {
  std::vector<PackedVertex> packed;
  packed.reserve(vertices.size());
  for (const MeshVertex& vertex : vertices) {
    const glm::i16vec3 normal(glm::round(glm::clamp(vertex.Normal, -1.0f, 1.0f) * 32767.0f));
    packed.push_back({vertex.Position,
                      {normal.x, normal.y, normal.z, 0},
                      {glm::packHalf1x16(vertex.Uv.x), glm::packHalf1x16(vertex.Uv.y)},
                      vertex.Color,
                      TraitsOf(vertex, false)});
  }
  return packed;
}

}  // namespace

void MeshData::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Indices.insert(Indices.end(), {a, b, c, a, c, d});
}

Mesh::Mesh(MeshData data)
    : _data(std::move(data)),
      _buffer(sizeof(PackedVertex), {{offsetof(PackedVertex, Position), 3},
                                     {offsetof(PackedVertex, Normal), 3, VertexAttribute::Type::SignedShort},
                                     {offsetof(PackedVertex, Uv), 2, VertexAttribute::Type::Half},
                                     {offsetof(PackedVertex, Color), 4, VertexAttribute::Type::Byte},
                                     {offsetof(PackedVertex, Of), 4, VertexAttribute::Type::Byte}}) {}

Mesh::Mesh(std::shared_ptr<const Model> source, float detail) : Mesh() {
  _source = std::move(source);
  _detail = detail;
  _data.reset();
}

void Mesh::Load(const Data& data) {
  _source = std::make_shared<Model>(data);
  _data.reset();
  _summary.reset();
  _levels = {};
  _isBufferStale = true;
  _revision = NewRevision();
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
  _revision = NewRevision();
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
    // Merged once for both: summarised first, a model's triangles would be let go and merged again.
    const MeshData& data = Contents();
    Summarized();
    _buffer.Set(Packed(data.Vertices), data.Indices, VertexBuffer::Copy::Dropped);
    std::vector<IndexRange> variant = data.Outlines;
    variant.insert(variant.end(), data.Unlit.begin(), data.Unlit.end());
    if (!variant.empty()) {
      std::ranges::sort(variant, {}, &IndexRange::First);
      std::vector<Traits> outlined;
      outlined.reserve(data.Vertices.size());
      for (const MeshVertex& vertex : data.Vertices) outlined.push_back(TraitsOf(vertex, true));
      _buffer.SetVariant(TraitsAttribute, std::as_bytes(std::span(outlined)), std::move(variant));
    }
    if (_source) _data.reset();
  }
  return _buffer;
}

const Mesh& Mesh::AtSize(float pixelsPerUnit) const {
  static_assert(std::tuple_size_v<decltype(_levels)> == Levels.size());
  const bool isPlain = pixelsPerUnit > Levels[1].MostPixels && pixelsPerUnit <= CloseUpPixels;
  // None: the mesh itself.
  std::size_t level = Levels.size();
  if (!isPlain && _source && glm::length(LocalBounds().Size()) <= LargestToScale) {
    for (level = 0; pixelsPerUnit > Levels[level].MostPixels;) ++level;
  }
  const double now = Time().Real;
  for (std::size_t i = 0; i < _levels.size(); ++i) {
    if (i == level) {
      _levelsDrawnAt[i] = now;
    } else if (_levels[i] && now - _levelsDrawnAt[i] > IdleLevelSeconds) {
      _levels[i].reset();
    }
  }
  if (level == Levels.size()) return *this;
  std::unique_ptr<Mesh>& other = _levels[level];
  if (!other) other.reset(new Mesh(_source, _detail * Levels[level].Detail));
  return *other;
}

}  // namespace Zendra::Vantorra::Platform
