#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/draw_context.h"
#include "platform/graphics/material.h"
#include "platform/ui/drawing/canvas_walk.h"

namespace Zendra::Vantorra::Platform {

/// Turns a canvas's objects into as few draw calls as their order allows. While nothing changes, it keeps them.
class CanvasPainter final : private CanvasVisitor {
 public:
  CanvasPainter();

  /// Brings the batches up to date. It needs no graphics driver.
  void Prepare(SceneObject& root, float pixelsPerUnit);
  void Draw(DrawContext& context);

 private:
  /// Either a drawable or a renderer.
  struct Item {
    Drawable* Flat = nullptr;
    Renderer* Solid = nullptr;
    const QuadList* Quads = nullptr;
    std::uint64_t Revision = 0;
    const Material* Paint = nullptr;
    Affine ToCanvas;
    float Alpha = 1;
    std::optional<Rect> Clip;

    bool operator==(const Item&) const = default;
  };

  /// Either quads of one material and texture, or renderers.
  struct Batch {
    std::shared_ptr<Material> Paint;
    std::shared_ptr<Texture> Page;
    IndexRange Range;
    std::vector<Renderer*> Solids;
    float Alpha = 1;
    std::optional<Rect> Clip;
  };

  bool Visit(SceneObject& object, const UiRect* rect, const CanvasPlace& place) override;
  void Collect(Drawable& drawable, const Rect& frame, const CanvasPlace& place);
  void Collect(Renderer& renderer, const CanvasPlace& place);
  void Rebuild();
  void AppendFlat(const Item& item);
  void AppendSolid(const Item& item);
  void AppendQuad(const Quad& quad, const Item& item);

  Rect _area;
  float _pixelsPerUnit = 1;
  std::vector<Item> _items;
  std::vector<Item> _builtItems;
  std::vector<Quad> _quads;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
  VertexBuffer _buffer;
  std::shared_ptr<Material> _defaultPaint;
  /// For large plain widgets: the pixels of the default one over white.
  std::shared_ptr<Material> _plainPaint;
  ShaderValues _values;
};

}  // namespace Zendra::Vantorra::Platform
