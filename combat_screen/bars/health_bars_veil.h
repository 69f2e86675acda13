#pragma once

#include "combat_scene/model/namespaces.h"
#include "platform/scene/component.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// Fades the battle's health bars out while its object is active, as the frame of an ultimate's close-up is: there the
/// bars would float in the shot, cut by the frame. They go on following the battle meanwhile.
class HealthBarsVeil final : public Component {
 private:
  void OnEnable() override { FadeBars(0); }
  void OnDisable() override { FadeBars(1); }
  void FadeBars(float alpha) const;

  float _seconds = 0.2f;

  BOOST_DESCRIBE_CLASS(HealthBarsVeil, (Component), (), (), (_seconds))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
