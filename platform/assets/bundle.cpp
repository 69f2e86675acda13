/*
 * Gives the files of a bundle one read-only view, whether they lie in a zip archive or in memory,
 * and works out which bundles depend on which. An archive is opened, compared with its hash if one
 * is given, and listed in the constructor; contents are unpacked only in Read. The list stays as
 * it is from then on, so only the shared archive handle needs a lock.
 */
#include "platform/assets/bundle.h"

#include <unistd.h>
#include <zip.h>

#include <mutex>

#include "commons/hashing.h"
#include "commons/system/files.h"
#include "commons/text.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Platform {
namespace {

// 268,435,456 bytes. Read allocates as much as an entry declares, so the constructor refuses
// larger ones beforehand.
constexpr zip_uint64_t LargestFile = 256 << 20;

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  return keys;
}

class ArchiveFiles final : public BundleFiles {
 public:
  ArchiveFiles(const std::filesystem::path& file, std::string_view sha256)
      : _file(file.string()), _archive(Open(file, sha256), zip_discard) {
    if (!_archive) Fail("is missing or damaged");
    for (zip_int64_t i = 0, count = zip_get_num_entries(_archive.get(), 0); i < count; ++i) {
      zip_stat_t entry;
      if (zip_stat_index(_archive.get(), i, 0, &entry) != 0 || entry.size > LargestFile) Fail("is damaged");
      if (!std::ranges::all_of(Split(entry.name, '/'), IsPlainFileName)) Fail("names a file outside itself");
      // Read opens the entry by this index, without searching the archive by name. If a name
      // occurs twice, the later entry replaces the earlier.
      _entries[entry.name] = {entry.index, entry.size};
    }
  }

  bool Has(const std::string& path) const override { return _entries.contains(path); }
  std::vector<std::string> Paths() const override { return KeysOf(_entries); }

  std::string Read(const std::string& path) const override {
    const auto entry = _entries.find(path);
    if (entry == _entries.end()) Fail("has no file " + path);
    const auto [index, size] = entry->second;

    // One libzip handle must not be used by two threads at once. The lock is declared before the
    // opened entry, so it is still held when that entry is closed.
    const std::lock_guard lock(_mutex);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_archive.get(), index, 0),
                                                                  zip_fclose);
    // Asking for one byte too many reaches the end, which is where the checksum is compared.
    std::string bytes(size + 1, '\0');
    // For an entry of 5 bytes, the first read asks for 6 and must get 5, and the second must get
    // 0. An empty entry must give 0 both times.
    const bool isWhole = file && zip_fread(file.get(), bytes.data(), size + 1) == static_cast<zip_int64_t>(size) &&
                         zip_fread(file.get(), &bytes.back(), 1) == 0;
    if (!isWhole) Fail("has a damaged file " + path);
    bytes.pop_back();
    return bytes;
  }

 private:
  struct Entry {
    zip_uint64_t Index;
    zip_uint64_t Size;
  };

  [[noreturn]] void Fail(const std::string& problem) const {
    throw ContentException("The bundle " + _file + ' ' + problem + '.');
  }

  // The file is opened once, and its hash and its entries are read from what was opened: a file put in its place
  // after the check, or a pipe that would never end, is never read.
  zip_t* Open(const std::filesystem::path& file, std::string_view sha256) const {
    std::optional<OpenedFile> opened;
    try {
      opened.emplace(file);
    } catch (const IOException& error) {
      Fail(std::string("cannot be read: ") + error.what());
    }
    if (!sha256.empty()) {
      IncrementalHash hash = HashStrategy::Sha256().Begin();
      opened->ReadInPieces([&](std::string_view piece) { hash.Add(piece); });
      if (hash.FinishToHex() != sha256) Fail("is not the one that was downloaded");
    }
    const int descriptor = opened->Release();
    // On success the archive owns the descriptor; on failure it still belongs to the caller and
    // has to be closed here. The null result then becomes the constructor's error.
    zip_t* archive = zip_fdopen(descriptor, 0, nullptr);
    if (!archive) ::close(descriptor);
    return archive;
  }

  // Must stay declared before _archive: Open runs while _archive is being initialised, and its
  // errors already use this name.
  std::string _file;
  std::unique_ptr<zip_t, decltype(&zip_discard)> _archive;
  std::map<std::string, Entry> _entries;
  mutable std::mutex _mutex;
};

class MemoryFiles final : public BundleFiles {
 public:
  explicit MemoryFiles(std::map<std::string, std::string> files) : _files(std::move(files)) {}

  bool Has(const std::string& path) const override { return _files.contains(path); }
  std::vector<std::string> Paths() const override { return KeysOf(_files); }

  std::string Read(const std::string& path) const override {
    if (!Has(path)) throw ContentException("There is no file " + path + '.');
    return _files.at(path);
  }

 private:
  // Unchanged after construction, so threads can read it without a lock.
  std::map<std::string, std::string> _files;
};

}  // namespace

std::shared_ptr<BundleFiles> BundleFiles::FromArchive(const std::filesystem::path& file, std::string_view sha256) {
  return std::make_shared<ArchiveFiles>(file, sha256);
}

std::shared_ptr<BundleFiles> BundleFiles::FromMemory(std::map<std::string, std::string> files) {
  return std::make_shared<MemoryFiles>(std::move(files));
}

REGISTER_TYPE(BundleManifest);

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
  std::vector<std::string> reached{bundle};
  // The list is also the queue: names found are appended and visited in turn, by index because
  // push_back may move the storage. If A needs B, and B needs C and A, it grows from A to A, B, C,
  // and the result is B, C.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const auto direct = _dependencies.find(reached[i]);
    if (direct == _dependencies.end()) continue;
    for (const auto& name : direct->second) {
      if (std::ranges::find(reached, name) == reached.end()) reached.push_back(name);
    }
  }
  // The starting bundle was put in first so that a cycle could not add it again. For a bundle the
  // manifest does not list, nothing remains.
  reached.erase(reached.begin());
  return reached;
}

}  // namespace Zendra::Vantorra::Platform
