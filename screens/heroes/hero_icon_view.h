#pragma once

#include <memory>
#include <vector>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "foundation/pools/poolable.h"
#include "foundation/presentation/color_settings.h"
#include "foundation/presentation/element_view.h"
#include "foundation/ui/controls/material_properties.h"
#include "platform/container/injected.h"
#include "platform/tasks/task.h"
#include "platform/ui/image.h"
#include "services/characters/character_model.h"

namespace Zendra::Vantorra::Game {
class ICharacterIconLoader;
}

namespace Zendra::Vantorra::Game::Screens {

/// The art of hero pictures, by element. An element without an entry is an argument error.
class HeroCollectionListItemAssets final : public Asset {
 public:
  struct ItemBackground {
    CharacterColor Color = CharacterColor::None;
    std::shared_ptr<Texture> Background;

    BOOST_DESCRIBE_CLASS(ItemBackground, (), (Color, Background), (), ())
  };

  struct ProgressBarBackground {
    CharacterColor Color = CharacterColor::None;
    std::shared_ptr<Sprite> Background;

    BOOST_DESCRIBE_CLASS(ProgressBarBackground, (), (Color, Background), (), ())
  };

  void Initialize() { _colorSettings = ColorSettingsLoader::Load(); }

  const Game::ColorSettings& ColorSettings() const;
  const std::shared_ptr<Texture>& GetItemBackground(CharacterColor color) const;
  const std::shared_ptr<Sprite>& GetProgressBarBackground(CharacterColor color) const;

 private:
  std::vector<ItemBackground> _listItemBackgrounds;
  std::vector<ProgressBarBackground> _progressBarBackgrounds;
  std::shared_ptr<const Game::ColorSettings> _colorSettings;

  BOOST_DESCRIBE_CLASS(HeroCollectionListItemAssets, (Asset), (), (), (_listItemBackgrounds, _progressBarBackgrounds))
};

/// A hero's picture on the ground of its element, with the element's symbol, which follows the hero's model.
class HeroIconView : public Component, public IPoolable, public IElementView {
 public:
  /// Once for each instance.
  virtual void Initialize(std::shared_ptr<HeroCollectionListItemAssets> assets);

  const std::shared_ptr<Game::CharacterModel>& CharacterModel() const { return _characterModel; }
  void Show(std::shared_ptr<Game::CharacterModel> characterModel);
  void Hide() { Owner().SetActive(false); }

  /// Leaves a plain icon looking locked, until its owner calls `UpdateUnlockableState`.
  virtual void UpdateItem();
  virtual void UpdateUnlockableState(bool isUnlockable, bool isLocked);

  void OnReturnedToPool() override { _modelChanges.Dispose(); }
  Ref<SceneObject> ElementSymbol() const override { return ObjectOf(_elementSymbol); }

 protected:
  const HeroCollectionListItemAssets& ItemAssets() const;
  /// None while the hero is locked.
  CharacterColor OwnedColor() const;
  /// The picture in its true colours, which lies under the one that burns away.
  void ShowUnlockImages(bool value);

  Ref<MaterialProperties> _burnMaterialProperties;
  Ref<MaterialProperties> _tintMaterialProperties;

 private:
  static constexpr float UnlockableBurn = 0.8f;

  void OnDestroy() override { _modelChanges.Dispose(); }
  void UpdateBackground();
  Task<> UpdatePhoto();
  void SetPhoto(const std::shared_ptr<Texture>& photo);

  Injected<ICharacterIconLoader> _characterIconLoader;
  Ref<TextureImage> _background;
  Ref<TextureImage> _photo;
  Ref<TextureImage> _unlockBackground;
  Ref<TextureImage> _unlockPhoto;
  Ref<UiMaterialSplit> _uiMaterialSplit;
  /// Hidden while the hero is locked, as its ground has no element then.
  Ref<Image> _elementSymbol;
  std::shared_ptr<HeroCollectionListItemAssets> _assets;
  std::shared_ptr<Game::CharacterModel> _characterModel;
  Subscription _modelChanges;

  BOOST_DESCRIBE_CLASS(HeroIconView, (Component), (), (_burnMaterialProperties, _tintMaterialProperties),
                       (_background, _photo, _unlockBackground, _unlockPhoto, _uiMaterialSplit, _elementSymbol))
};

}  // namespace Zendra::Vantorra::Game::Screens
