#pragma once

#include <memory>
#include <optional>

#include "commons/event.h"
#include "platform/core/engine.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/draw_context.h"
#include "platform/graphics/still_frame.h"

namespace Zendra::Vantorra::Platform {

class Camera;
class Window;

/// Draws the frames: the cameras that have a target, then those of the screen, then the overlay surfaces.
class Graphics final : public System {
 public:
  Graphics();
  ~Graphics() override;

  /// Draws the scenes as they are now and returns the screen. Without a window, it opens an offscreen one.
  Bitmap Screenshot();
  /// Draws one camera, enabled or not, into its target.
  void DrawNow(Camera& camera);

  /// Of the last frame that was drawn.
  const DrawCounts& Counts() const { return _counts; }
  /// Samples a pixel, which smooth the edges of meshes. They drop to 1 when the window stays too slow with more, and
  /// from the first shown frame on when a software renderer draws it.
  int Samples() const { return _samples; }
  void SetSamples(int samples) { _samples = samples; }
  /// Triangles that the driver is handed at a time (see `DriverQueue`); none never hands over, nor waits. Unless set,
  /// only a software renderer is held to a bound.
  void SetMostQueuedTriangles(std::size_t triangles) {
    _queue.MostTriangles = triangles;
    _isQueueChosen = true;
  }

  /// Whether a camera of the screen that stands still starts each frame from a copy of what stood still the frame
  /// before (see `StillFrame`), with one sample a pixel. Unless set, only a software renderer does, which pays for
  /// every pixel it draws.
  void SetKeepsStill(bool isKept) { _keepsStill = isKept; }
  const StillFrame& Still() const { return _still; }

  void Run(Phase phase) override;

  /// Before each frame that is drawn.
  Event<> OnBeforeRender;

 private:
  void OpenContext();
  void DrawFrame();
  void ShowFrame(Window& window);
  void DrawCamera(DrawContext& context, Camera& camera);

  std::unique_ptr<Window> _ownWindow;
  /// What a frame is drawn into when it cannot go straight into the window: with samples, or offscreen.
  std::shared_ptr<RenderTarget> _screen;
  /// What a camera with an effect draws into first.
  std::shared_ptr<RenderTarget> _beforeEffect;
  DrawCounts _counts;
  DriverQueue _queue;
  bool _isQueueChosen = false;
  StillFrame _still{_counts, _queue};
  std::optional<bool> _keepsStill;
  int _samples = 4;
  int _slowFrames = 0;
  bool _hasShownFrame = false;
};

}  // namespace Zendra::Vantorra::Platform
