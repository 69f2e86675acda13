/*
 * Plays a chest's opening once, or its idle timeline in a loop, on one shared director.
 */
#include "combat_scene/characters/gacha_view.h"

#include "combat_scene/effects/mirrored_effects.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(GachaView);

Routine GachaView::PlayOpenGachaAnimation(std::function<void()> done) {
  // Set before each play, since the idle timeline leaves the director looping.
  _gachaDirector->SetWrap(TimelineWrap::Hold);
  _gachaDirector->Play(_openGachaAnimation);
  // Asked after `Play`, so that it is the opening's length.
  co_await WaitSeconds(static_cast<float>(_gachaDirector->Duration()));
  if (done) done();
}

void GachaView::PlayIdleGachaAnimation() {
  _gachaDirector->SetWrap(TimelineWrap::Loop);
  _gachaDirector->Play(_idleGachaAnimation);
}

void GachaView::FlipParticleSystems() { MirrorParticles(Owner()); }

}  // namespace Zendra::Vantorra::Game
