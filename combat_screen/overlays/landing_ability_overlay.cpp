/*
 * Fills the overlay with a portrait, an ability name and the look of one element, then takes it
 * off the UI service when a message carries its closing trigger. Set does the whole job: through
 * Initialize it builds the colour table and the subscription, and then picks colours and symbol by
 * the same key.
 */
#include "combat_screen/overlays/landing_ability_overlay.h"

#include <utility>

#include "combat_scene/timelines/animation_messages.h"
#include "foundation/core/service_locator.h"
#include "foundation/presentation/color_settings.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(LandingAbilityOverlay);

void LandingAbilityOverlay::Initialize() {
  using enum CharacterColor;
  _characterColors = {
      {Red, _redColor}, {Blue, _blueColor}, {Green, _greenColor}, {Purple, _purpleColor}, {Yellow, _yellowColor}};
  _animationMessages = Messenger().Subscribe<TriggerAnimationMessage>([this](const auto& message) {
    if (message.TriggerName != _eventCompleted) return;
    ServiceLocator<IUiService>::Service().Remove(this);
    _animationMessages.Dispose();
  });
}

void LandingAbilityOverlay::Set(std::shared_ptr<Texture> portraitTexture, std::string landingSkillName,
                                CharacterColor characterColor) {
  Initialize();
  _landingSkillName->SetText(std::move(landingSkillName));
  _portraitImage->SetTexture(std::move(portraitTexture));
  const auto colors = _characterColors.find(characterColor);
  // A colour that the table lacks gets the neutral pair and no symbol.
  SetColor(colors == _characterColors.end() ? _neutralColor : colors->second);
  const ColorSettingsItem* look =
      colors == _characterColors.end() ? nullptr : (*ColorSettingsLoader::Load())[characterColor];
  _elementSymbol->Owner().SetActive(look != nullptr);
  _elementSymbol->SetSprite(look ? look->Icon : nullptr);
}

void LandingAbilityOverlay::SetColor(const std::vector<Color>& colors) {
  // Both entries are read with at, so a list of fewer than two colours throws std::out_of_range.
  _backgroundImage->SetColor(colors.at(0));
  _landingSkillName->SetGradient({colors.at(0), colors.at(1)});
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
