#include "platform/graphics/window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/heap.h"
#include "platform/graphics/gpu_handle.h"

namespace Zendra::Vantorra::Platform {
namespace {

constexpr glm::ivec2 SmallestSize{640, 360};

Window* current = nullptr;

/// SDL falls back to these when it finds no display, and the game would run where nobody sees it.
bool IsInvisibleFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

/// A graphics driver that is unloaded leaves its static memory behind, which the leak checker would report.
void KeepLibrariesLoaded() {
  using Names = std::vector<std::string>;
  Names names;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        static_cast<Names*>(found)->emplace_back(library->dlpi_name);
        return 0;
      },
      &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// A sanitizer's runtime refuses a library that binds its references within itself.
constexpr bool IsSanitized =
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

/// The folder of the loaded library whose file is so named, or none.
std::filesystem::path FolderOfLoaded(std::string_view fileName) {
  std::pair<std::string_view, std::filesystem::path> search{fileName, {}};
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        auto& [name, folder] = *static_cast<decltype(search)*>(found);
        const std::filesystem::path path = library->dlpi_name;
        if (path.filename() != name) return 0;
        folder = path.parent_path();
        return 1;
      },
      &search);
  return search.second;
}

/// Loads Mesa's driver from its folder, which the EGL library is about to load, binding its references within itself
/// and the libraries that it links first. Loaded as usual, each of the tens of thousands of references of its shader
/// compiler is looked up first in each of the hundred libraries that the program links, which took some 10 of the
/// driver's 75 ms. Mesa's drivers are one file under many names, or small files that load one large one, so the
/// software driver's name stands for them all. Not beside a runtime that stands in for some of the system's
/// functions, which the driver would then pass by: a sanitizer's, or a library preloaded by the environment.
void LoadMesaDriverBoundWithin(const std::filesystem::path& mesaFolder) {
  if (IsSanitized || std::getenv("LD_PRELOAD") || std::getenv("LIBGL_DRIVERS_PATH")) return;
  const std::filesystem::path driver = mesaFolder / "dri" / "swrast_dri.so";
  std::error_code error;
  if (std::filesystem::is_regular_file(driver, error)) dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_DEEPBIND);
}

/// The thread that loads the driver ahead of the window, and the moment when the window can open.
struct Preparation {
  std::jthread Thread;
  std::future<void> Loaded;
};

Preparation& Preparing() {
  static Preparation preparing;
  return preparing;
}

/// Loads the driver for a display of no window system, which takes the same libraries as any other, and says when
/// it has: nothing more that it does sets up the driver. Where there is no such display, nothing happens.
void LoadDriver(std::promise<void> loaded) {
  void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  const auto getProcedure = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(library, "eglGetProcAddress"));
  const auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(library, "eglInitialize"));
  const auto terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(dlsym(library, "eglTerminate"));
  const auto getDisplay =
      getProcedure ? reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(getProcedure("eglGetPlatformDisplayEXT"))
                   : nullptr;
  const EGLDisplay display =
      getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
  // Asking for the display has chosen the vendor of the driver, and loaded its library.
  const std::filesystem::path mesaFolder = FolderOfLoaded("libEGL_mesa.so.0");
  if (!mesaFolder.empty()) LoadMesaDriverBoundWithin(mesaFolder);
  if (display != EGL_NO_DISPLAY && initialize && terminate && initialize(display, nullptr, nullptr)) {
    // A window on X11 gets its context through these, and would load them next.
    if (!mesaFolder.empty() && std::getenv("DISPLAY")) {
      for (const char* name : {"libGL.so.1", "libGLX_mesa.so.0"}) dlopen(name, RTLD_NOW | RTLD_LOCAL);
    }
    // Or letting the display go would unload the driver that the window is about to load again.
    KeepLibrariesLoaded();
    terminate(display);
    loaded.set_value();
    // A software renderer's shader compiler sets itself up as it loads, which maps some 45 MB of its code that runs
    // again only in parts, for a new shader: it goes before the first frame compiles shaders on top of it. That takes
    // 3-30 ms, beside the window that opens meanwhile.
    ReleaseIdleCode();
  }
}

}  // namespace

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
// The software renderer, which is not instrumented, waits for its own threads in ways that the thread checker cannot
// see, so it reports the driver's fences as races between the driver's threads.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so\nrace:libgallium\n"; }
#endif
#if __has_feature(address_sanitizer)
// A shown window opens the session's message bus, whose library keeps a connection until the program ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
#endif

Window::Window(WindowOptions options) : _options(std::move(options)), _pixelSize(glm::max(_options.Size, 1)) {
  if (current) throw InvalidOperationException("There is a window already");
  if (!_options.IsOffscreen) OpenContext();
  current = this;
}

Window::~Window() {
  current = nullptr;
  if (!_context) return;
  GpuHandle::ForgetAll();
  KeepLibrariesLoaded();
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() { return current; }

glm::ivec2 Window::ScreenSize() { return current ? current->_pixelSize : WindowOptions().Size; }

void Window::AllowScreenSleep(bool isAllowed) {
  if (current && current->_window) isAllowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::PrepareEnvironment() {
  // The game reads keys and never text, but SDL opens X's input method with the display, which reads the locale's
  // table of compose sequences, some thousands of lines, unless it is given one of its own: an empty one took 8 ms
  // off the start. Where the user names a table, it is read as before.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
  // Where no session bus is named, the bus library looks for the user's own at a known place, and failing that starts
  // one through X for SDL, forking the game and searching the path for a program to run. A bus made so serves nobody
  // else, so it could offer nothing that SDL asks of a desktop's bus, such as keeping the screen awake: this says that
  // there is none, which took 5-8 ms off opening the display. A desktop's bus at that place is left to be found.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  if (!runtime || !std::filesystem::exists(std::filesystem::path(runtime) / "bus", error)) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  }
  // A software renderer draws pixels on as many threads as it finds cores, beside the thread that sets up the
  // triangles and so decides how soon a frame is done. Fewer make the same frames for less of the processor, and no
  // later (see docs/graphics.md, "What a frame costs"). A number that the user gives is kept.
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) {
    setenv("LP_NUM_THREADS", std::to_string(SoftwarePixelThreads(CPU_COUNT(&cores))).c_str(), 0);
  }
}

int Window::SoftwarePixelThreads(int cores) { return std::clamp(cores - 1, 1, 10); }

void Window::PrepareDriver() {
  auto& preparing = Preparing();
  if (preparing.Thread.joinable()) return;
  std::promise<void> loaded;
  preparing.Loaded = loaded.get_future();
  preparing.Thread = std::jthread(LoadDriver, std::move(loaded));
}

void Window::OpenContext() {
  if (_context) return;
  if (_options.IsOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw GraphicsException(fmt::format("No display was found ({}).", SDL_GetError()));
  }
  if (IsInvisibleFallback()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw GraphicsException("No display was found: neither DISPLAY nor WAYLAND_DISPLAY leads to one.");
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  // A shown window's buffers are held all the time, so a frame with one sample a pixel is drawn straight into them,
  // which needs depth and stencil here. An offscreen window's buffer is never touched, nor does it follow a resize:
  // frames go through a render target there, which costs no more.
  const int depthBits = _options.IsOffscreen ? 0 : 24;
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, depthBits > 0 ? 8 : 0);

  // Two threads that set up the same driver at once would each set up its compiler.
  auto& preparing = Preparing();
  const bool isPrepared = preparing.Thread.joinable();
  // Also where the thread found no driver to load and gave up.
  if (isPrepared) preparing.Loaded.wait();
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (_options.IsFullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window = SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _pixelSize.x,
                             _pixelSize.y, flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // What it does once the driver is loaded is over before the first frame.
  if (isPrepared) preparing.Thread.join();
  if (!_context) {
    const auto message = fmt::format("The graphics driver does not offer OpenGL ES 3.0 ({}).", SDL_GetError());
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw GraphicsException(message);
  }
  GLint depth = 0, stencil = 0;
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  glGetIntegerv(GL_STENCIL_BITS, &stencil);
  _hasDepthAndStencil = depth >= 24 && stencil >= 8;
  // As after the driver was prepared, and again then: opening the window and making its context ran some 5 MB of
  // the driver's code that runs for nothing else, and would stay mapped through the first frame, when a start peaks.
  ReleaseIdleCode();
  SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
  SDL_GL_SetSwapInterval(1);
  Refresh();
}

void Window::Refresh() {
  if (_options.IsOffscreen) return;
  SDL_GL_GetDrawableSize(_window, &_pixelSize.x, &_pixelSize.y);
  _pixelSize = glm::max(_pixelSize, 1);
}

void Window::Resize(glm::ivec2 size) {
  _pixelSize = glm::max(size, 1);
  if (!_options.IsOffscreen) SDL_SetWindowSize(_window, _pixelSize.x, _pixelSize.y);
  Refresh();
}

bool Window::IsMinimized() const {
  return _window && (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

Vec2 Window::ToScreenPoint(Vec2 windowPosition) const {
  glm::ivec2 size = _pixelSize;
  if (!_options.IsOffscreen) SDL_GetWindowSize(_window, &size.x, &size.y);
  const Vec2 point = windowPosition * Vec2(_pixelSize) / Vec2(glm::max(size, 1));
  return {point.x, static_cast<float>(_pixelSize.y) - point.y};
}

void Window::Present() {
  if (!_options.IsOffscreen) {
    SDL_GL_SwapWindow(_window);
  } else if (HasContext()) {
    // Otherwise a software renderer queues frame upon frame, and holds the memory of each until it draws them.
    glFinish();
  }
}

Bitmap Window::Read() const {
  Bitmap picture(_pixelSize.x, _pixelSize.y);
  if (!HasContext()) return picture;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, picture.Width, picture.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
  picture.FlipVertically();
  return picture;
}

}  // namespace Zendra::Vantorra::Platform
