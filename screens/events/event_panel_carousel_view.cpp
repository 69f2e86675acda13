/*
 * Keeps the carousel's panels in step with the events that the island service offers, and decides
 * what a tap on it opens. Enabling fills the carousel at once, starts the routine that turns it,
 * and then subscribes to taps and to the islands' availability changes; such a change leads back
 * to the same update after the end of the frame. The carousel itself is asked which panels it
 * shows, so no second list has to be kept in step here. The subscriptions last until the component
 * is disabled and are made anew when it is enabled again.
 */
#include "screens/events/event_panel_carousel_view.h"

#include "commons/collections/lists.h"
#include "foundation/core/application.h"
#include "foundation/ui/controls/text_message.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/tasks/waits.h"
#include "platform/ui/label.h"
#include "services/islands/island_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(EventPanelCarouselView);

void EventPanelCarouselView::OnEnable() {
  UpdatePanels();
  // Must come before the start below, which it would otherwise end as well. Without it, a routine
  // left from an earlier enabling could turn the carousel alongside the new one.
  StopAllRoutines();
  StartRoutine(CheckMovingPanelAutomatically());
  _subscriptions += _carousel->OnPanelClickEvent.Subscribe([this](const std::string& id) { OnPanelClick(id); });
  _subscriptions += _carousel->OnEmptyClickEvent.Subscribe([this] { OnEmptyClick(); });
  for (const auto& island : _islandService->GetAll()) {
    _subscriptions += island->OnEventIslandAvailabilityChange.Subscribe(
        [this](bool, bool) { StartRoutine(OnIslandAvailabilityChange()); });
  }
}

void EventPanelCarouselView::UpdatePanels() {
  const auto events = _islandService->GetAvailableEventsCampaign();
  const auto shownIds = Select(_carousel->GetPanels(), [](const auto& panel) { return panel->Identifier(); });
  // With A and B shown and B and C available, this loop adds C, the next one removes A, and B
  // keeps its panel.
  for (const auto& event : events) {
    if (!Contains(shownIds, event->Id())) _carousel->CreateNewPanel(_carouselItemTemplate, *event);
  }
  for (const std::string& id : shownIds) {
    if (!Contains(events, _islandService->Get(id))) _carousel->RemovePanel(id);
  }

  // Both pictures are hidden first, so at most one of them is visible afterwards.
  HideFallbackImages();
  if (events.empty()) ShowFallbackImage();
}

void EventPanelCarouselView::HideFallbackImages() {
  _noPanelImage->SetActive(false);
  _vantorraNoPanelImage->SetActive(false);
}

void EventPanelCarouselView::ShowFallbackImage() {
  (ApplicationSettings::Current().IsVantorraEdition() ? _vantorraNoPanelImage : _noPanelImage)->SetActive(true);
}

Routine EventPanelCarouselView::CheckMovingPanelAutomatically() {
  while (true) {
    co_await WaitSeconds(AutomaticGoToNextPanelTimer);
    const TimeSpan idle = SystemClock::UtcNow() - _carousel->LastInteractionDateTime();
    // The check runs once per interval, so the turn can come later than five seconds after a
    // touch. A touch two seconds after one check gives three idle seconds at the next, which
    // skips, and eight at the one after, which turns.
    if (idle.TotalSeconds() >= AutomaticGoToNextPanelTimer) _carousel->ForceGoToNextPanel();
  }
}

// An island tells of the change before it stores it. Asking for the events at once would make it tell again, for ever.
Routine EventPanelCarouselView::OnIslandAvailabilityChange() {
  co_await EndOfFrame();
  UpdatePanels();
}

void EventPanelCarouselView::OnPanelClick(const std::string& identifier) {
  // Stored before the screen is created, so that the choice is already there when the screen reads
  // it.
  _globalStateService->CurrentIslandId = identifier;
  _uiService->CreateAndShow(_carousel->GetPanels().size() < 2 ? UiId::EventLevelSelectionScreen
                                                              : UiId::EventIslandSelectScreen);
}

// Like a locked button of the main screen, the carousel without events tells what opens them: the hint of its picture.
void EventPanelCarouselView::OnEmptyClick() {
  const auto view = Owner().GetComponentInParents<UiBase>();
  const Ref<SceneObject> picture = _noPanelImage->IsActiveSelf() ? _noPanelImage : _vantorraNoPanelImage;
  const auto hint = picture->Find("Hint");
  const auto text = hint ? hint->GetComponent<Label>() : nullptr;
  // Without a parent screen, a hint or a label on it, the tap does nothing.
  if (view && text) ShowTextMessage(*view, text->Text(), Owner().Position());
}

}  // namespace Zendra::Vantorra::Game::Screens
