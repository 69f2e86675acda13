#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/graphics/shader_values.h"
#include "platform/graphics/vertex_buffer.h"

namespace Zendra::Vantorra::Platform {

class Material;
class RenderGroup;
class Renderer;
class RenderTarget;
class Shader;
struct Bounds;

/// Where a picture is seen from.
struct Viewpoint {
  Vec3 Position{0};
  Quat Rotation = NoRotation;
  Mat4 Projection{1};
  /// Whole pixels by which the picture is moved, after `Projection`, as by a camera's `Shift`.
  glm::ivec2 Shift{0};

  /// World positions are screen points; z may be anything within ten thousand pixels.
  static Viewpoint OfScreen(glm::ivec2 size);

  bool operator==(const Viewpoint&) const = default;
};

struct DrawCounts {
  int Calls = 0;
  std::size_t Triangles = 0;
  /// How often drawing waited for the driver to draw what it held.
  int Waits = 0;
  /// Draws that showed nothing, only to have the driver set up what later draws need (see `#pragma prime`).
  int Primes = 0;
};

/// A renderer that draws in software keeps every triangle it is given, with all that it worked out for it, until it
/// has drawn them; a busy frame would hold tens of megabytes at once. Handing it what it holds whenever that is enough,
/// and waiting only until it has drawn the hand before, bounds that to two hands, while it draws one on all cores as
/// the next is set up.
struct DriverQueue {
  /// The triangles of a hand; none: never hand over, nor wait.
  std::size_t MostTriangles = 0;
  std::size_t Triangles = 0;
  /// The driver's mark after the last hand, until the driver has drawn it.
  void* HandedOver = nullptr;

  /// Once the driver has drawn all that it was given.
  void Drawn();
  /// Hands each draw to the driver at once, which then starts on it while the next is prepared.
  bool HandsOverEachDraw = false;
};

/// What one draw call gives the driver, as far as that decides the pixels it draws.
struct DrawnCall {
  const Shader* Drawer = nullptr;
  /// Of the vertex buffer.
  std::uint64_t Triangles = 0;
  IndexRange Range;
  bool IsMirrored = false;
  float Opacity = 1;
  /// Of each of the shader's properties, in its order; a texture is told by its revision in `Pictures`.
  std::vector<ShaderValue> Values;
  std::vector<std::uint64_t> Pictures;
  std::vector<Mat4> Joints;
};

/// A `RenderGroup` as it was last drawn, and a picture of it once it has looked the same for two frames: then it is
/// copied, in one draw of its pixels' size, for as long as it looks the same. On a software renderer a card's stencil,
/// background, hero and frame cost several times that.
struct GroupPicture {
  std::vector<DrawnCall> Calls;
  /// In the target's pixels.
  glm::ivec2 Corner{0};
  glm::ivec2 Size{0};
  std::optional<Rect> Clip;
  glm::ivec2 TargetSize{0};
  /// Kept while the group changes, as long as its size does not.
  std::shared_ptr<RenderTarget> Picture;
  bool IsPainted = false;
  std::shared_ptr<Material> Copier;
};

/// One section of a renderer that is drawn, with the pixels that it may touch.
struct DrawnPart {
  Renderer* Drawn;
  std::size_t Section;
  Rect Area;
  /// How far it may reach along the view, its outlines too.
  float Farthest = std::numeric_limits<float>::infinity();
};

/// Draws into one target.
class DrawContext {
 public:
  /// `samples` a pixel smooth the edges of triangles.
  DrawContext(const RenderTarget& target, int samples, DrawCounts& counts, DriverQueue& queue);
  /// Into the window's own buffers, which have one sample a pixel (see `Window::HasDepthAndStencil`).
  DrawContext(glm::ivec2 windowSize, DrawCounts& counts, DriverQueue& queue);
  DrawContext(const DrawContext&) = delete;
  /// Makes the target's picture readable.
  ~DrawContext();

  /// Directs drawing here again, after another context was used.
  void Resume();

  glm::ivec2 TargetSize() const;
  const Viewpoint& View() const { return _view; }
  /// The view's projection with its `Shift`, as the shaders get it.
  const Mat4& ViewToClip() const { return _viewToClip; }
  /// Also forgets the `Surroundings` of the view before. The light comes from the viewer's upper left.
  void SetView(const Viewpoint& view);
  /// Makes the light turn with the viewer, but not tilt with it.
  void LevelLight();
  /// Values for every shader until the view changes: light, lamps and fog.
  ShaderValues& Surroundings() { return _surroundings; }
  /// How large an object with this matrix appears.
  float PixelsPerUnit(const Mat4& toWorld) const;

  void Clear(Color color);
  void ClearDepthAndStencil();
  /// Confines drawing to a rectangle of the target's pixels; none lifts that.
  void SetClip(std::optional<Rect> pixels);
  const std::optional<Rect>& Clip() const { return _clip; }

  /// One draw call. `overrides` win over the material's values.
  void Draw(const VertexBuffer& buffer, IndexRange range, const Material& material, const Mat4& toWorld,
            const ShaderValues* overrides = nullptr, std::span<const Mat4> joints = {});
  /// Covers the target with the square from (-1, -1) to (1, 1).
  void DrawFullScreen(const Material& material, const ShaderValues* overrides = nullptr);

  /// Draws the renderers in view by sorting layer, sorting order and queue, and tells which pixels they may have
  /// touched.
  Rect DrawSorted(std::span<Renderer* const> renderers, bool byDistance);
  /// The sections of the renderers in view, in the order in which `DrawSorted` draws them.
  std::vector<DrawnPart> Sort(std::span<Renderer* const> renderers, bool byDistance) const;
  void DrawParts(std::span<const DrawnPart> parts);
  /// Starts again from the colours, depth and stencil of a target of this size that was drawn with one sample a
  /// pixel, as if all that was drawn into it had been drawn here, moved by `offset` pixels. What the offset leaves
  /// uncovered keeps what it held.
  void CopyFrom(const RenderTarget& target, glm::ivec2 offset = glm::ivec2(0));

  /// For a surface: draws renderers that lie between its widgets, over all that is drawn so far. Those of one
  /// `RenderGroup` must come in one call. A group with a sorting order above 0 waits for `DrawRaised`.
  void DrawEmbedded(std::span<Renderer* const> renderers, float opacity = 1);
  /// Called after each surface.
  void DrawRaised();

 private:
  struct Group {
    std::vector<Renderer*> Renderers;
    RenderGroup* Owner = nullptr;
    int Order = 0;
    float Opacity = 1;
    std::optional<Rect> Clip;
  };

  void Start();
  Rect WholeTarget() const;
  /// Within the whole pixels of the rectangle, whatever the clip; leaves the scissor on them.
  void ClearDepthAndStencilIn(const Rect& pixels);
  static Rect CoveredBy(std::span<const DrawnPart> parts);
  void DrawGroup(const Group& group);
  void DrawGroupAfresh(const Group& group);
  /// False when the group looks other than in the frame before, which it then remembers.
  bool DrawGroupPicture(const Group& group, GroupPicture& kept);
  void PaintGroupPicture(const Group& group, GroupPicture& kept);
  /// Where the group may colour pixels: what tests the stencil only where the group marked it.
  Rect ColoredArea(std::span<Renderer* const> renderers) const;
  void Record(const VertexBuffer& buffer, IndexRange range, const Shader& shader,
              std::span<const ShaderValues* const> sources, const Mat4& toWorld, std::span<const Mat4> joints);
  Mat4 ToView(Mat4 toWorld) const;
  /// None for what is out of view.
  std::optional<Rect> AreaOf(const Bounds& bounds) const;
  float FarthestOf(const Bounds& bounds) const;
  /// Whether the part being drawn lies wholly nearer than the fog starts; readies `_clearAir` for it.
  bool IsBeforeTheFog();
  void ApplyStencil(const Shader& shader, std::span<const ShaderValues* const> sources);
  /// Culling, blending, depth and stencil, but not which colours are written.
  void SetState(const Shader& shader, std::span<const ShaderValues* const> sources, bool isMirrored);
  /// Hands the driver, for each loaded shader that it has not had them from in this context, a draw through an empty
  /// scissor for each way of reading the textures that its `#pragma prime` names, with this buffer's layout.
  void Prime(const VertexBuffer& buffer, IndexRange range);
  /// `toVariant` as for `VertexBuffer::DrawTriangles`.
  void Submit(const VertexBuffer& buffer, IndexRange range, const std::function<void(bool)>& toVariant = {});

  /// None for the window.
  const RenderTarget* _target;
  glm::ivec2 _targetSize;
  int _samples;
  DrawCounts& _counts;
  DriverQueue& _queue;
  Viewpoint _view;
  Mat4 _viewToClip{1};
  Mat4 _viewRotation{1};
  ShaderValues _surroundings;
  ShaderValues _placement;
  /// The fog for a part that lies wholly nearer than where it starts: none, which changes no pixel of it and lets a
  /// shader that names the fog's colour in its `#pragma plain` leave the fog out.
  ShaderValues _clearAir;
  /// Of the part being drawn.
  float _farthest = std::numeric_limits<float>::infinity();
  std::optional<Rect> _clip;
  float _opacity = 1;
  /// Where depth or stencil may hold other than what a clear leaves; none where they are clear everywhere.
  std::optional<Rect> _depthUsed;
  std::vector<Group> _raised;
  /// While set, draw calls are noted here instead of being made.
  std::vector<DrawnCall>* _recorded = nullptr;
};

}  // namespace Zendra::Vantorra::Platform
