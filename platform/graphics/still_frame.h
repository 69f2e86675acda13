#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/graphics/draw_context.h"
#include "platform/graphics/renderers/renderer.h"

namespace Zendra::Vantorra::Platform {

class Camera;
class Material;
class RenderTarget;
class Shader;

/// The part of a camera's picture that stands still: its backdrop and the renderers that draw as they did the frame
/// before, seen from where the camera stood then. It is drawn once into a target of its own, with its depth, and each
/// frame that sees it alike starts from a copy of that and draws only the rest. A battle's camera stands still most of
/// the time, and its scenery covers the screen.
///
/// Only what may be drawn before everything else without changing the picture is kept: sections that are opaque,
/// write depth and leave the stencil alone, where nothing else but such sections comes before them; and any other
/// where nothing at all that moves comes before it.
class StillFrame {
 public:
  StillFrame(DrawCounts& counts, DriverQueue& queue) : _counts(counts), _queue(queue) {}

  /// Draws the camera's backdrop, by `drawBackdrop`, and those of `parts` that stood still, or copies them in as they
  /// were drawn before; then takes them out of `parts`, which the caller draws next. False when the caller is to draw
  /// all: another camera holds this, or too little of the picture stood still to pay for the copy. `sky` is the
  /// material of the camera's sky, if it has one.
  bool Draw(DrawContext& context, const Camera& camera, const Material* sky, std::vector<DrawnPart>& parts,
            const std::function<void(DrawContext&)>& drawBackdrop);
  /// After each frame: lets go of all when no camera has drawn with it since, as after a change of scene.
  void EndFrame();
  /// How often it has drawn what stood still, and how often it has copied that in.
  int Redraws() const { return _redraws; }
  int Copies() const { return _copies; }

 private:
  /// All that a section's pixels depend on but the view.
  struct PartLook {
    const Renderer* Drawn = nullptr;
    std::size_t Section = 0;
    Renderer::Shape Shape;
    std::shared_ptr<const Shader> DrawnWith;
    int Queue = 0;
    /// As `Shader::ReadValues` gives them.
    std::vector<ShaderValue> Values;
    std::vector<std::uint64_t> Pictures;

    bool operator==(const PartLook&) const = default;
  };
  struct ViewLook {
    Viewpoint View;
    glm::ivec2 Size{0};
    Color Background;
    bool HasSky = false;
    std::vector<ShaderValue> Sky;
    std::vector<std::uint64_t> SkyPictures;

    bool operator==(const ViewLook&) const = default;
  };
  using PartKey = std::pair<const Renderer*, std::size_t>;

  void Free();
  /// Draws afresh what a copy moved by `offset` leaves uncovered: the backdrop and the `kept` sections.
  static void DrawUncovered(DrawContext& context, glm::ivec2 offset, std::span<const DrawnPart> kept,
                            const std::function<void(DrawContext&)>& drawBackdrop);

  DrawCounts& _counts;
  DriverQueue& _queue;
  Ref<const Camera> _camera;
  bool _isUsed = false;
  /// What was seen the frame before, of the sections that can tell.
  std::map<PartKey, PartLook> _lastLooks;
  std::optional<ViewLook> _lastView;
  /// What the target holds, in the order drawn.
  std::vector<PartLook> _kept;
  std::optional<ViewLook> _keptView;
  std::shared_ptr<RenderTarget> _target;
  int _redraws = 0;
  int _copies = 0;
};

}  // namespace Zendra::Vantorra::Platform
