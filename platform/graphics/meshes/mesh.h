#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/math.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bounds.h"
#include "platform/graphics/gpu_handle.h"
#include "platform/graphics/vertex_buffer.h"

namespace Zendra::Vantorra::Platform {

/// The most joints that one mesh can hang on; the shaders have room for as many.
inline constexpr int MaxJoints = 32;

/// Shader inputs 0 to 3 are its first fields; input 4 holds the last four. The driver gets the normal and the texture
/// coordinates with less precision than here, which the shaders cannot tell from floats.
struct MeshVertex {
  /// The width that an `Outline` of 255 stands for.
  static constexpr float WidestOutline = 0.51f;

  Vec3 Position{0};
  Vec3 Normal{0, 1, 0};
  Vec2 Uv{0};
  /// Not multiplied by its alpha.
  Pixel Color{255, 255, 255, 255};
  std::uint8_t Joint = 0;
  /// How far the vertex is pushed out along its normal where `MeshData::Outlines` draw it.
  std::uint8_t Outline = 0;
  /// How much the colour is a shade of the material's element colour, mid grey being that colour itself.
  std::uint8_t Element = 0;
  /// How much the colour ignores the light.
  std::uint8_t Glow = 0;
};

struct MeshJoint {
  /// Of the scene object that moves it. Empty for the skeleton's root.
  std::string Name;
  /// From the mesh's space to the joint's.
  Mat4 ToJoint{1};
};

/// Triangles face the side from which they run clockwise.
struct MeshData {
  std::vector<MeshVertex> Vertices;
  std::vector<std::uint32_t> Indices;
  /// Section n is drawn with a renderer's material n. Without sections all is one.
  std::vector<IndexRange> Sections;
  /// Ranges of the indices that draw outlines: solids inside out, from their own vertices, pushed out by their
  /// `Outline` and darkened.
  std::vector<IndexRange> Outlines;
  /// Ranges of solids without outlines that the light does not reach: drawn as the outlines are, by a program that
  /// leaves the light out where the shader has one, which gives the same pixels for less.
  std::vector<IndexRange> Unlit;
  std::vector<MeshJoint> Joints;

  /// Joins four vertices, given clockwise, by two triangles.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

class Model;

/// Indexed triangles to draw. As an asset it is a model of rounded solids, merged when it is first needed.
/// Once the driver has the triangles of a model, the mesh lets them go and merges the solids anew when asked for them.
class Mesh final : public Asset {
 public:
  explicit Mesh(MeshData data = {});

  void Load(const Data& data) override;
  std::shared_ptr<Mesh> Copy() const { return std::make_shared<Mesh>(Contents()); }

  /// Valid until the next call to `Buffer`.
  const MeshData& Contents() const;
  /// Call it anew for every change.
  MeshData& Edit();
  /// Whether the vertices are in main memory now.
  bool HasContents() const { return _data.has_value(); }
  /// Null for a mesh that was made or changed by code.
  const Model* Source() const { return _source.get(); }
  /// Changes with its contents (see `NewRevision`).
  std::uint64_t Revision() const { return _revision; }

  int VertexCount() const { return Summarized().VertexCount; }
  const std::vector<MeshJoint>& Joints() const;
  /// Empty for a section that it does not have.
  IndexRange Section(std::size_t index) const;
  const Bounds& LocalBounds() const { return Summarized().Local; }
  /// Of the vertices on that joint, in the joint's space.
  const Bounds& JointBounds(std::size_t joint) const { return Summarized().Joints.at(joint); }
  const VertexBuffer& Buffer() const;

  /// Itself, or the same shape with as many triangles as it needs at this size for its corners not to show: more in
  /// close-ups, fewer where it is drawn small.
  const Mesh& AtSize(float pixelsPerUnit) const;

 private:
  /// What culling and drawing need to know of the triangles when the driver holds them.
  struct Summary {
    Bounds Local;
    std::vector<Bounds> Joints;
    std::vector<IndexRange> Sections;
    std::size_t IndexCount = 0;
    int VertexCount = 0;
  };

  Mesh(std::shared_ptr<const Model> source, float detail);
  const Summary& Summarized() const;

  std::shared_ptr<const Model> _source;
  float _detail = 1;
  mutable std::optional<MeshData> _data;
  mutable std::optional<Summary> _summary;
  /// From the least detailed: two for small sizes, two for close-ups. Made when first drawn so, and let go once the
  /// mesh has been drawn only at other sizes for a while.
  mutable std::array<std::unique_ptr<Mesh>, 4> _levels;
  /// When each was last drawn, by the clock's seconds.
  mutable std::array<double, 4> _levelsDrawnAt{};
  mutable VertexBuffer _buffer;
  mutable bool _isBufferStale = true;
  std::uint64_t _revision = NewRevision();

  BOOST_DESCRIBE_CLASS(Mesh, (Asset), (), (), ())
};

}  // namespace Zendra::Vantorra::Platform
