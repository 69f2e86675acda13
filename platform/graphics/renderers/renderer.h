#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/bounds.h"
#include "platform/graphics/listed.h"
#include "platform/graphics/material.h"
#include "platform/graphics/shader_values.h"

namespace Zendra::Vantorra::Platform {

class DrawContext;
struct GroupPicture;

/// Below a surface: the renderers on and under its object share depth and stencil with each other and with nothing
/// else, and are sorted as one. Each 3D card has one. While it looks the same from frame to frame, it is drawn from a
/// picture of itself (see `GroupPicture`).
class RenderGroup final : public Component {
 public:
  RenderGroup();
  ~RenderGroup() override;

 private:
  friend class DrawContext;
  /// A pooled card, or one on a screen that closes, frees its picture.
  void OnDisable() override;

  std::unique_ptr<GroupPicture> _picture;

  BOOST_DESCRIBE_CLASS(RenderGroup, (Component), (), (), ())
};

/// Something that a camera, or the surface above it, draws with materials.
class Renderer : public Listed<Renderer> {
 public:
  using Materials = std::vector<std::shared_ptr<Material>>;

  /// What a renderer's picture depends on, beside its materials, its overrides and the view.
  struct Shape {
    Mat4 ToWorld{1};
    const void* Drawn = nullptr;
    /// Of what is drawn (see `NewRevision`).
    std::uint64_t Revision = 0;

    bool operator==(const Shape&) const = default;
  };

  /// As they are, so that a change shows on every renderer that has them. Null when there is none.
  const Materials& SharedMaterials() const { return _materials; }
  std::shared_ptr<Material> SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
  void SetSharedMaterials(Materials materials);
  void SetSharedMaterial(std::shared_ptr<Material> material) { SetSharedMaterials({std::move(material)}); }

  /// At the first call the materials are replaced by copies that only this renderer has.
  const Materials& OwnMaterials();
  /// Throws when there is none.
  Material& OwnMaterial() { return *OwnMaterials().at(0); }

  /// Values that win over those of its materials.
  ShaderValues& Overrides() { return _overrides; }

  /// "Default" is drawn before every other layer; within a layer the lowest order is drawn first.
  const std::string& SortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(std::string layer) { _sortingLayer = std::move(layer); }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

  /// Whether it lies below a surface.
  bool IsEmbedded() { return Place().IsEmbedded; }
  Ref<RenderGroup> Group() { return Place().Group; }

  /// Empty when there is nothing to draw.
  virtual Bounds WorldBounds() = 0;
  /// None for a renderer that cannot tell whether it draws as it did: one whose shape follows joints or time.
  virtual std::optional<Shape> StillShape() { return std::nullopt; }
  /// Draws the part that has the material of that index.
  virtual void Draw(DrawContext& context, std::size_t section) = 0;

 protected:
  void OnEnable() override;
  void OnParentChanged() override { _place.reset(); }

 private:
  struct Placement {
    bool IsEmbedded;
    Ref<RenderGroup> Group;
  };

  const Placement& Place();

  Materials _materials;
  ShaderValues _overrides;
  std::string _sortingLayer = "Default";
  int _sortingOrder = 0;

  bool _ownsMaterials = false;
  std::optional<Placement> _place;

  BOOST_DESCRIBE_CLASS(Renderer, (Component), (), (), (_materials, _overrides, _sortingLayer, _sortingOrder))
};

}  // namespace Zendra::Vantorra::Platform
