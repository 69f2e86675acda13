#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/math.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/gpu_handle.h"

namespace Zendra::Vantorra::Platform {

enum class TextureWrap { Clamp, Repeat };
/// `Reduced` keeps smaller copies, for a picture that is shown well below its size.
enum class TextureFilter { Nearest, Smooth, Reduced };

/// How many texels around a point that a texture is read at, where it spans so many texels in a pixel where it is shown
/// least, the driver's reads of its smaller copies may reach: past them a picture's transparent texels can change no
/// pixel. The driver reads the two smaller copies nearest to that size, and each read reaches a texel and a half of its
/// copy around the point read; a level more allows for the driver's rough measure of the size and for a picture that is
/// turned, whose far side is shown smaller than its edges are on average.
float TexelsReached(float texelsPerPixel);
/// The texture coordinate nearest to `uv` on the side asked for that the driver's half floats hold exactly: triangles
/// cut from a quad at such coordinates read its texture where the quad's own would, but for the rounding of their
/// planes.
float HeldByHalves(float uv, bool roundsUp);

/// A picture that shaders can read. Its colours are multiplied by their alpha, and uv (0, 0) is its bottom left
/// corner. As an asset it is a PNG file, or a strip of colours: {"Gradient": [...]}.
///
/// Once drawn, its pixels live in the graphics driver alone: main memory keeps no second copy, unless it is told to.
class Texture : public Asset {
 public:
  /// The pixels are taken as they are.
  explicit Texture(Bitmap pixels = {});
  /// Transparent, and holding no pixels in main memory.
  Texture(int width, int height) : Texture(glm::ivec2(width, height)) {}

  /// One white pixel; what a shader reads from a texture property that nobody has set.
  static const std::shared_ptr<Texture>& White();
  /// Smoothly reduced. It keeps the file, which is far smaller than its pixels, so that it can go to the driver no
  /// larger than it is shown.
  static std::shared_ptr<Texture> FromPng(std::string bytes);
  /// Smoothly reduced, of the pixels that `paint` makes. It keeps `paint` in place of them, and calls it again when
  /// it is first drawn and whenever it must go to the driver at another size, like a file (see `ShownAt`).
  static std::shared_ptr<Texture> Painted(std::function<Bitmap()> paint);

  void Load(const Data& data) override;

  glm::ivec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  /// The size of the driver's copy, smaller for a file shown smaller (see `ShownAt`).
  glm::ivec2 StoredSize() const;

  /// Empty once the texture was drawn, unless it keeps its pixels, for one made transparent, and for a painted one.
  const Bitmap& Pixels() const { return _pixels; }
  void SetPixels(Bitmap pixels);
  /// Replaces the part whose top left pixel is (x, y), counted from the top left like a bitmap's. Once the driver
  /// holds the texture, the part goes there at once when there is a context.
  void Paste(Bitmap part, int x, int y);
  /// The pixels of the parts pasted that wait in main memory for the next draw.
  std::size_t WaitingPixels() const;
  /// Keeps a copy in main memory, for a small texture that must outlive the window: a window that closes takes the
  /// driver's copy along. Call it before the texture is drawn.
  void KeepPixels() { _keepsPixels = true; }
  /// Whether the window that held its pixels has closed since; then it draws transparent.
  bool IsLost() const;
  /// How many pixels it covers where it is shown, the largest that anything has said. One read from a file or painted
  /// then goes to the driver halved as often as it stays that large, and again larger when something shows it larger;
  /// one that is never shown goes whole.
  void ShownAt(Vec2 pixels) const;
  /// Hands the pixels to the driver now rather than at the first draw, when a window has a graphics context: pictures
  /// that are made one after the other then do not all wait in main memory at once.
  void SendToDriver() const;

  TextureWrap Wrap() const { return _wrap; }
  void SetWrap(TextureWrap wrap);
  void SetFilter(TextureFilter filter);

  /// Changes whenever what it shows may have: its pixels, their size, how they are read, and for a target each
  /// drawing into it (see `NewRevision`).
  std::uint64_t Revision() const { return _revision; }

 protected:
  explicit Texture(glm::ivec2 size) : _size(size) {}

  /// Binds it to the active texture unit, bringing the driver's copy up to date.
  void Bind() const;
  /// Gives the bound, newly made texture object its storage, transparent.
  virtual void Allocate() const;
  /// Gives it a new `Revision`.
  void Touch() const { _revision = NewRevision(); }

  mutable GpuHandle _texture{GpuHandle::Kind::Texture};

 private:
  friend class Shader;
  struct Part {
    glm::ivec2 Corner;
    Bitmap Pixels;
  };
  /// Hands the pixels in main memory to the driver, and lets them go unless they are kept. Tells whether it also
  /// gave it the smaller copies that a reduced texture samples.
  bool UploadPixels() const;
  /// Turns the part upside down on the way.
  void Upload(Bitmap& part, glm::ivec2 corner) const;
  /// Makes the pixels again, for a driver's copy halved that often.
  void Reread(int halvings) const;
  /// Whether the driver lacks pixels that only its source can make.
  bool IsUnpainted() const { return _isStale && _pixels.Pixels.empty(); }

  glm::ivec2 _size;
  /// What the driver lacks, or a copy that is kept.
  mutable Bitmap _pixels;
  /// Pasted since the pixels left main memory.
  mutable std::vector<Part> _pasted;
  TextureWrap _wrap = TextureWrap::Clamp;
  TextureFilter _filter = TextureFilter::Smooth;
  /// What makes its pixels again, such as reading the PNG file that they came from, while they are still those.
  std::function<Bitmap()> _source;
  /// How often the driver's copy of a file's pixels is halved; none until it is shown or drawn.
  mutable std::optional<int> _halvings;
  bool _keepsPixels = false;
  mutable bool _isSamplingStale = true;
  mutable bool _isStale = false;
  /// Whether only the driver has some of its pixels.
  mutable bool _isOnlyInDriver = false;
  mutable bool _isLost = false;
  mutable std::uint64_t _revision = NewRevision();

  BOOST_DESCRIBE_CLASS(Texture, (Asset), (), (), ())
};

enum class TargetFormat { Default, HighRange };

/// What a target keeps beside its colours while it is drawn.
enum class TargetDepth {
  /// 24 bits of depth and 8 of stencil.
  WithStencil,
  /// No stencil, and 16 bits of depth where the target needs a buffer of its own: half the memory, and enough for a
  /// scene some tens of units deep whose near plane is not much closer than a unit.
  Coarse,
  /// 24 bits of depth and 8 of stencil in a buffer that no other target shares, so that they last from one drawing to
  /// the next, as its colours do.
  Kept,
};

/// A texture that a camera draws into. It starts transparent. Its depth and stencil are those that the other targets
/// share where it fits: targets are drawn one after the other, and a drawing clears them before it relies on them.
class RenderTarget final : public Texture {
 public:
  RenderTarget(int width, int height, TargetFormat format = TargetFormat::Default,
               TargetDepth depth = TargetDepth::WithStencil);
  ~RenderTarget() override;

  /// Whether the device can blend into this format. Without a graphics context only `Default` counts.
  static bool Supports(TargetFormat format);

  TargetFormat Format() const { return _format; }
  TargetDepth Depth() const { return _depth; }
  /// What was last drawn into it.
  Bitmap Read() const;
  /// Whether the driver still holds what was drawn into it: a window that closes takes that along.
  bool HoldsDrawing() const { return _drawn.IsLive(); }
  /// For a target of the window's size.
  void CopyToWindow() const;

 private:
  friend class DrawContext;
  void Allocate() const override;
  /// Directs drawing here, with that many samples a pixel.
  void Begin(int samples) const;
  /// Makes what was drawn readable as a texture.
  void Resolve() const;
  void BindResolved() const;

  TargetFormat _format;
  TargetDepth _depth;
  mutable int _samples = 0;
  mutable GpuHandle _resolved{GpuHandle::Kind::Framebuffer};
  mutable GpuHandle _drawn{GpuHandle::Kind::Framebuffer};
  mutable GpuHandle _colors{GpuHandle::Kind::Renderbuffer};
  /// Only for a target larger than the depth that others share.
  mutable GpuHandle _ownDepth{GpuHandle::Kind::Renderbuffer};
};

}  // namespace Zendra::Vantorra::Platform
