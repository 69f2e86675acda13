/*
 * Shows pooled notices over a view. A call takes a message from the pool, gives it a text, starts
 * its animations and, if asked, places it. The fade and the rise run side by side for two seconds,
 * and the end of the fade sends the message back to the pool.
 */
#include "foundation/ui/controls/text_message.h"

#include <utility>

#include "foundation/core/service_locator.h"
#include "foundation/pools/pool_service.h"
#include "foundation/ui/ui_base.h"
#include "platform/assets/register_type.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(TextMessage);

void TextMessage::SetText(std::string text) { _text->SetText(std::move(text)); }

void TextMessage::Show() {
  const Ref object = &Owner();
  // A reused message may still have tweens from its last showing, which would work against the new
  // ones.
  KillTweens(object);
  KillTweens(_fadeGroup);
  _fadeGroup->SetAlpha(0);
  object->SetActive(true);

  TweenAlpha(_fadeGroup, 1, HalfAnimationDuration).With(Ease::OutQuart).Then([this] {
    TweenAlpha(_fadeGroup, 0, HalfAnimationDuration).Then([this] { ReturnToPool(); });
  });

  // The start is read when the tween begins, by which time the caller has placed the message.
  Tween(object, FullAnimationDuration, [object] {
    // With a rise of 50, t = 0.5 puts the message 25 above its start.
    return [object, start = object->LocalPosition()](float t) {
      object->SetLocalPosition(start + AxisUp * EndLocationPositionY * t);
    };
  }).With(Ease::InOutCubic);
}

void ShowTextMessage(UiBase& view, std::string message, std::optional<Vec3> position) {
  const auto text = ServiceLocator<ISceneObjectPoolService>::Service().GetObject<TextMessage>({}, &view.Owner());
  if (!text) return;
  text->SetText(std::move(message));
  text->Show();
  // Without a position the message stays at the local zero set by OnPulledFromPool.
  if (!position) return;
  text->Owner().SetPosition(*position);
  UiRect& area = UiRect::Of(text->Owner());
  area.LayOutNow();
  area.KeepInsideParent();
}

void ShowNotEnoughResources(UiBase& view) { ShowTextMessage(view, NotEnoughResources); }

}  // namespace Zendra::Vantorra::Game
