/*
 * Wraps a named bundle of the platform's asset system and opens it from a file. The factory first
 * checks the path, then opens the bundle unless it is open already, and returns a wrapper that
 * holds little more than the name. Loads made through IAssetBundle go by PathOf, which asks the
 * platform each time whether the bundle is still open.
 */
#include "foundation/assets/asset_bundle.h"

#include <utility>

#include "commons/guards.h"
#include "foundation/core/log.h"

namespace Zendra::Vantorra::Game {
namespace {

class EngineAssetBundle final : public IAssetBundle {
 public:
  explicit EngineAssetBundle(std::string name) : _name(std::move(name)) {}

  // The state lives in the platform under the name, so two wrappers of one name open and close
  // together.
  bool IsOpen() const override { return SystemOf<Assets>().IsOpen(_name); }

  void Unload(bool unloadAllLoadedObjects) override {
    if (IsOpen()) SystemOf<Assets>().CloseBundle(_name, unloadAllLoadedObjects);
  }

 private:
  std::optional<std::string> PathOf(const std::string& assetName) const override {
    VerifyNotEmpty(assetName, "assetName");
    // Asset "icon" of the open bundle "ui" becomes "ui:icon".
    return IsOpen() ? std::optional(_name + ':' + assetName) : std::nullopt;
  }

  std::string _name;
};

std::string VerifiedPath(const std::string& bundleName, const std::optional<std::string>& bundlePath) {
  const std::string message = "The bundle \"" + bundleName + "\" has not been downloaded.";
  // Both callers run this check outside their try blocks, so a bad path reaches the caller as an
  // error and is not turned into a null bundle.
  if (!bundlePath) throw ArgumentNullException("bundlePath", message);
  if (bundlePath->empty()) throw ArgumentException(message, "bundlePath");
  return *bundlePath;
}

void LogFailure(const std::string& bundleName, const ContentException& error) {
  Log::Instance().Error("The bundle \"" + bundleName + "\" cannot be opened.", error);
}

}  // namespace

std::shared_ptr<IAssetBundle> EngineAssetBundleFactory::CreateFromFile(const std::string& bundleName,
                                                                       const std::optional<std::string>& bundlePath,
                                                                       const std::string& checksum) {
  const std::string path = VerifiedPath(bundleName, bundlePath);
  const auto bundle = std::make_shared<EngineAssetBundle>(bundleName);
  try {
    // When the bundle is already open, neither the path nor the checksum is used again.
    if (!bundle->IsOpen()) SystemOf<Assets>().OpenBundle(bundleName, path, checksum);
  } catch (const ContentException& error) {
    LogFailure(bundleName, error);
    return nullptr;
  }
  return bundle;
}

Task<std::shared_ptr<IAssetBundle>> EngineAssetBundleFactory::CreateFromFileAsync(std::string bundleName,
                                                                                  std::optional<std::string> bundlePath,
                                                                                  std::string checksum) {
  const std::string path = VerifiedPath(bundleName, bundlePath);
  const auto bundle = std::make_shared<EngineAssetBundle>(bundleName);
  try {
    // Another loader may close it again before this task resumes.
    while (!bundle->IsOpen()) co_await SystemOf<Assets>().OpenBundleAsync(bundleName, path, checksum);
  } catch (const ContentException& error) {
    LogFailure(bundleName, error);
    co_return nullptr;
  }
  co_return bundle;
}

}  // namespace Zendra::Vantorra::Game
