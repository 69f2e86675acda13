/*
 * Fades the group that holds the health bars to a given alpha, and does nothing when there is no
 * screen, anchor or group.
 */
#include "combat_screen/bars/health_bars_veil.h"

#include "combat_screen/shell/combat_screen_base.h"
#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(HealthBarsVeil);

void HealthBarsVeil::FadeBars(float alpha) const {
  const auto screen = SystemOf<World>().FindFirst<CombatScreenBase>();
  const auto bars =
      screen && screen->HealthBarsAnchor() ? screen->HealthBarsAnchor()->Owner().GetComponent<UiGroup>() : nullptr;
  if (!bars) return;
  // A fade the other way may still be running, and both would write the same alpha.
  KillTweens(bars);
  TweenAlpha(bars, alpha, _seconds);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
