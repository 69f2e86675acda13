/*
 * Fills a panel with text and opens or closes it by scaling its container vertically. Show and
 * Hide both finish the running tween first, so one fold doesn't overlap another.
 */
#include "combat_screen/deck/card_info_view.h"

#include "platform/assets/register_type.h"
#include "platform/tween/pose_tweens.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Core::Combats {

namespace {

constexpr float ScaleSeconds = 0.15f;

}  // namespace

REGISTER_TYPE(CardInfoView);

void CardInfoView::Set(const std::string& title, const std::string& description) {
  _title->SetText(title);
  _description->SetText(description);
}

void CardInfoView::Show(Vec2 position) {
  // A hide that is cut short still deactivates the panel, so it has to end first.
  _tween.Complete();
  Owner().SetActive(true);
  UiRect& rect = UiRect::Of(Owner());
  rect.SetAnchoredPosition(position);
  // Needs the new position to be set already, since it corrects that.
  rect.KeepInsideParent();
  _tween = Unfold(0, 1);
}

void CardInfoView::Hide() {
  _tween.Complete();
  // When a second Hide cuts the first one short, the panel is already inactive here and no new
  // fold starts.
  if (Owner().IsActiveSelf()) _tween = Unfold(1, 0).Then([this] { Owner().SetActive(false); });
}

Tween CardInfoView::Unfold(float from, float to) {
  const Vec3 scale = _container->LocalScale();
  _container->SetLocalScale({scale.x, from, scale.z});
  return TweenScale(_container, Axis::Y, to, ScaleSeconds);
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
