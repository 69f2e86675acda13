#pragma once

#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Platform {

/// Lets an object pop or slide in whenever it is activated. Only its look moves, not its place.
class Entrance final : public UiComponent {
 private:
  void OnEnable() override;
  void OnDisable() override { Area().SetLook({}); }
  Routine Play();

  Vec2 _from{0};
  float _scale = 1;
  float _seconds = 0.25f;
  float _delay = 0;

  BOOST_DESCRIBE_CLASS(Entrance, (UiComponent), (), (), (_from, _scale, _seconds, _delay))
};

}  // namespace Zendra::Vantorra::Platform
