#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/graphics/bitmap.h"

namespace Zendra::Vantorra::Platform {

class Texture;

/// A corner of a quad, as the interface's shaders read it.
struct QuadVertex {
  Vec2 Position{0};
  Vec2 Uv{0};
  /// Where it lies in its widget, from 0 to 1: effects draw their patterns by this.
  Vec2 Place{0};
  /// Not multiplied by alpha.
  Pixel Tint;
  /// 1 when the texture holds shades of the tint (see `Sprite`), 0 when the tint multiplies it.
  float Shading = 0;
};

/// Corners in order around it. A triangle repeats its last.
using Quad = std::array<QuadVertex, 4>;

/// The points p with dot(Normal, p) >= Distance.
struct HalfPlane {
  Vec2 Normal{0};
  float Distance = 0;
};

/// Appends the part of `quad` that lies in all `planes`.
void AppendCut(std::vector<Quad>& quads, const Quad& quad, std::span<const HalfPlane> planes);
std::array<HalfPlane, 4> SidesOf(const Rect& box);

/// The colours of a widget's corners: bottom left, top left, top right, bottom right.
using CornerTints = std::array<Vec4, 4>;

/// What one widget draws, in its own units.
struct QuadList {
  /// So many quads in a row use one texture.
  struct Run {
    std::shared_ptr<Texture> Page;
    std::size_t Count = 0;
    /// Their texture is white where they read it: what they show is their tints alone.
    bool IsPlain = false;
  };

  /// The widget's rectangle.
  Rect Frame;
  std::vector<Quad> Quads;
  std::vector<Run> Runs;

  void Reset(const Rect& frame);
  /// `tints` are those of the corners of `tinted`, which holds `area`.
  void Add(const Rect& area, const std::shared_ptr<Texture>& page, const Rect& uv, const CornerTints& tints,
           const Rect& tinted, bool isShaded = false);
  /// Tints alone, where `uv` is white in `page`.
  void AddPlain(const Rect& area, const std::shared_ptr<Texture>& page, const Rect& uv, const CornerTints& tints,
                const Rect& tinted);
  /// Keeps what lies in all the planes of any one of `regions`.
  void KeepOnly(std::span<const std::vector<HalfPlane>> regions);

 private:
  void AddQuad(const Rect& area, const std::shared_ptr<Texture>& page, const Rect& uv, const CornerTints& tints,
               const Rect& tinted, bool isShaded, bool isPlain);
};

/// Scales, turns and moves points of a plane.
struct Affine {
  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin{0};

  Vec2 operator()(Vec2 p) const { return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y}; }
  /// The smallest upright box around the moved one.
  Rect operator()(const Rect& box) const;
  /// Applies `inner` first.
  Affine operator*(const Affine& inner) const;
  /// Whether `point` lies in the moved box.
  bool Covers(const Rect& box, Vec2 point) const;

  bool operator==(const Affine&) const = default;
};

}  // namespace Zendra::Vantorra::Platform
