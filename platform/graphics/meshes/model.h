#pragma once

#include <boost/describe.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/graphics/meshes/buried.h"
#include "platform/graphics/meshes/mesh.h"
#include "platform/graphics/meshes/solid.h"

namespace Zendra::Vantorra::Platform {

/// A colour of a model: a plain one, "element", or the name of one of the model's "Colors"; "leaf*0.8" is a shade.
struct Paint {
  /// Empty for a plain colour.
  std::string Name;
  /// The colour, or the factor on the named one.
  Color Value;
};
void Read(const Data& data, Paint& paint);

/// Copies strewn over a box, each turned and scaled by chance, the same way at every load.
struct Scattering {
  int Count = 1;
  unsigned Seed = 1;
  Vec3 From{0};
  Vec3 To{0};
  Vec2 Scale{0.8f, 1.2f};
  float Turn = 360;
};
BOOST_DESCRIBE_STRUCT(Scattering, (), (Count, Seed, From, To, Scale, Turn))

/// A node of a model's tree, as it is authored: a solid, a group, another model, or several of these.
/// docs/graphics.md describes the fields.
struct ModelPart : SolidForm {
  std::optional<SolidShape> Shape;
  std::shared_ptr<Mesh> Use;
  std::vector<ModelPart> Parts;

  Vec3 Position{0};
  Quat Rotation = NoRotation;
  Vec3 Scale{1};
  std::string Joint;

  bool Mirror = false;
  int Around = 1;
  int Repeat = 1;
  Vec3 Step{0};
  std::vector<std::vector<float>> At;
  std::optional<Scattering> Scatter;

  // These also hold for the parts below.
  std::map<std::string, Paint> Colors;
  std::optional<Paint> Color;
  std::optional<Paint> TopColor;
  std::optional<float> Outline;
  std::optional<float> Glow;
  std::optional<int> Material;
  float Detail = 1;
};

/// A tree of parts worked out into a list of solids, which merge into one mesh.
class Model {
 public:
  /// Fails the data for an unknown colour, a solid without size, or too many joints.
  explicit Model(const Data& data);

  const std::vector<MeshJoint>& Joints() const { return _joints; }
  /// A figure's triangles that lie buried within its other solids are left out, unless `keepsBuried`.
  MeshData Build(float detail, bool keepsBuried = false) const;

 private:
  struct Inherited;

  struct PlacedSolid {
    SolidShape Shape;
    SolidForm Form;
    Mat4 Placement;
    /// With no name but "element".
    Paint Bottom;
    Paint Top;
    float Outline;
    float Glow;
    float Detail;
    int Material;
    int Joint;
  };

  /// Which triangles `Build` found buried at each detail, which is all that they depend on: a screen that shows a
  /// figure again builds it again, and finding them took about a millisecond of the hero screen's opening.
  struct BuriedByDetail {
    BuriedByDetail() = default;
    BuriedByDetail(const BuriedByDetail&) {}
    BuriedByDetail& operator=(const BuriedByDetail&) { return *this; }

    /// Models are built on workers too.
    std::mutex Lock;
    std::vector<std::pair<float, std::shared_ptr<const std::vector<BuriedTriangles>>>> Found;
  };

  std::shared_ptr<const std::vector<BuriedTriangles>> BuriedAt(float detail, std::span<const MergedSolid> solids) const;
  void AddCopies(const ModelPart& part, const Inherited& outer);
  void Add(const ModelPart& part, Inherited inherited);
  void AddSolid(const ModelPart& part, const Inherited& inherited);
  int JointNumber(const std::string& name, const Mat4& placement);

  ModelPart _root;
  std::vector<PlacedSolid> _solids;
  std::vector<MeshJoint> _joints{MeshJoint()};
  mutable BuriedByDetail _buried;
};

}  // namespace Zendra::Vantorra::Platform
