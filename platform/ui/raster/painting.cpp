/*
 * Makes bitmaps from SDL surfaces and SVG text, lays them over one another, and stores large ones
 * on disk between runs. PaintSvg hands a picture with a large enough box to PaintKept, which looks
 * for a file named by a hash of size and source, and paints and writes one when ReadKept finds
 * none that fits. The folder is the state they share, guarded by a mutex; nothing is stored until
 * KeepLargePaintingsIn names one.
 */
#include "platform/ui/raster/painting.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <mutex>

#include "commons/errors.h"
#include "commons/hashing.h"
#include "commons/system/files.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/tasks/workers.h"

namespace Zendra::Vantorra::Platform {

// Takes ownership of the surface, so the caller must not free it. A null surface and a failed
// conversion both end in the exception below.
Bitmap TakeSurface(SDL_Surface* surface) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  Surface rgba(surface, SDL_FreeSurface);
  // A copy that changes nothing would hold a large picture three times at once.
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba) throw FormatException(fmt::format("The picture cannot be drawn: {}", SDL_GetError()));
  Bitmap picture(rgba->w, rgba->h);
  // The one format that this call accepts; it only matters that alpha is the last byte.
  SDL_PremultiplyAlpha(rgba->w, rgba->h, SDL_PIXELFORMAT_ARGB8888, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_ARGB8888,
                       picture.Pixels.data(), rgba->w * sizeof(Pixel));
  return picture;
}

namespace {

constexpr std::size_t MostKeptPaintings = 16;
constexpr std::string_view KeptMagic = "VTP1";

struct Kept {
  std::mutex Mutex;
  std::filesystem::path Folder;
};

Kept& KeptPaintings() {
  static Kept kept;
  return kept;
}

std::filesystem::path KeptFolder() {
  auto& kept = KeptPaintings();
  const std::lock_guard lock(kept.Mutex);
  return kept.Folder;
}

std::uint32_t ReadNumber(const char* bytes) {
  std::uint32_t number = 0;
  std::memcpy(&number, bytes, sizeof number);
  return number;
}

void AppendNumber(std::string& bytes, std::uint32_t number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

/// None for a file that is missing, cut short or of another kind: then the picture is drawn again. The pixels are
/// read straight into the picture, which spares a copy of the file in main memory.
std::optional<Bitmap> ReadKept(const std::filesystem::path& path, glm::ivec2 size) {
  // Pieces can end anywhere, even inside the header, so its 12 bytes are gathered here first:
  // after a piece of 10 bytes, the next gives 2 to the header and the rest to the pixels.
  std::array<char, KeptMagic.size() + 2 * sizeof(std::uint32_t)> header{};
  std::size_t headerRead = 0, pixelsRead = 0;
  std::optional<Bitmap> picture;
  bool isWrong = false;
  const auto take = [&](std::string_view piece) {
    const std::size_t toHeader = std::min(piece.size(), header.size() - headerRead);
    std::memcpy(header.data() + headerRead, piece.data(), toHeader);
    headerRead += toHeader;
    piece.remove_prefix(toHeader);
    if (headerRead < header.size() || isWrong) return;
    if (!picture) {
      const glm::ivec2 kept(ReadNumber(header.data() + 4), ReadNumber(header.data() + 8));
      // Checked before the bitmap is allocated, so a damaged header cannot ask for more than the
      // requested box. Smaller is fine, since a picture that keeps its proportions may fill only
      // one side. A number too large for an int turns negative and is refused too.
      isWrong = !std::string_view(header.data(), header.size()).starts_with(KeptMagic) || kept.x <= 0 || kept.y <= 0 ||
                kept.x > size.x || kept.y > size.y;
      if (isWrong) return;
      picture.emplace(kept.x, kept.y);
    }
    const std::size_t room = picture->Pixels.size() * sizeof(Pixel) - pixelsRead;
    isWrong = piece.size() > room;
    if (isWrong) return;
    std::memcpy(reinterpret_cast<char*>(picture->Pixels.data()) + pixelsRead, piece.data(), piece.size());
    pixelsRead += piece.size();
  };
  const std::uintmax_t largest = header.size() + static_cast<std::uintmax_t>(size.x) * size.y * sizeof(Pixel);
  try {
    if (!TryReadFileInPieces(path, take, largest)) return std::nullopt;
  } catch (const IOException& error) {
    WriteLog(Severity::Warning, fmt::format("A kept picture cannot be read: {}", error.what()));
    return std::nullopt;
  }
  if (isWrong || !picture || pixelsRead != picture->Pixels.size() * sizeof(Pixel)) return std::nullopt;
  return picture;
}

/// Keeps the newest few, so that changed content and other window sizes do not fill the disk.
void RemoveOldestKept(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::vector<std::pair<fs::file_time_type, fs::path>> files;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
    if (entry.path().extension() == path.extension()) files.emplace_back(entry.last_write_time(error), entry.path());
  }
  if (files.size() <= MostKeptPaintings) return;
  // Newest first: with 18 files, those at 16 and 17, the two oldest, are removed.
  std::ranges::sort(files, std::greater{});
  for (std::size_t i = MostKeptPaintings; i < files.size(); ++i) fs::remove(files[i].second, error);
}

// Writes the pixels on the calling thread, while `picture` is sure to exist, and leaves only the
// commit to a worker. Failures are logged and not passed on, since the caller already has its
// picture.
void Keep(const std::filesystem::path& path, const Bitmap& picture) {
  std::shared_ptr<FileReplacement> file;
  try {
    // Straight from the picture: a copy for a later write would hold a large picture twice at once.
    file = std::make_shared<FileReplacement>(path);
    std::string header(KeptMagic);
    AppendNumber(header, static_cast<std::uint32_t>(picture.Width));
    AppendNumber(header, static_cast<std::uint32_t>(picture.Height));
    file->Write(header);
    file->Write({reinterpret_cast<const char*>(picture.Pixels.data()), picture.Pixels.size() * sizeof(Pixel)});
  } catch (const std::exception& error) {
    WriteLog(Severity::Warning, fmt::format("A picture cannot be kept: {}", error.what()));
    return;
  }
  const auto commit = [path, file = std::move(file)] {
    try {
      file->Commit();
      RemoveOldestKept(path);
    } catch (const std::exception& error) {
      WriteLog(Severity::Warning, fmt::format("A picture cannot be kept: {}", error.what()));
    }
  };
  // Putting the file in place waits for the disk, and the frame that needs the picture need not.
  Engine::Exists() ? static_cast<void>(RunOnWorker(commit)) : commit();
}

}  // namespace

void KeepLargePaintingsIn(std::filesystem::path folder) {
  auto& kept = KeptPaintings();
  const std::lock_guard lock(kept.Mutex);
  kept.Folder = std::move(folder);
}

Bitmap PaintKept(std::string_view source, glm::ivec2 size, const std::function<Bitmap()>& paint) {
  const auto folder = KeptFolder();
  if (folder.empty()) return paint();
  // The size is part of the name, so one source painted at two sizes has two files. Changed
  // content gets another name as well, so a stored file needs no updating.
  const auto key = fmt::format("{}x{}\n{}", size.x, size.y, source);
  const std::filesystem::path kept = folder / (HashStrategy::Sha256().HashToHex(key) + ".painting");
  if (auto picture = ReadKept(kept, size)) return std::move(*picture);
  Bitmap picture = paint();
  Keep(kept, picture);
  return picture;
}

Bitmap PaintSvg(std::string_view text, glm::ivec2 size) {
  const auto paint = [&] {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose);
    return TakeSurface(stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr);
  };
  // The box counts, not the picture that comes out: 512 by 512 goes to the folder, 511 by 512 does
  // not.
  return size.x * size.y >= SmallestKeptArea ? PaintKept(text, size, paint) : paint();
}

void PaintOver(Bitmap& target, const Bitmap& picture, glm::ivec2 corner, Vec3 shade) {
  // With a target 100 wide, a picture 40 wide at corner -10 gives its columns 10 to 39, which land
  // on 0 to 29; at corner 80 it gives columns 0 to 19.
  const glm::ivec2 from = glm::max(-corner, 0);
  const glm::ivec2 to(std::min(picture.Width, target.Width - corner.x),
                      std::min(picture.Height, target.Height - corner.y));
  for (int y = from.y; y < to.y && from.x < to.x; ++y) {
    const Pixel* over = &picture.At(from.x, y);
    Pixel* under = &target.At(corner.x + from.x, corner.y + y);
    // Colours already carry their alpha, so only what lies below is scaled: 128 at alpha 128 over
    // 200 gives 128 + 200 * 127 / 255 = 227. Alpha itself is not shaded. Sums stay within 255 as
    // long as no colour exceeds its alpha and no shade exceeds 1.
    for (int x = from.x; x < to.x; ++x, ++over, ++under) {
      const auto blend = [&](float top, int bottom) {
        return static_cast<std::uint8_t>(static_cast<int>(top) + bottom * (255 - over->A) / 255);
      };
      *under = {blend(over->R * shade.r, under->R), blend(over->G * shade.g, under->G),
                blend(over->B * shade.b, under->B), blend(over->A, under->A)};
    }
  }
}

// Needs a picture of at least one pixel; Atlas::Store returns early for an empty one. A picture of
// 3 by 2 becomes 5 by 4.
Bitmap Padded(const Bitmap& picture) {
  Bitmap padded(picture.Width + 2, picture.Height + 2);
  for (int y = 0; y < padded.Height; ++y) {
    // Clamping repeats the first and last rows. The side pixels are taken from the repeated rows
    // too, which fills the corners.
    const Pixel* row = &picture.At(0, std::clamp(y - 1, 0, picture.Height - 1));
    std::copy_n(row, picture.Width, &padded.At(1, y));
    padded.At(0, y) = row[0];
    padded.At(picture.Width + 1, y) = row[picture.Width - 1];
  }
  return padded;
}

}  // namespace Zendra::Vantorra::Platform
