/*
 * Turns timeline clips into messages: a behaviour publishes one built from its own fields when its
 * clip starts, or during its frames for the multiple hit. It calls no receiver directly. The
 * macros register the clip assets, and not the behaviours that those wrap.
 */
#include "combat_scene/timelines/clips/trigger_clips.h"

#include <cmath>

#include "combat_scene/timelines/animation_messages.h"
#include "foundation/messaging/messages.h"
#include "foundation/ui/controls/overlays.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TriggerDamageOnTarget);
REGISTER_TYPE(TriggerMultipleDamageOnTarget);
REGISTER_TYPE(SendAnimationEventAsset);
REGISTER_TYPE(TriggerFullScreenFlash);
REGISTER_TYPE(TriggerShowGachaResult);
REGISTER_TYPE(TriggerActiveGachaCloseButton);

// `All` gives -1 and `Single` gives 0, the first index.
int GetDamageEventIndexByTargetType(HitTargetType type) { return type == HitTargetType::All ? -1 : 0; }

void TriggerDamageOnTargetBehaviour::OnClipStart(const ClipFrame&) {
  Messenger().Publish(TriggerDamageOnTargetMessage(GetDamageEventIndexByTargetType(TargetType)));
}

void TriggerMultipleDamageOnTargetBehaviour::OnClipFrame(const ClipFrame&) {
  // Rounds the keyed number to the nearest whole and sends one hit a frame until the count has
  // caught up. If it jumps from 0.4 to 2.6, the goal becomes 3 and the hits 1, 2 and 3 go out in
  // three successive frames.
  if (CurrentIntNumber >= static_cast<int>(std::nearbyint(CurrentNumber))) return;
  Messenger().Publish(TriggerMultipleDamageOnTargetMessage(GetDamageEventIndexByTargetType(TargetType),
                                                           static_cast<int>(NumberOfTimes), ++CurrentIntNumber));
}

void SendAnimationEventBehaviour::OnClipStart(const ClipFrame&) {
  Messenger().Publish(TriggerAnimationMessage(TriggerName));
}

void TriggerFullScreenFlashBehaviour::OnClipStart(const ClipFrame&) {
  Messenger().Publish(FlashScreenMessage(Color, Duration, AnimationCurve));
}

void TriggerShowGachaResultBehaviour::OnClipStart(const ClipFrame&) {
  Messenger().Publish(TriggerShowGachaResultMessage());
}

void TriggerActiveGachaCloseButtonBehaviour::OnClipStart(const ClipFrame&) {
  Messenger().Publish(TriggerActiveGachaCloseButtonMessage());
}

}  // namespace Zendra::Vantorra::Game
