#pragma once

#include <memory>
#include <string>

#include "foundation/namespaces.h"
#include "platform/tasks/task.h"

namespace Zendra::Vantorra::Platform {
class Texture;
}

namespace Zendra::Vantorra::Game {

class IAssetBundleService;

/// A character's icon; none when its bundle has none.
class ICharacterIconLoader {
 public:
  virtual ~ICharacterIconLoader() = default;

  virtual std::shared_ptr<Texture> Load(const std::string& assetBundleId) = 0;
  virtual Task<std::shared_ptr<Texture>> LoadAsync(const std::string& assetBundleId) = 0;
};

class CharacterIconLoader final : public ICharacterIconLoader {
 public:
  explicit CharacterIconLoader(IAssetBundleService& assetBundleService) : _assetBundleService(assetBundleService) {}

  std::shared_ptr<Texture> Load(const std::string& assetBundleId) override;
  Task<std::shared_ptr<Texture>> LoadAsync(const std::string& assetBundleId) override;

 private:
  IAssetBundleService& _assetBundleService;
};

/// A character's avatar; none when its bundle has none.
class CharacterAvatarIconLoader {
 public:
  explicit CharacterAvatarIconLoader(IAssetBundleService& assetBundleService)
      : _assetBundleService(assetBundleService) {}

  std::shared_ptr<Texture> Load(const std::string& assetBundleId);
  Task<std::shared_ptr<Texture>> LoadAsync(const std::string& assetBundleId);

 private:
  IAssetBundleService& _assetBundleService;
};

/// One magenta pixel, which stands for a missing picture.
std::shared_ptr<Texture> CreatePlaceholderTexture();

/// The portrait shown with a hero's landing ability, or the placeholder.
class LandingAbilityTextureLoader {
 public:
  LandingAbilityTextureLoader();

  std::shared_ptr<Texture> LoadPortraitTexture(const std::string& characterBundleId);

 private:
  IAssetBundleService& _assetBundleService;
  std::shared_ptr<Texture> _placeholder;
};

}  // namespace Zendra::Vantorra::Game
