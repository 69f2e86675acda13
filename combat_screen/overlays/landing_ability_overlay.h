#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "foundation/presentation/element_view.h"
#include "foundation/ui/ui_base.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "rules/characters/character_color.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Announces a hero's landing ability in the colours and with the symbol of its element, and closes itself when its
/// animation ends.
class LandingAbilityOverlay final : public UiBase, public IElementView {
 public:
  void Initialize();
  using UiBase::Initialize;
  void Set(std::shared_ptr<Texture> portraitTexture, std::string landingSkillName, CharacterColor characterColor);
  /// The first is for the background and the top of the name, the second for its bottom.
  void SetColor(const std::vector<Color>& colors);
  Ref<SceneObject> ElementSymbol() const override { return ObjectOf(_elementSymbol); }

 private:
  Ref<Label> _landingSkillName;
  Ref<TextureImage> _portraitImage;
  Ref<Drawable> _backgroundImage;
  Ref<Image> _elementSymbol;
  std::vector<Color> _redColor;
  std::vector<Color> _blueColor;
  std::vector<Color> _greenColor;
  std::vector<Color> _purpleColor;
  std::vector<Color> _yellowColor;
  std::vector<Color> _neutralColor;
  std::string _eventCompleted;

  std::map<CharacterColor, std::vector<Color>> _characterColors;
  Subscription _animationMessages;

  BOOST_DESCRIBE_CLASS(LandingAbilityOverlay, (UiBase), (), (),
                       (_landingSkillName, _portraitImage, _backgroundImage, _elementSymbol, _redColor, _blueColor,
                        _greenColor, _purpleColor, _yellowColor, _neutralColor, _eventCompleted))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
