/*
 * Tests that the asset cache keeps a download only if its name stays inside the cache and its
 * content matches the catalogue. Both tests first download the real bytes to get a true hash and
 * size, then forge catalogue answers through http->Forge and load them. The outcome is set by
 * callbacks, so it can be read only after WaitForWorkers and then Deliver. The folder's listing is
 * compared as a whole, which also catches stray files.
 */
#include "services/cloud/sdk/asset_cache.h"

#include <set>

#include "commons/hashing.h"
#include "tests/services/services_fixture.h"

namespace Zendra::Vantorra::Game {
namespace {

namespace fs = std::filesystem;

using AssetDownloads = ServicesFixture;

TEST_F(AssetDownloads, ACatalogueCannotNameAFileOutsideTheCache) {
  const TemporaryFolder folder;
  std::string bytes;
  http->Download("health", [&](std::string_view piece) { bytes += piece; }, nullptr);
  const std::string hash = HashStrategy::Sha256().HashToHex(bytes);
  // URL and size are true for each entry, so a refusal must come from the name or the hash.
  const auto entry = [&](const std::string& name, const std::string& claimedHash) {
    return Json{{"Name", name}, {"Hash", claimedHash}, {"CdnUrl", "health"}, {"Size", bytes.size()}};
  };
  const auto files = [&] {
    std::set<fs::path> found;
    for (const auto& file : fs::recursive_directory_iterator(folder.Path())) {
      if (file.is_regular_file()) found.insert(file.path().lexically_relative(folder.Path()));
    }
    return found;
  };

  // Seen from the hash's directory inside the cache, "../../escaped" lands in the temporary folder
  // itself, where files() would find it. The last entry has a plain name, but its hash is a path
  // step, and the hash names a directory too.
  for (const Json& hostile : {entry("../../escaped", hash), entry(folder.Path() / "absolute", hash), entry("..", hash),
                              entry("in/between", hash), entry("by_its_hash", "..")}) {
    SCOPED_TRACE(DumpJson(hostile));
    http->Forge = [&](Json& catalogue) { catalogue = Json::array({hostile, entry("sound", hash)}); };
    CallbackQueue callbacks;
    AssetCache cache(*http, folder.Path() / "cache", callbacks);
    std::string outcome;

    cache.Load({}, [&](auto&) { outcome = "loaded"; }, [&](auto&) { outcome = "refused"; }, [](double, double) {});
    WaitForWorkers();
    callbacks.Deliver();

    // One bad entry makes the whole load report a refusal, yet the sound entry beside it is still
    // stored.
    EXPECT_EQ(outcome, "refused");
    EXPECT_THAT(cache.GetCachedNames(), ElementsAre("sound"));
    EXPECT_THAT(files(), ElementsAre(fs::path("cache") / hash / "sound"));
  }
}

TEST_F(AssetDownloads, ADamagedDownloadLeavesTheCopyThatWasVerified) {
  const TemporaryFolder folder;
  std::string bytes;
  http->Download("health", [&](std::string_view piece) { bytes += piece; }, nullptr);
  const std::string hash = HashStrategy::Sha256().HashToHex(bytes), otherHash(64, 'a');
  const auto catalogue = [&](const std::string& claimedHash, std::size_t size) {
    return Json::array({Json{{"Name", "sound"}, {"Hash", claimedHash}, {"CdnUrl", "health"}, {"Size", size}}});
  };
  // Directories are listed too, so even an empty one left for the refused hash would show.
  const auto everything = [&] {
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
      found.insert(entry.path().lexically_relative(folder.Path()));
    }
    return found;
  };
  const fs::path kept = fs::path("cache") / hash / "sound";
  CallbackQueue callbacks;
  AssetCache cache(*http, folder.Path() / "cache", callbacks);
  const auto load = [&](const Json& claimed) {
    http->Forge = [&](Json& answer) { answer = claimed; };
    std::string outcome;
    cache.Load({}, [&](auto&) { outcome = "loaded"; }, [&](auto&) { outcome = "refused"; }, [](double, double) {});
    WaitForWorkers();
    callbacks.Deliver();
    return outcome;
  };

  ASSERT_EQ(load(catalogue(hash, bytes.size())), "loaded");
  // The bytes that arrive stay the same; the claims differ from them in the hash alone, or also by
  // one byte less or more in size.
  for (const Json& damaged : {catalogue(otherHash, bytes.size()), catalogue(otherHash, bytes.size() - 1),
                              catalogue(otherHash, bytes.size() + 1)}) {
    SCOPED_TRACE(DumpJson(damaged));
    EXPECT_EQ(load(damaged), "refused");
    EXPECT_EQ(cache.GetChecksum("sound"), hash);
    EXPECT_EQ(everything(), (std::set<fs::path>{"cache", kept.parent_path(), kept}));
  }
}

}  // namespace
}  // namespace Zendra::Vantorra::Game
