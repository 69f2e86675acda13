/*
 * Turns a tree of canvas objects into batches and draws them. Prepare walks the tree, where Visit
 * and Collect list what can be seen, and rebuilds the vertex buffer only if that list has changed;
 * Draw then replays the batches in order. Flat items become quads that are placed, faded and cut
 * in advance, while renderers are kept as they are and drawn with a clip and an alpha. Prepare
 * must come before Draw.
 */
#include "platform/ui/drawing/canvas_painter.h"

#include <cstddef>

#include "platform/graphics/renderers/renderer.h"
#include "platform/ui/drawable.h"
#include "platform/ui/raster/atlas.h"
#include "platform/ui/theme.h"

namespace Zendra::Vantorra::Platform {

namespace {

// One step of an eight-bit channel.
constexpr float LeastVisibleAlpha = 1 / 255.0f;
/// How far a text may stick out of its rectangle and still be drawn when that is out of sight.
constexpr float Overhang = 200;
// Two triangles that share the corners 0 and 2.
constexpr std::uint32_t QuadIndices[] = {0, 1, 2, 0, 2, 3};
/// From this many pixels on, a plain widget is drawn by a shader that reads no texture. On a software renderer that
/// costs well under half as much a pixel, which pays for the draw call that parting it from its neighbours may add.
constexpr float LeastPlainPixels = 16384;

// Sums cross products around each quad, which gives twice its area: a 10 by 4 rectangle yields 80,
// so 40. The sign depends on the winding, which a mirrored transform flips, hence the absolute
// value.
float AreaOf(std::span<const Quad> quads) {
  float area = 0;
  for (const Quad& quad : quads) {
    float twice = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
      const Vec2 from = quad[i].Position, to = quad[(i + 1) % quad.size()].Position;
      twice += from.x * to.y - to.x * from.y;
    }
    area += std::abs(twice) / 2;
  }
  return area;
}

/// In wide steps, so that a widget that pulses or pops is not rasterised anew in every frame.

float SteadyScale(const Affine& toCanvas) {
  // Takes the longer axis. The steps run 0.25, 0.5, 1, 2, 4, and each is left at one and a half
  // times its size: 1.4 stays at 1, 1.5 goes to 2.
  const float scale = std::sqrt(std::max(glm::dot(toCanvas.X, toCanvas.X), glm::dot(toCanvas.Y, toCanvas.Y)));
  float step = 0.25f;
  while (step < 4 && scale >= step * 1.5f) step *= 2;
  return step;
}

}  // namespace

CanvasPainter::CanvasPainter()
    : _buffer(sizeof(QuadVertex), {{offsetof(QuadVertex, Position), 2},
                                   {offsetof(QuadVertex, Uv), 2},
                                   {offsetof(QuadVertex, Place), 2},
                                   {offsetof(QuadVertex, Tint), 4, VertexAttribute::Type::Byte},
                                   {offsetof(QuadVertex, Shading), 1}}),
      _defaultPaint(std::make_shared<Material>(Shader::Find("Interface/Default"))),
      _plainPaint(std::make_shared<Material>(Shader::Find("Hidden/PlainWidget"))) {
  _values.SetColor("_Ink", Theme::Current()->Ink());
}

void CanvasPainter::Prepare(SceneObject& root, float pixelsPerUnit) {
  _area = UiRect::Of(root).LocalRect();
  _pixelsPerUnit = pixelsPerUnit;
  // When Trim reports a change, the quads are gathered again, because those collected before it
  // may belong to an older state of the atlas.
  do {
    _items.clear();
    WalkCanvas(root, Looks::Applied, *this);
  } while (Atlas::Shared().Trim());
  // The revision in an item gives away a drawable that was rebuilt, though its pointers are the
  // same.
  if (_items == _builtItems) return;
  Rebuild();
  _items.swap(_builtItems);
}

void CanvasPainter::Draw(DrawContext& context) {
  static const PropertyId MainTexture("_MainTex"), CanvasSize("CanvasSize");
  _values.SetVector(CanvasSize, {_area.Size, 0, 0});
  for (const Batch& batch : _batches) {
    if (batch.Solids.empty()) {
      _values.SetTexture(MainTexture, batch.Page);
      // The identity matrix will do, since AppendQuad has already placed the corners on the
      // canvas.
      context.Draw(_buffer, batch.Range, *batch.Paint, Mat4(1), &_values);
      continue;
    }
    if (batch.Clip) {
      // From canvas units to pixels, counted from the area's corner: with a minimum of -960 and
      // 0.5 pixels a unit, -860 becomes 50.
      context.SetClip(Rect{(batch.Clip->Min - _area.Min) * _pixelsPerUnit, batch.Clip->Size * _pixelsPerUnit});
    }
    context.DrawEmbedded(batch.Solids, batch.Alpha);
    // Taken off again, or the next batch would be clipped too. Quads need no clip here, as they
    // are already cut.
    context.SetClip(std::nullopt);
  }
}

bool CanvasPainter::Visit(SceneObject& object, const UiRect* rect, const CanvasPlace& place) {
  if (place.Alpha < LeastVisibleAlpha || (place.Clip && place.Clip->IsEmpty())) return false;
  if (rect) {
    const UiRect::Parts& parts = rect->GetParts();
    for (Drawable* drawable : parts.Drawables) Collect(*drawable, rect->LocalRect(), place);
    for (Renderer* renderer : parts.Renderers) Collect(*renderer, place);
  } else {
    for (const auto& component : object.Components()) {
      if (auto* renderer = dynamic_cast<Renderer*>(component.get())) Collect(*renderer, place);
    }
  }
  return true;
}

void CanvasPainter::Collect(Drawable& drawable, const Rect& frame, const CanvasPlace& place) {
  if (!drawable.IsLive() || drawable.Alpha() * place.Alpha < LeastVisibleAlpha) return;
  const Rect bounds = place.ToCanvas(frame);
  // Checked before the quads are asked for, so a drawable out of sight builds nothing.
  if (Rect::Around(bounds.Center(), bounds.Size + Overhang).Overlap(place.Clip.value_or(_area)).IsEmpty()) return;
  const QuadList& quads = drawable.Quads(frame, _pixelsPerUnit * SteadyScale(place.ToCanvas));
  if (quads.Quads.empty()) return;
  _items.push_back({&drawable, nullptr, &quads, drawable.Revision(), drawable.GetMaterial().get(), place.ToCanvas,
                    place.Alpha, place.Clip});
}

void CanvasPainter::Collect(Renderer& renderer, const CanvasPlace& place) {
  if (renderer.IsLive()) _items.push_back({.Solid = &renderer, .Alpha = place.Alpha, .Clip = place.Clip});
}

void CanvasPainter::Rebuild() {
  _quads.clear();
  _batches.clear();
  // The order of the walk is the order of drawing, so the items must be appended as they come.
  for (const Item& item : _items) item.Flat ? AppendFlat(item) : AppendSolid(item);
  const std::size_t indexCount = _quads.size() * std::size(QuadIndices);
  // The pattern is the same for any quads, so the indices are kept and only extended: 12 of them
  // cover 2 quads, and the next corner is 8. A smaller canvas uses just the first part.
  for (auto corner = static_cast<std::uint32_t>(_indices.size() / 6 * 4); _indices.size() < indexCount; corner += 4) {
    for (const std::uint32_t index : QuadIndices) _indices.push_back(corner + index);
  }
  _buffer.Set(_quads, std::span(_indices).first(indexCount));
}

void CanvasPainter::AppendFlat(const Item& item) {
  // Moves on through all the runs, whose quads lie one after another in a single array.
  const Quad* quad = item.Quads->Quads.data();
  for (const QuadList::Run& run : item.Quads->Runs) {
    const std::size_t first = _quads.size();
    for (const Quad* end = quad + run.Count; quad != end; ++quad) AppendQuad(*quad, item);
    // Cutting may have removed the whole run.
    if (_quads.size() == first) continue;
    // Measured after cutting, so what is clipped away does not count. At 0.5 pixels a unit, 400 by
    // 200 units make 20000 pixels, which is enough.
    const bool isLargeAndPlain =
        !item.Paint && run.IsPlain &&
        AreaOf(std::span(_quads).subspan(first)) * _pixelsPerUnit * _pixelsPerUnit >= LeastPlainPixels;
    const auto& paint = item.Paint ? item.Flat->GetMaterial() : isLargeAndPlain ? _plainPaint : _defaultPaint;
    // Only the last batch may grow; joining an earlier one would draw this run beneath what came
    // between.
    if (_batches.empty() || _batches.back().Paint != paint || _batches.back().Page != run.Page) {
      // Six indices a quad: a run that starts at quad 10 starts at index 60. The count is added
      // below.
      _batches.push_back({paint, run.Page, {first * std::size(QuadIndices), 0}});
    }
    _batches.back().Range.Count += (_quads.size() - first) * std::size(QuadIndices);
  }
}

void CanvasPainter::AppendQuad(const Quad& quad, const Item& item) {
  Quad& placed = _quads.emplace_back(quad);
  for (QuadVertex& corner : placed) {
    corner.Position = item.ToCanvas(corner.Position);
    if (item.Alpha < 1) corner.Tint.A = static_cast<std::uint8_t>(corner.Tint.A * item.Alpha);
  }
  const auto isInside = [&](const QuadVertex& corner) { return item.Clip->Contains(corner.Position); };
  if (!item.Clip || std::ranges::all_of(placed, isInside)) return;
  // A copy, because `placed` refers to the element that is removed next.
  const Quad whole = placed;
  _quads.pop_back();
  AppendCut(_quads, whole, SidesOf(*item.Clip));
}

// A group's renderers stay together, so widgets among them come to lie above them all.
void CanvasPainter::AppendSolid(const Item& item) {
  const auto last = std::find_if(_batches.rbegin(), _batches.rend(), [](const Batch& b) { return !b.Solids.empty(); });
  if (last != _batches.rend()) {
    // Members of a group join its batch even when quads came after it, and take on that batch's
    // alpha and clip. Others join only if the batch is the topmost and both values match.
    const bool isSameGroup = item.Solid->Group() && item.Solid->Group() == last->Solids.back()->Group();
    const bool isAlike = last == _batches.rbegin() && last->Alpha == item.Alpha && last->Clip == item.Clip;
    if (isSameGroup || isAlike) return last->Solids.push_back(item.Solid);
  }
  _batches.push_back({.Solids = {item.Solid}, .Alpha = item.Alpha, .Clip = item.Clip});
}

}  // namespace Zendra::Vantorra::Platform
