/*
 * Shows one status effect and reports hovers and clicks on it to whoever holds the row.
 * SetStatusEffect keeps the effect, and Report later builds the tooltip's data from it.
 */
#include "combat_screen/details/status_effect_detail.h"

#include <utility>

#include "foundation/presentation/scene_extensions.h"
#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(StatusEffectDetail);

void StatusEffectDetail::OnWake() {
  // The lambdas read the callback members when the event fires, so handlers assigned after waking,
  // or replaced by the next holder, are the ones called.
  _buttonEvents += _button->OnClick.Subscribe([this] { Report(OnClickCallback); });
  _buttonEvents += _button->HoverStarted.Subscribe([this] { Report(HoverStarted); });
  _buttonEvents += _button->HoverEnded.Subscribe([this] {
    if (HoverEnded) HoverEnded();
  });
}

void StatusEffectDetail::SetStatusEffect(const StatusEffectInfo& statusEffectInfo, int duration) {
  SetName(statusEffectInfo.Name);
  SetStatusEffectType(statusEffectInfo.IsBuff);
  _statusEffectDuration->SetText(std::to_string(duration));
  _icon->SetSprite(statusEffectInfo.Icon);
  // Kept because a hover or click comes later and needs the name, description and kind.
  _statusEffectInfo = statusEffectInfo;
}

void StatusEffectDetail::SetName(std::string name) { _statusEffectName->SetText(std::move(name)); }

void StatusEffectDetail::SetStatusEffectType(bool isBuff) {
  _statusEffectName->SetColor(ColorOf(isBuff));
  _background->SetSprite(isBuff ? _buffBackground : _debuffBackground);
  _buffArrow->SetActive(isBuff);
  _debuffArrow->SetActive(!isBuff);
}

// Without this a pooled row could still call into the dialog that held it before. OnClickCallback
// is not touched.
void StatusEffectDetail::Terminate() {
  HoverStarted = nullptr;
  HoverEnded = nullptr;
}

void StatusEffectDetail::Report(const HoverStartDelegate& handler) const {
  if (!handler) return;
  // The point is the middle of the row's top edge, where the tooltip's arrow is to point.
  handler(UiRect::Of(Owner()).WorldPoint({0.5f, 1}), _statusEffectInfo.Name, _statusEffectInfo.Description,
          ColorOf(_statusEffectInfo.IsBuff));
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
