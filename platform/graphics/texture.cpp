#include "platform/graphics/texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/assets/register_type.h"
#include "platform/graphics/window.h"

namespace Zendra::Vantorra::Platform {

REGISTER_TYPE(Texture);

namespace {

[[maybe_unused]] const bool IsPngRegistered =
    RegisterFileType(typeid(Texture), ".png", [](std::string bytes, const Origin& origin) {
      try {
        return Texture::FromPng(std::move(bytes));
      } catch (const FormatException& error) {
        throw ContentException(fmt::format("{}: {}", origin.Path, error.what()));
      }
    });

GLenum StorageOf(TargetFormat format) { return format == TargetFormat::HighRange ? GL_RGBA16F : GL_RGBA8; }

int MostSamples(TargetFormat format) {
  GLint samples = 0;
  glGetInternalformativ(GL_RENDERBUFFER, StorageOf(format), GL_SAMPLES, 1, &samples);
  return samples;
}

/// The driver need not clear new storage. A strip at a time spares a picture's worth of zeros in main memory.
void ClearStorage(glm::ivec2 size, GLenum type, std::size_t pixelBytes) {
  constexpr int StripRows = 64;
  const std::vector<std::byte> zeros(static_cast<std::size_t>(size.x) * std::min(StripRows, size.y) * pixelBytes);
  for (int y = 0; y < size.y; y += StripRows) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, size.x, std::min(StripRows, size.y - y), GL_RGBA, type, zeros.data());
  }
}

/// The next smaller copy of a texture's, half as wide and as high but never less than a pixel, as a driver makes it:
/// each pixel is the picture read smoothly at its centre. Where a side is even, that is the mean of four pixels.
Bitmap NextLevel(const Bitmap& picture) {
  // The usual case, and the only one for large pictures, quickly.
  if (picture.Width % 2 == 0 && picture.Height % 2 == 0) return picture.Halved();
  Bitmap level(std::max(picture.Width / 2, 1), std::max(picture.Height / 2, 1));
  struct Tap {
    int First;
    int Second;
    float Weight;
  };
  const auto taps = [](int from, int to) {
    std::vector<Tap> row(to);
    for (int i = 0; i < to; ++i) {
      const float at = (i + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
      const int first = std::clamp(static_cast<int>(std::floor(at)), 0, from - 1);
      row[i] = {first, std::min(first + 1, from - 1), std::clamp(at - static_cast<float>(first), 0.0f, 1.0f)};
    }
    return row;
  };
  const std::vector<Tap> across = taps(picture.Width, level.Width), down = taps(picture.Height, level.Height);
  for (int y = 0; y < level.Height; ++y) {
    const Tap& v = down[y];
    for (int x = 0; x < level.Width; ++x) {
      const Tap& u = across[x];
      const auto read = [&](int row) {
        const Vec4 a = Vec4(picture.At(u.First, row).R, picture.At(u.First, row).G, picture.At(u.First, row).B,
                            picture.At(u.First, row).A);
        const Vec4 b = Vec4(picture.At(u.Second, row).R, picture.At(u.Second, row).G, picture.At(u.Second, row).B,
                            picture.At(u.Second, row).A);
        return glm::mix(a, b, u.Weight);
      };
      const Vec4 color = glm::round(glm::mix(read(v.First), read(v.Second), v.Weight));
      level.At(x, y) = {static_cast<std::uint8_t>(color.r), static_cast<std::uint8_t>(color.g),
                        static_cast<std::uint8_t>(color.b), static_cast<std::uint8_t>(color.a)};
    }
  }
  return level;
}

void Attach(GpuHandle& renderbuffer, GLenum attachment, GLenum storage, int samples, glm::ivec2 size) {
  renderbuffer.Ensure();
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

/// The depth and stencil that targets drawn with one number of samples have in common. Targets are drawn one after
/// the other, and each clears it before relying on it; the driver confines each drawing to its own target's size.
struct SharedDepth {
  GpuHandle Buffer{GpuHandle::Kind::Renderbuffer};
  glm::ivec2 Size{0};
  /// The live targets whose framebuffers hold it.
  std::vector<const RenderTarget*> Users;
};

// It outlives every target, however late one is destroyed.
std::map<int, SharedDepth>& SharedDepths() {
  static auto* depths = new std::map<int, SharedDepth>();
  return *depths;
}

void StopSharing(const RenderTarget& target) {
  for (auto& [_, depth] : SharedDepths()) std::erase(depth.Users, &target);
}

/// The shared depth for a target's new framebuffer, made as large as the target when nobody uses it. None for a
/// target too large for it while others use it: growing it then would hold the old and the new storage at once,
/// since the driver frees the old only once nothing it has queued refers to it. None either for a coarse target that
/// it would have to be made or grown for: the target's own buffer, of 16 bits, takes half the memory.
std::optional<unsigned> ShareDepth(const RenderTarget& target, int samples) {
  StopSharing(target);
  auto& depths = SharedDepths();
  std::erase_if(depths, [](const auto& entry) { return entry.second.Users.empty(); });
  SharedDepth& depth = depths[samples];
  const bool fits = glm::all(glm::lessThanEqual(target.Size(), depth.Size));
  if (target.Depth() == TargetDepth::Coarse && !(fits && depth.Buffer.IsLive())) return std::nullopt;
  if (!fits && !depth.Users.empty()) return std::nullopt;
  // Made anew also when a new context has come: those who held the old one make new framebuffers then, too.
  if (depth.Buffer.Ensure() || !fits) {
    depth.Size = glm::max(depth.Size, target.Size());
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, depth.Size.x, depth.Size.y);
  }
  depth.Users.push_back(&target);
  return depth.Buffer.Name();
}

}  // namespace

Texture::Texture(Bitmap pixels)
    : _size(pixels.Width, pixels.Height), _pixels(std::move(pixels)), _isStale(!_pixels.Pixels.empty()) {}

const std::shared_ptr<Texture>& Texture::White() {
  static const auto white = [] {
    auto texture = std::make_shared<Texture>(Bitmap(1, 1, {255, 255, 255, 255}));
    texture->SetFilter(TextureFilter::Nearest);
    texture->KeepPixels();
    return texture;
  }();
  return white;
}

std::shared_ptr<Texture> Texture::FromPng(std::string bytes) {
  auto texture = std::make_shared<Texture>(Bitmap::FromPngPremultiplied(bytes));
  texture->SetFilter(TextureFilter::Reduced);
  // Its pixels stay until it is drawn: reading the file again then would hold up the frame that first shows it.
  texture->_source = [file = std::move(bytes)] { return Bitmap::FromPngPremultiplied(file); };
  return texture;
}

std::shared_ptr<Texture> Texture::Painted(std::function<Bitmap()> paint) {
  auto texture = std::make_shared<Texture>(paint());
  texture->SetFilter(TextureFilter::Reduced);
  texture->_source = std::move(paint);
  // Painted again when drawn: one that is never drawn then holds no pixels.
  texture->_pixels = Bitmap();
  return texture;
}

void Texture::Load(const Data& data) {
  const auto gradient = data["Gradient"].As<Gradient>();
  Bitmap strip(64, 1);
  for (int x = 0; x < strip.Width; ++x)
    strip.At(x, 0) = Pixel::Of(gradient.Evaluate(x / (strip.Width - 1.0f)).ToVec4());
  strip.Premultiply();
  SetPixels(std::move(strip));
}

void Texture::SetPixels(Bitmap pixels) {
  const glm::ivec2 size(pixels.Width, pixels.Height);
  if (std::exchange(_size, size) != size) _texture.Reset();
  _pixels = std::move(pixels);
  _pasted.clear();
  _isStale = !_pixels.Pixels.empty();
  _isOnlyInDriver = _isLost = false;
  _source = nullptr;
  _halvings.reset();
  Touch();
}

void Texture::Paste(Bitmap part, int x, int y) {
  if (x < 0 || y < 0 || x + part.Width > _size.x || y + part.Height > _size.y) {
    throw ArgumentException("The pasted part does not fit");
  }
  if (part.Pixels.empty()) return;
  Touch();
  // The driver's copy must be whole, and the source no longer tells what it holds.
  if (_halvings.value_or(0) > 0 || IsUnpainted()) Reread(0);
  _source = nullptr;
  if (_pixels.Pixels.empty()) {
    _pasted.push_back({{x, y}, std::move(part)});
    // Sent now, the part does not wait in main memory with the others until the next draw. One that the driver does
    // not hold yet waits: the texture may be dropped before anything draws it. Draws queued before still read the
    // pixels as they were, since the driver carries out the change after them.
    if (_texture.IsLive()) SendToDriver();
  } else {
    _pixels.Paste(part, x, y);
    _isStale = true;
  }
}

void Texture::SetWrap(TextureWrap wrap) {
  if (std::exchange(_wrap, wrap) == wrap) return;
  _isSamplingStale = true;
  Touch();
}

void Texture::SetFilter(TextureFilter filter) {
  if (std::exchange(_filter, filter) == filter) return;
  _isSamplingStale = true;
  Touch();
}

std::size_t Texture::WaitingPixels() const {
  std::size_t pixels = 0;
  for (const Part& part : _pasted) pixels += part.Pixels.Pixels.size();
  return pixels;
}

bool Texture::IsLost() const { return _isLost || (_isOnlyInDriver && !_texture.IsLive()); }

void Texture::ShownAt(Vec2 pixels) const {
  if (!_source) return;
  // Below this a copy saves nothing worth a pass over the file.
  constexpr float LeastSide = 8;
  const int halvings = Bitmap::HalvingsKeeping(_size, glm::max(pixels, Vec2(LeastSide)));
  if (_halvings && halvings >= *_halvings) return;
  // Pixels that still wait for the driver are whole.
  if (_isStale) {
    _halvings = halvings;
    Touch();
  } else {
    Reread(halvings);
  }
}

void Texture::Reread(int halvings) const {
  _pixels = _source();
  _pasted.clear();
  _halvings = halvings;
  _texture.Reset();
  _isStale = true;
  _isOnlyInDriver = _isLost = false;
  Touch();
}

glm::ivec2 Texture::StoredSize() const {
  glm::ivec2 size = _size;
  for (int i = 0; i < _halvings.value_or(0); ++i) size /= 2;
  return size;
}

void Texture::SendToDriver() const {
  const Window* window = Window::Current();
  if (window && window->HasContext()) Bind();
}

void Texture::Bind() const {
  const bool isNew = _texture.Ensure();
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  if (isNew) {
    Allocate();
    _isLost |= _isOnlyInDriver;
    _isStale = IsUnpainted() || !_pixels.Pixels.empty();
  }
  const bool hasNewPixels = _isStale || !_pasted.empty();
  if (!isNew && !hasNewPixels && !_isSamplingStale) return;

  const bool hasOwnLevels = _isStale && UploadPixels() && _pasted.empty();
  for (auto& [corner, part] : std::exchange(_pasted, {})) Upload(part, corner);
  const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  const GLint filter = _filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  const bool isReduced = _filter == TextureFilter::Reduced;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isReduced ? GL_LINEAR_MIPMAP_LINEAR : filter);
  if (isReduced && !hasOwnLevels) glGenerateMipmap(GL_TEXTURE_2D);
  _isSamplingStale = false;
}

void Texture::Allocate() const {
  const glm::ivec2 size = StoredSize();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  if (_pixels.Pixels.empty() && !IsUnpainted()) ClearStorage(size, GL_UNSIGNED_BYTE, sizeof(Pixel));
}

bool Texture::UploadPixels() const {
  if (IsUnpainted()) _pixels = _source();
  if (_source) _halvings = _halvings.value_or(0);
  Bitmap halved;
  for (int i = 0; i < _halvings.value_or(0); ++i) halved = (i ? halved : _pixels).Halved();
  Bitmap& sent = halved.Pixels.empty() ? _pixels : halved;
  // The driver's rows run from the bottom up; turning the copy in place spares another one.
  sent.FlipVertically();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, sent.Width, sent.Height, GL_RGBA, GL_UNSIGNED_BYTE, sent.Pixels.data());
  // A software renderer makes the smaller copies by drawing, and compiles that drawing anew for textures of sizes
  // unlike those it met before: a card's frame that first showed in a battle held up its frame for 70 to 100 ms.
  // Made here, as the driver makes them, they take a fraction of a millisecond.
  const bool makesLevels = _filter == TextureFilter::Reduced;
  if (makesLevels) {
    const Bitmap* larger = &sent;
    Bitmap level;
    for (int number = 1; larger->Width > 1 || larger->Height > 1; ++number) {
      level = NextLevel(*larger);
      glTexImage2D(GL_TEXTURE_2D, number, GL_RGBA8, level.Width, level.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   level.Pixels.data());
      larger = &level;
    }
  }
  if (_keepsPixels) {
    if (&sent == &_pixels) _pixels.FlipVertically();
  } else {
    _pixels = Bitmap();
    _isOnlyInDriver = true;
  }
  _isStale = false;
  return makesLevels;
}

void Texture::Upload(Bitmap& rows, glm::ivec2 corner) const {
  rows.FlipVertically();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, _size.y - corner.y - rows.Height, rows.Width, rows.Height, GL_RGBA,
                  GL_UNSIGNED_BYTE, rows.Pixels.data());
  _isOnlyInDriver = true;
}

RenderTarget::RenderTarget(int width, int height, TargetFormat format, TargetDepth depth)
    : Texture(glm::max(glm::ivec2(width, height), 1)), _format(format), _depth(depth) {}

// A shared depth that nobody uses any more is let go at the next drawing, when there is a context for it.
RenderTarget::~RenderTarget() { StopSharing(*this); }

bool RenderTarget::Supports(TargetFormat format) {
  if (format == TargetFormat::Default) return true;
  const Window* window = Window::Current();
  if (!window || !window->HasContext()) return false;
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions.find("GL_EXT_color_buffer_float") != std::string_view::npos;
}

void RenderTarget::Allocate() const {
  const bool isHighRange = _format == TargetFormat::HighRange;
  const GLenum type = isHighRange ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE;
  glTexImage2D(GL_TEXTURE_2D, 0, StorageOf(_format), Width(), Height(), 0, GL_RGBA, type, nullptr);
  ClearStorage(Size(), type, isHighRange ? 2 * sizeof(Pixel) : sizeof(Pixel));
}

void RenderTarget::BindResolved() const {
  const bool isNew = _resolved.Ensure();
  glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Name());
  if (!isNew) return;
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
}

void RenderTarget::Begin(int samples) const {
  samples = samples > 1 ? std::min(samples, MostSamples(_format)) : 0;
  Touch();
  if (std::exchange(_samples, samples) != samples) _drawn.Reset();
  const bool isNew = _drawn.Ensure();
  glBindFramebuffer(GL_FRAMEBUFFER, _drawn.Name());
  glViewport(0, 0, Width(), Height());
  if (!isNew) return;

  if (const auto shared = _depth == TargetDepth::Kept ? std::nullopt : ShareDepth(*this, samples)) {
    _ownDepth.Reset();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, *shared);
  } else if (_depth == TargetDepth::Coarse) {
    Attach(_ownDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, samples, Size());
  } else {
    Attach(_ownDepth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, Size());
  }
  if (samples > 0) {
    Attach(_colors, GL_COLOR_ATTACHMENT0, StorageOf(_format), samples, Size());
  } else {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    _drawn.Reset();
    throw GraphicsException(fmt::format("The graphics driver cannot draw into {} x {} pixels.", Width(), Height()));
  }
}

void RenderTarget::Resolve() const {
  if (_samples == 0) return;
  BindResolved();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.Name());
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void RenderTarget::CopyToWindow() const {
  BindResolved();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
  Bitmap picture(Width(), Height());
  const Window* window = Window::Current();
  if (!window || !window->HasContext()) return picture;
  BindResolved();
  if (_format == TargetFormat::HighRange) {
    std::vector<Vec4> colors(picture.Pixels.size());
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_FLOAT, colors.data());
    std::ranges::transform(colors, picture.Pixels.begin(), [](Vec4 color) { return Pixel::Of(color); });
  } else {
    glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
  }
  picture.FlipVertically();
  return picture;
}

float TexelsReached(float texelsPerPixel) {
  const int level = std::max(1, static_cast<int>(std::floor(std::log2(std::max(texelsPerPixel, 0.5f)))) + 2);
  return 2 + 1.5f * static_cast<float>(1 << std::min(level, 16));
}

float HeldByHalves(float uv, bool roundsUp) {
  // Halves hold every multiple of this within 0 to 1.
  constexpr float Steps = 2048;
  return (roundsUp ? std::ceil(uv * Steps) : std::floor(uv * Steps)) / Steps;
}

}  // namespace Zendra::Vantorra::Platform
