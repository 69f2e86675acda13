#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/container/injected.h"
#include "platform/scene/scene_object.h"
#include "platform/tasks/task.h"
#include "rules/characters/character_color.h"
#include "screens/photo_studio/photo_studio_type.h"

namespace Zendra::Vantorra::Platform {
class TextureImage;
}

namespace Zendra::Vantorra::Game {

class AssetBundleAssetLoader;
class CharacterView;
class GachaView;
class PhotoStudio;
class PhotoStudioCamera;
class PhotoStudioService;
class TargetView;

/// Shows the picture of a studio, which it holds from `Initialize` to `Terminate`.
class PhotoStudioView final : public Component {
 public:
  /// Leaves the view hidden.
  void Initialize(PhotoStudioType studioType);
  void Terminate();

  const Ref<Game::PhotoStudio>& PhotoStudio() const { return _photoStudio; }
  /// Both show the view, and hand the models over to the studio.
  void Set(Ref<Component> photoModel);
  void Set(const std::vector<Ref<Component>>& photoModels);
  void Show(bool value);

 private:
  void OnEnable() override { RunCamera(true); }
  void OnDisable() override { RunCamera(false); }
  void OnLateUpdate() override;

  Ref<Game::PhotoStudio> GetPhotoStudio(PhotoStudioType studioType);
  /// Makes a picture for those pixels of the whole.
  void SetRenderTexture(PhotoStudioCamera& photoStudioCamera, glm::ivec2 pictureSize, const Rect& pixels);
  /// Of the whole picture, in the screen's pixels.
  glm::ivec2 PictureSize() const;
  /// The pixels of the whole picture that lie on the screen; all of them when none does.
  Rect SeenPixels(glm::ivec2 pictureSize) const;
  /// A picture that nobody sees is not drawn.
  void RunCamera(bool value) const;

  Injected<PhotoStudioService> _photoStudioService;
  Ref<TextureImage> _image;
  Ref<Game::PhotoStudio> _photoStudio;
  glm::ivec2 _pictureSize{0};
  /// Those of the whole picture that its texture holds.
  Rect _heldPixels;

  BOOST_DESCRIBE_CLASS(PhotoStudioView, (Component), (), (), (_image))
};

/// Loads models into a studio view, one after the other.
class PhotoStudioPresenter : public Component {
 public:
  void Initialize(PhotoStudioType studioType);
  void Terminate();

  PhotoStudioView& View() const { return *_photoStudioView; }
  /// Only characters are recoloured. A model that arrives after `Terminate`, or after another was asked for, is
  /// destroyed, and the task ends as usual: so there may be no model afterwards.
  Task<> SetAsync(std::string assetsId, std::optional<CharacterColor> recoloring = {});
  void Set(const std::string& assetsId, std::optional<CharacterColor> recoloring = {});
  /// Models that were made elsewhere, one for each anchor.
  void SetTeam(const std::vector<Ref<Component>>& photoModels) { _photoStudioView->Set(photoModels); }
  void Show(bool value) { _photoStudioView->Show(value); }

 protected:
  virtual std::shared_ptr<AssetBundleAssetLoader> CreateLoader(PhotoStudioType studioType) const = 0;

  Ref<TargetView> _model;

 private:
  void Present(Ref<TargetView> model, std::optional<CharacterColor> recoloring);

  Ref<PhotoStudioView> _photoStudioView;
  std::shared_ptr<AssetBundleAssetLoader> _loader;
  int _latestRequest = 0;

  BOOST_DESCRIBE_CLASS(PhotoStudioPresenter, (Component), (), (), (_photoStudioView))
};

/// For heroes and merchants.
class PhotoStudioCharacterViewPresenter final : public PhotoStudioPresenter {
 public:
  /// The one that was loaded last; may be none.
  Ref<Game::CharacterView> CharacterView() const;

 private:
  std::shared_ptr<AssetBundleAssetLoader> CreateLoader(PhotoStudioType studioType) const override;

  BOOST_DESCRIBE_CLASS(PhotoStudioCharacterViewPresenter, (PhotoStudioPresenter), (), (), ())
};

class PhotoStudioGachaViewPresenter final : public PhotoStudioPresenter {
 public:
  /// The one that was loaded last; may be none.
  Ref<Game::GachaView> GachaView() const;

 private:
  std::shared_ptr<AssetBundleAssetLoader> CreateLoader(PhotoStudioType studioType) const override;

  BOOST_DESCRIBE_CLASS(PhotoStudioGachaViewPresenter, (PhotoStudioPresenter), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
