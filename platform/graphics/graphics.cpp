#include "platform/graphics/graphics.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/cameras/virtual_camera.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/renderers/renderer.h"
#include "platform/graphics/shader.h"
#include "platform/graphics/surface.h"
#include "platform/graphics/texture.h"
#include "platform/graphics/window.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr std::chrono::milliseconds SlowFrame{33};
constexpr int MostSlowFrames = 20;
/// A busy battle frame has some 130,000 triangles, for which a software renderer held about 25 MB at once. Handing them
/// over in hands of this size holds that to about 6 MB. Waiting for the driver at 40,000 instead kept the same memory,
/// but left the driver's threads idle while the frame's next triangles were set up, and that thread idle while they
/// drew: a battle frame took 4-5 ms longer.
constexpr std::size_t SoftwareQueue = 20'000;

void Fit(std::shared_ptr<RenderTarget>& target, glm::ivec2 size) {
  if (!target || target->Size() != size) target = std::make_shared<RenderTarget>(size.x, size.y);
}

/// Holds the shader compiler (see `Shader::HoldCompiler`) while it lives, where asked to.
class CompilerHold {
 public:
  explicit CompilerHold(bool isHeld) : _isHeld(isHeld) {
    if (_isHeld) Shader::HoldCompiler(true);
  }
  CompilerHold(const CompilerHold&) = delete;
  ~CompilerHold() {
    if (_isHeld) Shader::HoldCompiler(false);
  }

 private:
  bool _isHeld;
};

bool IsDrawnInSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  return renderer.find("llvmpipe") != std::string_view::npos || renderer.find("softpipe") != std::string_view::npos;
}

/// With `still`, what stands still may come from there.
void DrawWorld(DrawContext& context, const Camera& camera, StillFrame* still) {
  context.SetView(camera.View());
  context.LevelLight();
  Atmosphere* sky =
      camera.GetBackdrop() == Backdrop::Sky && !Atmosphere::All().empty() ? Atmosphere::All().back() : nullptr;
  if (sky) sky->Surround(context);
  PointLight::ShineOn(context);
  const auto drawBackdrop = [&](DrawContext& into) {
    into.ClearDepthAndStencil();
    if (sky) {
      sky->DrawSky(into);
    } else if (camera.GetBackdrop() != Backdrop::Nothing) {
      into.Clear(camera.Background());
    }
  };

  std::vector<Renderer*> seen;
  for (Renderer* renderer : Renderer::All()) {
    if (camera.Layers().Has(renderer->Owner().Layer()) && !renderer->IsEmbedded()) seen.push_back(renderer);
  }
  std::vector<DrawnPart> parts = context.Sort(seen, true);
  if (!still || !still->Draw(context, camera, sky ? &sky->SkyMaterial() : nullptr, parts, drawBackdrop)) {
    drawBackdrop(context);
  }
  context.DrawParts(parts);
}

/// Without a camera, the overlays.
void DrawSurfaces(DrawContext& context, Camera* camera) {
  std::vector<Surface*> surfaces;
  for (Surface* surface : Surface::All()) {
    if (surface->DrawnBy().Get() != camera) continue;
    if (!camera || camera->Layers().Has(surface->Owner().Layer())) surfaces.push_back(surface);
  }
  std::ranges::stable_sort(surfaces, {}, &Surface::DrawOrder);
  // A camera's canvases are not shifted with its picture: the interface stands still while the world shakes.
  Viewpoint view = camera ? camera->View() : Viewpoint::OfScreen(context.TargetSize());
  view.Shift = glm::ivec2(0);
  for (Surface* surface : surfaces) {
    context.SetView(view);
    Guarded([&] { surface->Draw(context); });
    context.DrawRaised();
  }
}

}  // namespace

Surface::Surface() { SystemOf<Graphics>(); }

Graphics::Graphics() = default;

Graphics::~Graphics() { ShaderValues::Global().Clear(); }

void Graphics::Run(Phase phase) {
  if (phase == Phase::Effects) {
    for (CameraBlender* blender : CameraBlender::All()) blender->Advance(Time().Delta);
  }
  if (Window* window = Window::Current(); phase == Phase::Render && window && !window->IsMinimized()) {
    if (window->IsOffscreen()) {
      DrawFrame();
      window->Present();
    } else {
      ShowFrame(*window);
    }
  }
}

void Graphics::ShowFrame(Window& window) {
  const auto start = std::chrono::steady_clock::now();
  OpenContext();
  // A software renderer would drop the samples after its first slow frames anyway (below), and each pass it draws
  // first is compiled then: with samples from the start, the window's first picture comes late and the drop
  // compiles them all again.
  const bool isFirst = !std::exchange(_hasShownFrame, true);
  const bool isFirstInSoftware = isFirst && IsDrawnInSoftware();
  // The first frame compiles several programs, which the driver then sets its compiler up for once: the first
  // picture comes 15-20 ms sooner on a software renderer. Held through every frame, the compiler's tables raised the
  // peak of a first start by 2 MB.
  const CompilerHold holding(isFirst);
  if (isFirstInSoftware) _samples = 1;
  // The first frame compiles its shaders and makes its textures between its draws. Handed each draw at once, a
  // software renderer fills its pixels meanwhile, on threads of its own, rather than all of them once the frame is
  // shown.
  _queue.HandsOverEachDraw = isFirstInSoftware;
  DrawFrame();
  _queue.HandsOverEachDraw = false;
  if (_screen) _screen->CopyToWindow();
  window.Present();
  // A software renderer shows a frame drawn straight into the window before it has let go of all that it was given
  // for it, and would hold the next frame's triangles beside them; copying from a target waited for it to finish.
  if (_queue.MostTriangles > 0) {
    glFinish();
    _queue.Drawn();
  }
  // A software renderer takes twice as long with samples. Smooth motion matters more than smooth edges.
  const bool isSlow = std::chrono::steady_clock::now() - start > SlowFrame;
  _slowFrames = std::clamp(_slowFrames + (isSlow ? 1 : -1), 0, MostSlowFrames);
  if (_slowFrames == MostSlowFrames) _samples = 1;
}

Bitmap Graphics::Screenshot() {
  DrawFrame();
  Bitmap picture = _screen ? _screen->Read() : Window::Current()->Read();
  // Reading waits until all is drawn.
  _queue.Drawn();
  for (Pixel& pixel : picture.Pixels) pixel.A = 255;
  return picture;
}

void Graphics::DrawNow(Camera& camera) {
  if (!camera.Target()) throw InvalidOperationException("The camera has no target to draw into");
  OpenContext();
  DrawContext context(*camera.Target(), _samples, _counts, _queue);
  DrawCamera(context, camera);
}

void Graphics::OpenContext() {
  if (!Window::Current()) _ownWindow = std::make_unique<Window>(WindowOptions{.IsOffscreen = true});
  Window::Current()->OpenContext();
  if (!std::exchange(_isQueueChosen, true) && IsDrawnInSoftware()) _queue.MostTriangles = SoftwareQueue;
  if (!_keepsStill) _keepsStill = IsDrawnInSoftware();
}

void Graphics::DrawFrame() {
  OpenContext();
  Guarded([&] { OnBeforeRender(); });
  _counts = {};
  std::vector cameras(Camera::All().begin(), Camera::All().end());
  std::ranges::stable_sort(cameras, {}, &Camera::Order);
  for (Camera* camera : cameras) {
    if (camera->Target()) Guarded([&] { DrawNow(*camera); });
  }
  std::erase_if(cameras, [](const Camera* camera) { return camera->Target() != nullptr; });

  const auto draw = [&](DrawContext& context) {
    if (cameras.empty() || cameras.front()->GetBackdrop() == Backdrop::Nothing) context.Clear(Color::Black());
    for (Camera* camera : cameras) Guarded([&] { DrawCamera(context, *camera); });
    DrawSurfaces(context, nullptr);
  };
  if (_samples <= 1 && Window::Current()->HasDepthAndStencil()) {
    // The window's buffers are held anyway, and a target of its size would be as large again.
    _screen.reset();
    DrawContext context(Window::ScreenSize(), _counts, _queue);
    draw(context);
  } else {
    Fit(_screen, Window::ScreenSize());
    DrawContext context(*_screen, _samples, _counts, _queue);
    draw(context);
  }
  _still.EndFrame();
}

void Graphics::DrawCamera(DrawContext& context, Camera& camera) {
  // A picture of more samples could not start from a copy of one, and a card draws them cheaply.
  StillFrame* still = !camera.Target() && _samples <= 1 && _keepsStill.value_or(false) ? &_still : nullptr;
  auto* effect = camera.Owner().FindComponent<CameraEffect>();
  if (const auto pass = effect && effect->IsLive() ? effect->PreparePass() : nullptr) {
    Fit(_beforeEffect, context.TargetSize());
    {
      DrawContext before(*_beforeEffect, _samples, _counts, _queue);
      before.Clear(Color::Clear());
      DrawWorld(before, camera, still);
    }
    context.Resume();
    pass->SetMainTexture(_beforeEffect);
    context.DrawFullScreen(*pass);
  } else {
    DrawWorld(context, camera, still);
  }
  DrawSurfaces(context, &camera);
}

}  // namespace Zendra::Vantorra::Platform
