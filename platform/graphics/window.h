#pragma once

#include <memory>
#include <string>

#include "commons/errors.h"
#include "platform/core/math.h"
#include "platform/graphics/bitmap.h"

struct SDL_Window;

namespace Zendra::Vantorra::Platform {

/// There is no display, or no usable graphics driver; or the driver refused a shader or a target.
class GraphicsException : public Exception {
  using Exception::Exception;
};

struct WindowOptions {
  std::string Title;
  /// In the desktop's units, which on a dense display are larger than pixels.
  glm::ivec2 Size{1280, 720};
  bool IsFullScreen = false;
  /// Draws into memory and needs no display. The driver is not touched before the first frame is drawn.
  bool IsOffscreen = false;
};

/// The one window of the program, with its graphics context. Screen points are in pixels from its bottom left corner.
class Window {
 public:
  explicit Window(WindowOptions options);
  Window(const Window&) = delete;
  ~Window();

  /// Null while there is none.
  static Window* Current();
  /// The size of the current window in pixels; 1280 x 720 while there is none.
  static glm::ivec2 ScreenSize();

  static void AllowScreenSleep(bool isAllowed);
  /// Starts loading the graphics driver on a thread of its own, which is most of what a shown window waits for on a
  /// software renderer: the program can do its other first things meanwhile. The window that opens waits for it.
  static void PrepareDriver();
  /// Sets what the window system's libraries read from the environment as the window opens. Call it before any
  /// thread starts, since the environment is not guarded against threads that read it meanwhile.
  static void PrepareEnvironment();
  /// How many threads a software renderer is asked to draw pixels on, where the program may run on so many cores:
  /// one is left to the thread that hands it the triangles.
  static int SoftwarePixelThreads(int cores);

  /// Notes what the user did to the window. Call it once a frame, after polling the events.
  void Refresh();
  void Resize(glm::ivec2 size);
  bool IsOffscreen() const { return _options.IsOffscreen; }
  bool IsMinimized() const;

  /// The screen point of a position that a mouse event reports.
  Vec2 ToScreenPoint(Vec2 windowPosition) const;

  /// Makes sure that the graphics context exists.
  void OpenContext();
  bool HasContext() const { return _context != nullptr; }
  /// Whether a frame can be drawn straight into the window, rather than into a target that is then copied here. Only
  /// a shown window has them, once its context is open.
  bool HasDepthAndStencil() const { return _hasDepthAndStencil; }
  /// Shows the frame drawn; offscreen, waits until it is drawn, as showing it would.
  void Present();
  /// What was drawn straight into the window since it last showed a frame.
  Bitmap Read() const;

 private:
  WindowOptions _options;
  glm::ivec2 _pixelSize;
  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _hasDepthAndStencil = false;
};

}  // namespace Zendra::Vantorra::Platform
