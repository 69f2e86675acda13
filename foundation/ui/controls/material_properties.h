#pragma once

#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/ui/image.h"

namespace Zendra::Vantorra::Game {

/// Writes one value into named properties of the materials that images are drawn with.
class MaterialProperties final : public Component {
 public:
  struct NormalizedRangeProperties {
    std::vector<Ref<Image>> Images;
    std::vector<Ref<TextureImage>> TextureImages;
    std::string PropertyName;

    BOOST_DESCRIBE_CLASS(NormalizedRangeProperties, (), (Images, TextureImages, PropertyName), (), ())
  };

  float Value() const { return _value; }
  void SetValue(float value);
  void SetMaterials();

 private:
  void OnEnable() override { SetMaterials(); }
  void OnFieldsAnimated() override { SetMaterials(); }

  float _value = 0;
  std::vector<NormalizedRangeProperties> _normalizedRangeProperties;

  BOOST_DESCRIBE_CLASS(MaterialProperties, (Component), (), (), (_value, _normalizedRangeProperties))
};

/// Gives each of two groups of images a copy of its first one's material, to be changed without changing others.
class UiMaterialSplit final : public Component {
 public:
  void Initialize();
  void DoImages();
  void DoTextureImages();

 private:
  std::vector<Ref<Image>> _images;
  std::vector<Ref<TextureImage>> _textureImages;

  BOOST_DESCRIBE_CLASS(UiMaterialSplit, (Component), (), (), (_images, _textureImages))
};

}  // namespace Zendra::Vantorra::Game
