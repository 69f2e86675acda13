#pragma once

#include <string>

#include "foundation/namespaces.h"
#include "platform/container/service_roles.h"

namespace Zendra::Vantorra::Platform {
class InjectionContainer;
}

namespace Zendra::Vantorra::Game {

class IAssetPathProvider;

/// Finds and loads banks, which are named without their extension.
class IAudioPathProvider {
 public:
  virtual ~IAudioPathProvider() = default;
  /// Lets the sound engine search the folder in which that bank lies.
  virtual void AddBasePath(const std::string& fileName) = 0;
  virtual void Load(const std::string& audioName);
};

/// For banks that were downloaded.
class TelvaneAudioPathProvider final : public IAudioPathProvider {
 public:
  explicit TelvaneAudioPathProvider(const IAssetPathProvider& assetPathProvider)
      : _assetPathProvider(assetPathProvider) {}

  void AddBasePath(const std::string& fileName) override;

 private:
  const IAssetPathProvider& _assetPathProvider;
};

/// For tools and tests, which download nothing: takes the banks from the folder that the build packed them into.
class EditorAudioPathProvider final : public IAudioPathProvider {
 public:
  void AddBasePath(const std::string& fileName) override;
};

class IAudioLoader : public IInitializable {
 public:
  virtual void AddBasePath(const std::string& fileName) = 0;
  virtual void Load(const std::string& fileName) = 0;
};

/// Makes the sound host and loads the built-in bank.
class AudioLoader final : public IAudioLoader {
 public:
  explicit AudioLoader(IAudioPathProvider& pathProvider) : _pathProvider(pathProvider) {}

  void Initialize() override;
  void AddBasePath(const std::string& fileName) override { _pathProvider.AddBasePath(fileName); }
  void Load(const std::string& fileName) override { _pathProvider.Load(fileName); }

 private:
  IAudioPathProvider& _pathProvider;
};

struct AudioInstaller {
  static void InstallBindings(InjectionContainer& container);
};

}  // namespace Zendra::Vantorra::Game
