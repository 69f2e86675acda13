/*
 * Runs the asset downloader's sync against a fake cloud held in memory and checks what it
 * requests, reports, logs and publishes. A test fills the fake's lists and failure switches, then
 * Sync starts the routine, steps it to its end and returns the progress reports. The path provider
 * is built on the same downloader, so its answers show what the last sync published.
 */
#include <gmock/gmock.h>
#include <map>
#include <set>

#include "foundation/assets/asset_path_provider.h"
#include "foundation/assets/assets_downloader.h"
#include "foundation/tasks/routine_helper.h"
#include "platform/tasks/workers.h"
#include "tests/support/engine_test.h"

namespace Zendra::Vantorra::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// A catalogue in which an entry's hash is its name.
struct FakeCloud final : Ostra::Assets, ICloudAssetsSource {
  Ostra::Assets* TelvaneAssets() override { return this; }

  // Refuses every time. The tests expect no error about it, so this failure may neither stop a
  // sync nor be logged as an error.
  void RemoveObsoleteAssets(std::function<void(const Names&)>, FailureHandler onFailure) override {
    PostToMainThread([=] { onFailure({ErrorCode::ErrorOther, "busy"}); });
  }

  void LoadMetadata(const Names&, std::function<void(const Catalogue&)> onSuccess, FailureHandler onFailure) override {
    Catalogue catalogue;
    for (const auto& name : Listed) catalogue[name] = {name, name, "", 1};
    // The answer is posted and comes after this method has returned, so the lambda holds copies of
    // the catalogue and the callbacks.
    PostToMainThread([=, this] { IsListingDown ? onFailure({.Message = "offline"}) : onSuccess(catalogue); });
  }

  void Load(const Names& names, std::function<void(const Paths&)> onSuccess, FailureHandler onFailure,
            std::function<void(double, double)> onProgress) override {
    // Recorded before the outcome is decided, so a failed download counts as a request too.
    Requests.push_back(names);
    PostToMainThread([=, this] {
      onProgress(5, 10);
      if (IsDownloadDown) return onFailure({.Message = "cut off"});
      for (const auto& name : names.empty() ? Listed : names) Held.insert(name);
      onProgress(10, 10);
      onSuccess({});
    });
  }

  // A held file's checksum equals its hash in the catalogue, which marks it as unchanged.
  std::string GetChecksum(const std::string& name) override { return Held.contains(name) ? name : ""; }
  std::string Get(const std::string& name) override { return Held.contains(name) ? "/cache/" + name : ""; }
  Names GetCachedNames() override { return {Held.begin(), Held.end()}; }

  Names Listed;
  std::set<std::string> Held;
  std::vector<Names> Requests;
  bool IsListingDown = false;
  bool IsDownloadDown = false;
};

class AssetSync : public EngineTest {
 protected:
  std::vector<std::pair<double, double>> Sync() {
    std::vector<std::pair<double, double>> reports;
    const auto listening =
        downloader.OnDownloading.Subscribe([&](double done, double total) { reports.emplace_back(done, total); });
    RoutineHelper::StartRoutine(downloader.SyncRemoteAssetsAsync(), ERoutineGroup::FILE_LOADING);
    EXPECT_TRUE(downloader.IsSyncing());
    Step(12);
    EXPECT_FALSE(downloader.IsSyncing());
    return reports;
  }

  // The order matters: the downloader is built from the cloud, and the path provider from the
  // downloader.
  FakeCloud cloud;
  TelvaneAssetsDownloader downloader{cloud};
  TelvaneAssetPathProvider paths{downloader};
};

TEST_F(AssetSync, DownloadsOnlyWhatIsWantedAndChanged) {
  cloud.Listed = {"a.json", "a.manifest", "characters--heroes--a", "characters--heroes--a.json",
                  "held",   "new",        "resources--a"};
  cloud.Held = {"held"};

  EXPECT_THAT(Sync(), ElementsAre(Pair(5, 10), Pair(1, 1)));
  EXPECT_THAT(Sync(), ElementsAre(Pair(1, 1)));

  // Of the seven listed names, "held" is unchanged and four are not wanted. The ending alone does
  // not decide: "a.json" is skipped, "characters--heroes--a.json" is fetched.
  EXPECT_THAT(cloud.Requests, ElementsAre(ElementsAre("characters--heroes--a.json", "new")));
  EXPECT_EQ(paths.GetPath("new"), "/cache/new");
  // A listed name that was not fetched has an empty path, while an unlisted one has no path at
  // all.
  EXPECT_EQ(paths.GetPath("a.json"), "");
  EXPECT_EQ(paths.GetPath("unlisted"), std::nullopt);
}

TEST_F(AssetSync, AFailedDownloadEndsIsRecordedAndIsRepairedNextTime) {
  cloud.Listed = {"a", "b"};
  cloud.IsDownloadDown = true;
  EXPECT_THAT(Sync().back(), Pair(1, 1));
  EXPECT_THAT(TakeErrors(), ElementsAre("Telvane load assets failed: cut off"));
  EXPECT_TRUE(downloader.Failure());
  // Everything listed is wanted and missing, so the one request is an empty list, which Load takes
  // as the whole listing.
  EXPECT_THAT(cloud.Requests, ElementsAre(testing::IsEmpty()));

  cloud.IsDownloadDown = false;
  Sync();
  EXPECT_FALSE(downloader.Failure());
  EXPECT_THAT(paths.GetAllPaths(), ElementsAre("/cache/a", "/cache/b"));
}

TEST_F(AssetSync, WithoutACatalogueTheHeldFilesArePublished) {
  cloud.Held = {"held"};
  cloud.IsListingDown = true;

  EXPECT_THAT(Sync(), ElementsAre(Pair(1, 1)));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("metadata failed: offline")));
  EXPECT_EQ(paths.GetPath("held"), "/cache/held");
}

}  // namespace

}  // namespace Zendra::Vantorra::Game
