#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/resource_loader.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Game {

/// An opened bundle. Once it is closed, every load gives none.
class IAssetBundle {
 public:
  virtual ~IAssetBundle() = default;

  template <class T>
  Loaded<T> LoadAsset(const std::string& assetName) const {
    const auto path = PathOf(assetName);
    return path ? LoadContent<T>(*path) : nullptr;
  }

  /// The sub-assets of an asset are the files in the folder of its name, in the order of their names.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAssetWithSubAssets(const std::string& assetName) const {
    const auto path = PathOf(assetName);
    return path ? SystemOf<Assets>().LoadAll<T>(*path) : std::vector<std::shared_ptr<T>>();
  }

  template <class T>
  Task<Loaded<T>> LoadAssetAsync(std::string assetName) const {
    co_return LoadAsset<T>(assetName);
  }

  virtual bool IsOpen() const = 0;
  virtual void Unload(bool unloadAllLoadedObjects) = 0;

  bool HasLoadedDependencies = false;

 protected:
  /// The path by which the platform knows the asset; none while the bundle is closed.
  virtual std::optional<std::string> PathOf(const std::string& assetName) const = 0;
};

/// Opens bundle files. An absent or empty path is an argument error; a damaged file, or one whose bytes have not the
/// SHA-256 `checksum` when that is given, is logged and gives none.
class IAssetBundleFactory {
 public:
  virtual ~IAssetBundleFactory() = default;

  virtual std::shared_ptr<IAssetBundle> CreateFromFile(const std::string& bundleName,
                                                       const std::optional<std::string>& bundlePath,
                                                       const std::string& checksum) = 0;
  virtual Task<std::shared_ptr<IAssetBundle>> CreateFromFileAsync(std::string bundleName,
                                                                  std::optional<std::string> bundlePath,
                                                                  std::string checksum) = 0;
};

class EngineAssetBundleFactory final : public IAssetBundleFactory {
 public:
  std::shared_ptr<IAssetBundle> CreateFromFile(const std::string& bundleName,
                                               const std::optional<std::string>& bundlePath,
                                               const std::string& checksum) override;
  Task<std::shared_ptr<IAssetBundle>> CreateFromFileAsync(std::string bundleName, std::optional<std::string> bundlePath,
                                                          std::string checksum) override;
};

}  // namespace Zendra::Vantorra::Game
