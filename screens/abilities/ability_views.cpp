/*
 * Passes pointer events on from a view's button to whoever filled the view. Initialize links the
 * button to the view's own events for good, while Set links those events to the caller's delegates
 * until the view returns to its pool. A hover or click thus goes from button to view event to
 * delegate, with the ability state read at that moment.
 */
#include "screens/abilities/ability_views.h"

#include <fmt/format.h>

#include "commons/guards.h"
#include "foundation/ui/controls/hoverable_button.h"
#include "platform/assets/register_type.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(HeroScreenActiveAbilityView);
REGISTER_TYPE(HeroScreenPassiveAbilityView);
REGISTER_TYPE(HeroScreenLandingAbilityView);

void HeroScreenAbilityViewBase::Set(const Combat::AbilityState& abilityState, std::shared_ptr<Sprite> icon,
                                    const Delegates& delegates) {
  _abilityState = abilityState;
  SetIcon(std::move(icon));
  // Empty functions are left out, since calling an empty std::function throws. A second Set
  // without a return to the pool makes the handlers of both calls run.
  if (delegates.HoverStart) _delegates += _hoverStarted.Subscribe(delegates.HoverStart);
  if (delegates.HoverEnd) _delegates += _hoverEnded.Subscribe(delegates.HoverEnd);
  if (delegates.OnClick) _delegates += _clicked.Subscribe(delegates.OnClick);
}

void HeroScreenAbilityViewBase::SetIcon(std::shared_ptr<Sprite> icon) { _icon->SetSprite(std::move(icon)); }

// There is no state before the first Set, so a view must be filled before its button can report
// anything.
const Combat::AbilityState& HeroScreenAbilityViewBase::State() const { return Deref(_abilityState, "The ability"); }

void HeroScreenAbilityViewBase::ReportHovers(HoverableButton& button) {
  // State is read when the event fires, so a reused view reports the ability it shows now and not
  // the one it had when it was linked.
  _buttonEvents += button.HoverStarted.Subscribe([this] { _hoverStarted(*this, State()); });
  _buttonEvents += button.HoverEnded.Subscribe([this] { _hoverEnded(); });
}

void HeroScreenAbilityViewBase::ReportClicks(HoverableButton& button) {
  _buttonEvents += button.OnClick.Subscribe([this] { _clicked(*this, State()); });
}

void LevelledAbilityView::Initialize() {
  ReportHovers(*_button);
  ReportClicks(*_button);
}

void HeroScreenActiveAbilityView::OnReturnedToPool() {
  LevelledAbilityView::OnReturnedToPool();
  // The next user would otherwise get a view with its lock shown and its button off.
  SetLocked(false);
}

void HeroScreenActiveAbilityView::SetLocked(bool isLocked, int tierRequired) {
  _button->SetInteractable(!isLocked);
  _lock->SetActive(isLocked);
  // Tier 3 reads "TIER 3". The default 0 leaves the text from an earlier call.
  if (tierRequired > 0) _lockText->SetText(fmt::format("TIER {}", tierRequired));
}

// Clicks are not linked, so an OnClick delegate given to this view is not called.
void HeroScreenPassiveAbilityView::Initialize() { ReportHovers(*_button); }

void HeroScreenLandingAbilityView::Set(const Combat::AbilityState& abilityState, std::shared_ptr<Sprite> icon,
                                       const Delegates& delegates) {
  // Moving the icon leaves abilityState intact for the two lines below.
  HeroScreenAbilityViewBase::Set(abilityState, std::move(icon), delegates);
  SetTitle(abilityState.Ability().Name);
  SetDescription(abilityState.Ability().Description);
}

void HeroScreenLandingAbilityView::SetTitle(std::string title) { _titleText->SetText(std::move(title)); }

void HeroScreenLandingAbilityView::SetDescription(std::string description) {
  _descriptionText->SetText(std::move(description));
}

}  // namespace Zendra::Vantorra::Game::Screens
