/*
 * Writes a set of named files into a zip archive whose bytes depend on the contents and not on
 * when it was made. The map supplies the names in sorted order, and each entry gets the same date.
 * libzip collects the entries and writes the archive on closing.
 */
#include "tools/packer/archive.h"

#include <zip.h>

#include <memory>

#include "commons/errors.h"

namespace Zendra::Vantorra::Tools {
namespace {

/// 1 January 1980, the first date that the format has.
constexpr zip_uint16_t FixedDate = 1 << 5 | 1;

}  // namespace

void WriteArchive(const std::filesystem::path& path, const Files& files) {
  std::filesystem::create_directories(path.parent_path());
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                         zip_discard);
  const auto require = [&](bool isGood) {
    if (!isGood) throw Exception("Cannot write " + path.string() + (archive ? zip_strerror(archive.get()) : ""));
  };
  require(archive != nullptr);
  for (const auto& [name, bytes] : files) {
    // The last argument 0 leaves the bytes with the caller, and libzip reads them only in
    // zip_close, so `files` must stay alive until then.
    auto* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
    const auto index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
    require(index >= 0);
    // Pictures and sounds barely shrink, and unpacking them would slow the start.
    const bool isText = name.ends_with(".json") || name.ends_with(".svg");
    zip_set_file_compression(archive.get(), index, isText ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive.get(), index, 0, FixedDate, 0);
  }
  // A successful close frees the handle, so it is released afterwards to avoid a second free.
  // After a failure the handle still exists, and the deleter discards it.
  require(zip_close(archive.get()) == 0);
  (void)archive.release();
}

}  // namespace Zendra::Vantorra::Tools
