#include "platform/graphics/meshes/model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <glm/ext/matrix_transform.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <ranges>

#include "platform/assets/data.h"
#include "platform/graphics/meshes/buried.h"

namespace Zendra::Vantorra::Platform {

BOOST_DESCRIBE_STRUCT(ModelPart, (SolidForm),
                      (Shape, Use, Parts, Position, Rotation, Scale, Joint, Mirror, Around, Repeat, Step, At, Scatter,
                       Colors, Color, TopColor, Outline, Glow, Material, Detail))

namespace {

constexpr std::string_view ElementName = "element";
constexpr float UsualOutline = 0.03f;
/// Triangles in a run of solids that the light does not reach, below which the run is left to the whole program: each
/// run switches to the program that leaves the light out and back, and small ones, such as a building's glowing
/// windows or a flower, cover few pixels.
constexpr std::size_t LeastUnlitRun = 128;

using Palette = std::map<std::string, Paint>;

Paint Resolved(const Paint& paint, const Palette& colors) {
  if (paint.Name.empty() || paint.Name == ElementName) return paint;
  const auto found = colors.find(paint.Name);
  if (found == colors.end()) throw ArgumentException(fmt::format("unknown colour \"{}\"", paint.Name));
  return {found->second.Name, found->second.Value * paint.Value};
}

/// An element's shades are stored halved, so that they can be lighter than the element too.
Vec4 Stored(const Paint& paint) { return paint.Value.ToVec4() * (paint.Name.empty() ? Vec4(1) : Vec4(Vec3(0.5f), 1)); }

std::string OtherSide(std::string joint) {
  if (const auto at = joint.find("Left"); at != std::string::npos) return joint.replace(at, 4, "Right");
  if (const auto at = joint.find("Right"); at != std::string::npos) return joint.replace(at, 5, "Left");
  return joint;
}

Mat4 Standing(Vec3 position, float scale, float turn) {
  return ComposeMatrix(position, AngleAxis(turn, AxisUp), Vec3(scale));
}

std::vector<Mat4> SitesOf(const ModelPart& part) {
  std::vector<Mat4> sites;
  for (const std::vector<float>& at : part.At) {
    if (at.size() < 3 || at.size() > 5) throw ArgumentException("each of \"At\" is [x, y, z], then scale, then turn");
    sites.push_back(Standing({at[0], at[1], at[2]}, at.size() > 3 ? at[3] : 1, at.size() > 4 ? at[4] : 0));
  }
  if (const auto& scatter = part.Scatter) {
    std::mt19937 random(scatter->Seed);
    const auto chance = [&] { return static_cast<float>(random() >> 8) / (1 << 24); };
    for (int i = 0; i < scatter->Count; ++i) {
      // One to each slice of x, so that they do not clump.
      const Vec3 share{(i + chance()) / scatter->Count, chance(), chance()};
      const float scale = Lerp(scatter->Scale.x, scatter->Scale.y, chance());
      sites.push_back(Standing(glm::mix(scatter->From, scatter->To, share), scale, (chance() - 0.5f) * scatter->Turn));
    }
  }
  if (sites.empty()) sites.emplace_back(1);
  return sites;
}

void Append(MeshData& mesh, const MeshData& part) {
  const auto offset = static_cast<std::uint32_t>(mesh.Vertices.size());
  mesh.Vertices.insert(mesh.Vertices.end(), part.Vertices.begin(), part.Vertices.end());
  for (const std::uint32_t index : part.Indices) mesh.Indices.push_back(offset + index);
}

/// Drops the buried triangles of a solid and of its outline, which runs the solid's triangles backwards, and the
/// vertices that neither uses any more; the rest keep their order.
void LeaveOut(MeshData& piece, std::vector<std::uint32_t>& outlines, const BuriedTriangles& buried) {
  if (buried.Body.empty() && buried.Outline.empty()) return;
  constexpr auto Unused = std::numeric_limits<std::uint32_t>::max();
  std::vector<std::uint32_t> moved(piece.Vertices.size(), Unused);
  const std::size_t count = piece.Indices.size() / 3;
  // Each list keeps its triangles in their order, and marks the vertices that they use.
  const auto keep = [&](std::vector<std::uint32_t>& indices, const std::vector<bool>& isBuried, bool isBackwards) {
    std::size_t kept = 0;
    for (std::size_t triangle = 0; triangle * 3 < indices.size(); ++triangle) {
      if (!isBuried.empty() && isBuried[isBackwards ? count - 1 - triangle : triangle]) continue;
      for (int corner = 0; corner < 3; ++corner) {
        const std::uint32_t index = indices[triangle * 3 + corner];
        moved[index] = 0;
        indices[kept++] = index;
      }
    }
    indices.resize(kept);
  };
  keep(piece.Indices, buried.Body, false);
  // The outline's first triangle is the solid's last.
  keep(outlines, buried.Outline, true);
  std::uint32_t next = 0;
  for (std::size_t v = 0; v < piece.Vertices.size(); ++v) {
    if (moved[v] == Unused) continue;
    moved[v] = next;
    piece.Vertices[next++] = piece.Vertices[v];
  }
  piece.Vertices.resize(next);
  for (std::vector<std::uint32_t>* indices : {&piece.Indices, &outlines}) {
    for (std::uint32_t& index : *indices) index = moved[index];
  }
}

}  // namespace

void Read(const Data& data, Paint& paint) {
  if (!data.IsText()) return Read(data, paint.Value);
  const auto text = data.As<std::string>();
  const std::string name = text.substr(0, text.find_first_of("*@"));
  if (!name.empty() && std::islower(static_cast<unsigned char>(name.front()))) {
    paint.Name = name;
  } else {
    const nlohmann::ordered_json plain = name;
    Read(Data(plain, data.From(), &data), paint.Value);
  }
  const auto factorAfter = [&](char sign) {
    const auto at = text.find(sign);
    return at == std::string::npos ? 1.0f : std::strtof(&text[at + 1], nullptr);
  };
  paint.Value = paint.Value * Color::FromVec4({Vec3(factorAfter('*')), factorAfter('@')});
}

struct Model::Inherited {
  Mat4 Placement{1};
  bool IsMirrored = false;
  int Joint = 0;
  Palette Colors;
  Paint Color;
  std::optional<float> Outline;
  float Glow = 0;
  std::optional<int> Material;
  float Detail = 1;
};

Model::Model(const Data& data) {
  nlohmann::ordered_json fields = data.Raw();
  if (fields.is_object()) fields.erase("Type");
  Read(Data(fields, data.From(), &data), _root);
  try {
    AddCopies(_root, {});
  } catch (const ArgumentException& error) {
    data.Fail(error.what());
  }
}

void Model::AddCopies(const ModelPart& part, const Inherited& outer) {
  const Mat4 own = ComposeMatrix(part.Position, part.Rotation, part.Scale);
  const std::vector<Mat4> sites = SitesOf(part);
  for (int side = 0; side < (part.Mirror ? 2 : 1); ++side) {
    const Mat4 frame = side ? glm::scale(outer.Placement, {-1, 1, 1}) : outer.Placement;
    for (const Mat4& site : sites) {
      for (int copy = 0; copy < part.Repeat * part.Around; ++copy) {
        const int step = copy / part.Around;
        Inherited inner = outer;
        inner.IsMirrored ^= side;
        inner.Placement =
            frame * site * Standing(part.Step * static_cast<float>(step), 1, 360.0f * copy / part.Around) * own;
        Add(part, std::move(inner));
      }
    }
  }
}

void Model::Add(const ModelPart& part, Inherited inherited) {
  // The outer colours win, so a user of a prop can repaint it. Plain ones come first: the others may be their shades.
  for (const bool isPlain : {true, false}) {
    for (const auto& [name, paint] : part.Colors) {
      if (paint.Name.empty() == isPlain && !inherited.Colors.contains(name)) {
        inherited.Colors[name] = Resolved(paint, inherited.Colors);
      }
    }
  }
  if (part.Color) inherited.Color = Resolved(*part.Color, inherited.Colors);
  if (part.Outline) inherited.Outline = part.Outline;
  if (part.Glow) inherited.Glow = *part.Glow;
  if (part.Material) inherited.Material = part.Material;
  inherited.Detail *= part.Detail;
  if (!part.Joint.empty()) {
    // The joint itself is never mirrored, only the solids on it.
    inherited.Joint = inherited.IsMirrored
                          ? JointNumber(OtherSide(part.Joint), glm::scale(inherited.Placement, {-1, 1, 1}))
                          : JointNumber(part.Joint, inherited.Placement);
  }

  if (part.Shape) AddSolid(part, inherited);
  if (part.Use) {
    if (!part.Use->Source()) throw ArgumentException("\"Use\" needs a model");
    AddCopies(part.Use->Source()->_root, inherited);
  }
  for (const ModelPart& inner : part.Parts) AddCopies(inner, inherited);
}

void Model::AddSolid(const ModelPart& part, const Inherited& inherited) {
  if (glm::any(glm::lessThanEqual(part.HalfSize, Vec3(0))) || glm::determinant(inherited.Placement) == 0) {
    throw ArgumentException("a solid needs a size above 0 on every axis");
  }
  if (part.Shape == SolidShape::Lathe && part.Profile.size() < 2) throw ArgumentException("a lathe needs a profile");
  const Paint top = part.TopColor ? Resolved(*part.TopColor, inherited.Colors) : inherited.Color;
  const bool isTranslucent = top.Value.A < 1 || inherited.Color.Value.A < 1;
  const float outline = IsFlat(*part.Shape) || isTranslucent ? 0 : inherited.Outline.value_or(UsualOutline);
  _solids.push_back({*part.Shape, static_cast<const SolidForm&>(part), inherited.Placement, inherited.Color, top,
                     outline, inherited.Glow, inherited.Detail, std::max(inherited.Material.value_or(isTranslucent), 0),
                     inherited.Joint});
}

int Model::JointNumber(const std::string& name, const Mat4& placement) {
  const auto found = std::ranges::find(_joints, name, &MeshJoint::Name);
  if (found != _joints.end()) return static_cast<int>(found - _joints.begin());
  if (_joints.size() == MaxJoints) throw ArgumentException(fmt::format("more than {} joints", MaxJoints - 1));
  _joints.push_back({name, glm::inverse(placement)});
  return static_cast<int>(_joints.size()) - 1;
}

std::shared_ptr<const std::vector<BuriedTriangles>> Model::BuriedAt(float detail,
                                                                    std::span<const MergedSolid> solids) const {
  {
    const std::scoped_lock lock(_buried.Lock);
    for (const auto& [atDetail, buried] : _buried.Found) {
      if (atDetail == detail) return buried;
    }
  }
  auto buried = std::make_shared<const std::vector<BuriedTriangles>>(FindBuried(solids));
  const std::scoped_lock lock(_buried.Lock);
  _buried.Found.emplace_back(detail, buried);
  return buried;
}

MeshData Model::Build(float detail, bool keepsBuried) const {
  // Outlines come last in their section, where the solids have already hidden most of their pixels. Each draws its
  // solid's vertices again, in the reverse order.
  struct Section {
    MeshData Solids;
    std::vector<std::uint32_t> Outlines;
    /// Within its solids' indices.
    std::vector<IndexRange> Unlit;
  };
  std::vector<MeshData> pieces;
  pieces.reserve(_solids.size());
  std::vector<MergedSolid> merged;
  for (const PlacedSolid& solid : _solids) {
    MeshData& piece = pieces.emplace_back(Tessellate(solid.Shape, solid.Form, solid.Placement, solid.Detail * detail));
    const auto outline = static_cast<std::uint8_t>(std::ceil(Clamp01(solid.Outline / MeshVertex::WidestOutline) * 255));
    for (MeshVertex& vertex : piece.Vertices) {
      const float height = vertex.Uv.y;
      vertex.Color = Pixel::Of(Lerp(Stored(solid.Bottom), Stored(solid.Top), height));
      vertex.Joint = solid.Joint;
      vertex.Outline = outline;
      vertex.Element = Lerp(solid.Bottom.Name.empty() ? 0.0f : 255.0f, solid.Top.Name.empty() ? 0.0f : 255.0f, height);
      vertex.Glow = Clamp01(solid.Glow) * 255;
    }
    merged.push_back(
        {.Piece = &piece,
         .Joint = solid.Joint,
         .IsOpaque = solid.Material == 0 && !IsFlat(solid.Shape) && solid.Bottom.Value.A == 1 && solid.Top.Value.A == 1,
         .MayBeLeftOut = solid.Material == 0});
  }
  // Only figures: scenery's plants sway, and a sway bends a solid, which may then no longer hold what it held.
  const auto buried = keepsBuried || _joints.size() == 1 ? nullptr : BuriedAt(detail, merged);

  std::vector<Section> sections;
  for (std::size_t i = 0; i < _solids.size(); ++i) {
    const PlacedSolid& solid = _solids[i];
    MeshData& piece = pieces[i];
    const std::uint8_t outline = piece.Vertices.empty() ? 0 : piece.Vertices.front().Outline;
    std::vector<std::uint32_t> outlines;
    if (outline > 0) {
      for (const std::uint32_t index : piece.Indices | std::views::reverse) outlines.push_back(index);
    }
    if (buried) LeaveOut(piece, outlines, (*buried)[i]);
    if (std::ssize(sections) <= solid.Material) sections.resize(solid.Material + 1);
    Section& section = sections[solid.Material];
    const auto first = static_cast<std::uint32_t>(section.Solids.Vertices.size());
    // Scenery that glows fully and has no outline comes out alike from the outlines' program, which skips the light.
    // Only runs of such solids in the order they were authored, so that what is drawn first stays so.
    if (_joints.size() == 1 && outline == 0 && solid.Glow >= 1) {
      const std::size_t start = section.Solids.Indices.size();
      if (section.Unlit.empty() || section.Unlit.back().First + section.Unlit.back().Count != start) {
        section.Unlit.push_back({start, 0});
      }
      section.Unlit.back().Count += piece.Indices.size();
    }
    Append(section.Solids, piece);
    for (const std::uint32_t index : outlines) section.Outlines.push_back(first + index);
  }

  MeshData mesh{.Joints = _joints};
  for (const Section& section : sections) {
    const std::size_t first = mesh.Indices.size();
    const auto base = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const IndexRange& unlit : section.Unlit) {
      if (unlit.Count >= LeastUnlitRun * 3) mesh.Unlit.push_back({first + unlit.First, unlit.Count});
    }
    Append(mesh, section.Solids);
    if (!section.Outlines.empty()) mesh.Outlines.push_back({mesh.Indices.size(), section.Outlines.size()});
    for (const std::uint32_t index : section.Outlines) mesh.Indices.push_back(base + index);
    mesh.Sections.push_back({first, mesh.Indices.size() - first});
  }
  return mesh;
}

}  // namespace Zendra::Vantorra::Platform
