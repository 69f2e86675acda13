/*
 * Keeps downloaded assets on disk as folder/hash/name and checks them against the server's
 * catalogue. The calls that need the server run on a worker through Answer, which puts their
 * outcome in _callbacks instead of calling back from the worker. Verified() is the shared record
 * of which hash each name has on disk; it is built on first use and guarded by _mutex. The network
 * is used without that lock, so lookups need not wait for a download.
 */
#include "services/cloud/sdk/asset_cache.h"

#include "commons/errors.h"
#include "commons/hashing.h"
#include "commons/system/files.h"
#include "platform/tasks/workers.h"
#include "services/gateway/server_calls.h"

namespace Zendra::Vantorra::Game {
namespace {

namespace fs = std::filesystem;

class AssetsNotFoundException : public Exception {
 public:
  // The base is initialised before the member, so the message is formatted while the names are
  // still there to read; only then are they moved.
  explicit AssetsNotFoundException(Ostra::Assets::Names names)
      : Exception(fmt::format("The catalogue does not list {}.", fmt::join(names, ", "))), Names(std::move(names)) {}

  Ostra::Assets::Names Names;
};

}  // namespace

// Runs the work and queues exactly one outcome, success or failure. The work captures the cache by
// pointer, so the cache must outlive it.
template <class Result>
void AssetCache::Answer(std::function<Result()> work, std::function<void(const Result&)> onSuccess,
                        FailureHandler onFailure) {
  RunOnWorker([this, work, onSuccess, onFailure] {
    try {
      _callbacks.Add(std::bind_front(onSuccess, work()));
    } catch (const AssetsNotFoundException& error) {
      // Must stand before the general handler, which would answer ErrorOther and lose the list of
      // names.
      _callbacks.Add(std::bind_front(onFailure, Failure{ErrorCode::ErrorAssetNotFound, error.what(), error.Names}));
    } catch (const std::exception& error) {
      _callbacks.Add(std::bind_front(onFailure, Failure{ErrorCode::ErrorOther, error.what()}));
    }
  });
}

void AssetCache::RemoveObsoleteAssets(std::function<void(const Names&)> onComplete, FailureHandler onFailure) {
  const auto remove = [this] {
    // Fetched before the lock is taken, so a slow server does not block lookups; if the fetch
    // throws, nothing is removed.
    const auto catalogue = FetchCatalogue({});
    const std::lock_guard lock(_mutex);
    Names removed;
    std::erase_if(Verified(), [&](const auto& copy) {
      if (catalogue.contains(copy.first)) return false;
      fs::remove(FileOf(copy.first, copy.second));
      removed.push_back(copy.first);
      return true;
    });
    return removed;
  };
  Answer<Names>(remove, std::move(onComplete), std::move(onFailure));
}

void AssetCache::LoadMetadata(const Names& names, std::function<void(const Catalogue&)> onSuccess,
                              FailureHandler onFailure) {
  Answer<Catalogue>([this, names] { return FetchCatalogue(names); }, std::move(onSuccess), std::move(onFailure));
}

// Downloads the wanted files one after another. A name missing from the catalogue fails the call
// before the first download. If any file fails, onFailure is called instead of onSuccess, yet the
// files that did arrive stay in the cache.
void AssetCache::Load(const Names& names, std::function<void(const Paths&)> onSuccess, FailureHandler onFailure,
                      std::function<void(double, double)> onProgress) {
  const auto load = [this, names, onProgress] {
    const auto wanted = FetchCatalogue(names);
    double total = 0, done = 0;
    for (const auto& [name, entry] : wanted) total += static_cast<double>(entry.Size);

    Paths loaded;
    std::exception_ptr firstError;
    for (const auto& [name, entry] : wanted) {
      try {
        Download(entry, [&](std::int64_t received, std::int64_t) {
          // Progress runs over the whole batch: with files of 100 and 300 bytes, 50 bytes into the
          // second reports 150 of 400. The sum is bound as a value, so the queued call does not
          // read `done` later.
          _callbacks.Add(std::bind_front(onProgress, done + static_cast<double>(received), total));
        });
        loaded[name] = Get(name);
      } catch (const TimeoutException&) {
        // A timeout ends the batch at once instead of waiting again for each remaining file.
        throw;
      } catch (const Exception&) {
        // One bad file is no reason to go without the others.
        if (!firstError) firstError = std::current_exception();
      }
      // Counts a failed file too, so progress still reaches the total.
      done += static_cast<double>(entry.Size);
    }
    if (firstError) std::rethrow_exception(firstError);
    return loaded;
  };
  Answer<Paths>(load, std::move(onSuccess), std::move(onFailure));
}

// No names means the whole catalogue. Otherwise all missing names are collected before throwing,
// so the caller learns of them together. If the server lists a name twice, the later entry wins.
AssetCache::Catalogue AssetCache::FetchCatalogue(const Names& names) {
  Catalogue all;
  for (const Json& entry : RequireGet<std::vector<Json>>(_httpClient, "assets")) {
    const Info info{entry.at("Name"), entry.at("Hash"), entry.at("CdnUrl"), entry.at("Size")};
    all[info.Name] = info;
  }
  if (names.empty()) return all;

  Catalogue chosen;
  Names missing;
  for (const auto& name : names) {
    all.contains(name) ? void(chosen[name] = all[name]) : missing.push_back(name);
  }
  if (!missing.empty()) throw AssetsNotFoundException(std::move(missing));
  return chosen;
}

void AssetCache::Download(const Info& entry, const DownloadProgress& progress) {
  // Both come from the server and become parts of the path in FileOf, so they are checked before
  // any path is built.
  if (!IsPlainFileName(entry.Name) || !IsPlainFileName(entry.Hash)) {
    throw IOException("The catalogue names a file outside the cache: " + entry.Hash + '/' + entry.Name);
  }
  // The first look at the folder drops the files that it does not know, and the unfinished copy must not be one.
  std::unique_lock lock(_mutex);
  Verified();
  lock.unlock();

  const auto path = FileOf(entry.Name, entry.Hash);
  try {
    // Straight to the disk, for a bundle is too large to hold in memory; it takes its place once it proves whole.
    FileReplacement file(path);
    IncrementalHash hash = HashStrategy::Sha256().Begin();
    std::int64_t size = 0;
    const auto receive = [&](std::string_view bytes) {
      size += std::ssize(bytes);
      // Checked before writing: with a size of 100 and two pieces of 60, the second brings the
      // count to 120 and never reaches the disk.
      if (size > entry.Size) throw IOException("The download of " + entry.Name + " is larger than the catalogue says.");
      hash.Add(bytes);
      file.Write(bytes);
    };
    _httpClient.Download(entry.CdnUrl, receive, progress);
    // A short download is caught by the size, changed bytes by the hash. The hashes are compared
    // as text, so the catalogue must write them in the form FinishToHex gives.
    if (size != entry.Size || hash.FinishToHex() != entry.Hash) {
      throw IOException("The download of " + entry.Name + " is damaged.");
    }
    // Held from here to the end of the method, so that other threads see the new file and its
    // entry in the record change together.
    lock.lock();
    file.Commit();
  } catch (...) {
    // Only an empty folder goes.
    std::error_code ignored;
    fs::remove(path.parent_path(), ignored);
    throw;
  }

  auto& verified = Verified();
  const auto previous = std::exchange(verified[entry.Name], entry.Hash);
  // With an old hash a1 and a new one b2, the file under a1 goes. When both are equal, the old
  // path is the file just put in place and must stay.
  if (!previous.empty() && previous != entry.Hash) fs::remove(FileOf(entry.Name, previous));
}

// The caller must hold _mutex, also while using the returned reference. The first call hashes
// every file in the folder and can be slow; later calls return the record at once. A folder that
// cannot be opened yields an empty record.
std::map<std::string, std::string>& AssetCache::Verified() {
  if (_verified) return *_verified;
  auto& verified = _verified.emplace();
  std::error_code ignored;
  for (const auto& file : fs::recursive_directory_iterator(_folder, ignored)) {
    if (!file.is_regular_file()) continue;
    const auto name = file.path().filename().string();
    std::string hash;
    try {
      hash = HashStrategy::Sha256().HashFileToHex(file);
    } catch (const IOException&) {
      // Such as a link that leads out of the folder: it goes, and the bundle is downloaded again.
    }
    // A file stays only if it lies under its own hash and its name is not yet recorded. One at
    // folder/ab/x whose content hashes to cd should be at folder/cd/x, so it is removed.
    if (file.path() != FileOf(name, hash) || !verified.emplace(name, hash).second) fs::remove(file, ignored);
  }
  return verified;
}

fs::path AssetCache::FileOf(const std::string& name, const std::string& hash) const { return _folder / hash / name; }

std::string AssetCache::GetChecksum(const std::string& name) {
  const std::lock_guard lock(_mutex);
  return Verified().contains(name) ? Verified().at(name) : "";
}

std::string AssetCache::Get(const std::string& name) {
  // GetChecksum takes and releases the lock itself, so this must not be called with _mutex held;
  // Load calls it after Download has returned.
  const auto hash = GetChecksum(name);
  return hash.empty() ? "" : FileOf(name, hash).string();
}

// Returns a copy, which stays valid after the lock is released even if the cache changes.
AssetCache::Names AssetCache::GetCachedNames() {
  const std::lock_guard lock(_mutex);
  Names names;
  for (const auto& [name, hash] : Verified()) names.push_back(name);
  return names;
}

}  // namespace Zendra::Vantorra::Game
