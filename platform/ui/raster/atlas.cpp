#include "platform/ui/raster/atlas.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/heap.h"
#include "platform/graphics/texture.h"
#include "platform/ui/raster/painting.h"

namespace Zendra::Vantorra::Platform {
namespace {

/// Enough for what most screens show; a screen that needs more makes it grow.
constexpr glm::ivec2 SmallestPageSize(2048, 1536);
constexpr int LargestPageSide = 4096;
/// A page that runs over again this soon after a fresh start is too small for what is on the screen. By the next frame
/// every canvas has looked up what it shows anew; a page that runs over later holds what a screen before showed.
constexpr int YoungFrames = 1;
/// Too soon after a fresh start for the pictures held to be over the budget for long.
constexpr double YoungSeconds = 2;
/// Anything larger gets a texture of its own.
constexpr int LargestSharedSide = 512;
constexpr int LargestRasterSize = 2048;
/// Beyond this, sizes go up in finer steps.
constexpr int LargeRasterSize = 512;
constexpr int LargeRasterStep = 128;
/// 64 MB: two full pages and a few backdrops, a third of what the whole game may take.
constexpr std::size_t PixelBudget = std::size_t{LargestPageSide} * LargestPageSide;

}  // namespace

Atlas& Atlas::Shared() {
  static Atlas atlas;
  return atlas;
}

std::uint64_t Atlas::NewSource() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

int Atlas::RasterSize(float shown) {
  const float wanted = shown < 128 ? shown * 1.3f : shown;
  for (int size = 16; size < LargeRasterSize; size *= 2) {
    if (size >= wanted) return size;
    const int between = size * 3 / 2;
    if (between >= wanted) return between;
  }
  // A large picture takes much memory, and is mostly a backdrop that changes size only with the window.
  const int steps = static_cast<int>(std::ceil(wanted / LargeRasterStep));
  return std::clamp(steps * LargeRasterStep, LargeRasterSize, LargestRasterSize);
}

const AtlasRegion& Atlas::Find(const Key& key, const std::function<PlacedBitmap()>& paint) {
  if (const auto found = _regions.find(key); found != _regions.end()) return found->second;
  ++_paintedCount;
  return _regions[key] = Store(key, paint());
}

const AtlasRegion& Atlas::White() {
  return Find({}, [] { return PlacedBitmap{Bitmap(2, 2, {255, 255, 255, 255})}; });
}

bool Atlas::Trim() {
  ReleaseUnheldPictures();
  // The canvas that started afresh has looked up what it shows, and needed no page.
  if (_spare) std::exchange(_spare, nullptr)->SetPixels({});
  // A new engine starts its clock again.
  const double sinceStart = Time().Real - _startedAt;
  const bool isYoung = sinceStart >= 0 && sinceStart < YoungSeconds;
  if (const std::int64_t frame = Time().Frame; std::exchange(_lastTrimmed, frame) != frame) ++_framesTrimmed;
  // Not for a screen that soon follows another, which runs over a page that still holds the other's pictures.
  const bool isCrowded = _hasRunOver && _generation > 0 && isYoung && _framesTrimmed <= YoungFrames;
  // A screen that needs more than the budget would otherwise be rasterised anew in every other frame.
  const bool isCluttered = (_hasRunOver && !isCrowded) || (_pixelsHeld > PixelBudget && _age > 0 && !isYoung);
  if (_page && _page->IsLost()) {
    // The window that held it has closed: what lies on it would draw transparent.
  } else if (isCrowded && _pageSize.y < LargestPageSide) {
    if (_pageSize.y < _pageSize.x) {
      _pageSize.y = _pageSize.x;
    } else {
      _pageSize.x *= 2;
    }
  } else if (isCluttered) {
    // A page grown for an earlier screen would otherwise stay that large for good.
    _pageSize = SmallestPageSize;
  } else {
    ++_age;
    return false;
  }
  StartAfresh();
  return true;
}

std::size_t Atlas::PixelsHeld() const {
  return _pixelsHeld + (_spare ? static_cast<std::size_t>(_spare->Width()) * _spare->Height() : 0);
}

void Atlas::StartAfresh() {
  // Nothing draws the older generation again: a canvas prepares right before it draws, and looks up what it shows in
  // the new generation then. What canvases drew earlier in this frame keeps what it read, since the driver carries
  // out draws in order, before a texture that they read is changed or dropped.
  if (_page) _fullPages.push_back(std::move(_page));
  for (auto& page : _fullPages) {
    // The first page is the one in the driver; the others ran over in the frame of the fresh start.
    if (!_spare && page->Size() == _pageSize && !page->IsLost()) {
      _spare = std::move(page);
    } else {
      page->SetPixels({});
    }
  }
  for (const Key& picture : _pictures) {
    if (const auto region = _regions.find(picture); region != _regions.end()) region->second.Page->SetPixels({});
  }
  _regions.clear();
  _pictures.clear();
  _fullPages.clear();
  _skyline.clear();
  _hasRunOver = false;
  _pixelsHeld = _age = 0;
  _framesTrimmed = 0;
  _lastTrimmed = Time().Frame;
  _startedAt = Time().Real;
  ++_generation;
}

void Atlas::ReleaseUnheldPictures() {
  // Each takes megabytes, and the next screen comes while the driver still holds them: those that nothing shows go at
  // once. A large painting is read back from where it was kept, in a few milliseconds.
  std::erase_if(_pictures, [&](const Key& picture) {
    const auto region = _regions.find(picture);
    if (region == _regions.end()) return true;
    const std::shared_ptr<Texture>& texture = region->second.Page;
    // Held by the region alone, it is drawn by nothing.
    if (texture.use_count() > 1) return false;
    _pixelsHeld -= static_cast<std::size_t>(texture->Width()) * texture->Height();
    _regions.erase(region);
    return true;
  });
}

AtlasRegion Atlas::Store(const Key& key, PlacedBitmap painted) {
  const glm::ivec2 size(painted.Picture.Width, painted.Picture.Height);
  if (painted.Picture.Pixels.empty()) return {};
  if (std::max(size.x, size.y) > LargestSharedSide) {
    // Its pixels are mapped by themselves, here and in the driver, and take nothing of what the heap holds free. Such
    // pictures come with a new screen, often right after the one before let go of much: that goes back first, which
    // takes well under a millisecond in most cases.
    ReturnFreeMemory();
    _pixelsHeld += painted.Picture.Pixels.size();
    auto picture = std::make_shared<Texture>(std::move(painted.Picture));
    picture->SendToDriver();
    _pictures.push_back(key);
    return {std::move(picture), {{0, 0}, {1, 1}}, size, painted.Offset};
  }
  // Filtering at the picture's edge reads one pixel beyond it.
  const glm::ivec2 corner = Reserve(size + 2);
  _page->Paste(Padded(painted.Picture), corner.x, corner.y);
  const Vec2 bottomLeft(corner.x + 1, _pageSize.y - corner.y - 1 - size.y);
  return {_page, {bottomLeft / Vec2(_pageSize), Vec2(size) / Vec2(_pageSize)}, size, painted.Offset};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
  if (auto corner = Fit(size)) return *corner;
  _hasRunOver = _page != nullptr;
  if (_page) _fullPages.push_back(std::move(_page));
  // What lies on the spare beyond the new pictures is never read: each is pasted with the border that filtering reads.
  _page = _spare ? std::exchange(_spare, nullptr) : std::make_shared<Texture>(_pageSize.x, _pageSize.y);
  _pixelsHeld += static_cast<std::size_t>(_pageSize.x) * _pageSize.y;
  _skyline = {{0, 0}};
  // A picture as large as the page fits an empty one.
  return Fit(size).value();
}

std::optional<glm::ivec2> Atlas::Fit(glm::ivec2 size) {
  if (!_page) return std::nullopt;
  const auto endOf = [&](std::size_t i) { return i + 1 < _skyline.size() ? _skyline[i + 1].X : _pageSize.x; };
  // Where the picture's bottom lies highest, which leaves the most room below.
  std::size_t best = _skyline.size();
  int bestTop = 0;
  for (std::size_t i = 0; i < _skyline.size() && _skyline[i].X + size.x <= _pageSize.x; ++i) {
    int top = 0;
    for (std::size_t j = i; j < _skyline.size() && _skyline[j].X < _skyline[i].X + size.x; ++j)
      top = std::max(top, _skyline[j].Bottom);
    if (top + size.y > _pageSize.y || (best < _skyline.size() && top >= bestTop)) continue;
    best = i;
    bestTop = top;
  }
  if (best == _skyline.size()) return std::nullopt;
  const int left = _skyline[best].X, right = left + size.x;
  std::size_t last = best;
  while (endOf(last) < right) ++last;
  const Skyline rest{right, _skyline[last].Bottom};
  const bool leavesRest = endOf(last) > right;
  _skyline.erase(_skyline.begin() + static_cast<std::ptrdiff_t>(best),
                 _skyline.begin() + static_cast<std::ptrdiff_t>(last) + 1);
  auto at = _skyline.insert(_skyline.begin() + static_cast<std::ptrdiff_t>(best), {left, bestTop + size.y});
  if (leavesRest) _skyline.insert(at + 1, rest);
  // Neighbours at one height are one stretch.
  _skyline.erase(std::unique(_skyline.begin(), _skyline.end(),
                             [](const Skyline& a, const Skyline& b) { return a.Bottom == b.Bottom; }),
                 _skyline.end());
  return glm::ivec2(left, bestTop);
}

}  // namespace Zendra::Vantorra::Platform
