/*
 * Fills a row with one panel for each available event, then scrolls to the panel whose identifier
 * matches the island id that the state factory took from the global state.
 */
#include "screens/events/event_island_select_view.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/register_type.h"
#include "services/islands/island_service.h"
#include "services/state/global_state_service.h"

namespace Zendra::Vantorra::Game::Screens {

REGISTER_TYPE(EventIslandSelectScreenStateFactory);
REGISTER_TYPE(EventCampaignSelectScreenStateFactory);
REGISTER_TYPE(EventIslandSelectView);

EventIslandSelectScreenState EventIslandSelectScreenStateFactory::CreateState() {
  EventIslandSelectScreenState state;
  state.IslandId = _globalStateService->CurrentIslandId;
  return state;
}

void EventIslandSelectView::InitializeInternal(EventIslandSelectScreenState& state) {
  RegisterCloseButton(_backButton);
  RegisterHomeButton(_homeButton);

  Ref<IslandPanelItemView> current;
  for (const auto& island : _islandService->GetAvailableEventsCampaign()) {
    const auto panel = Instantiate(_islandItemTemplate, _eventIslandItemParent);
    panel->Setup(*island, true);
    if (panel->Identifier() == state.IslandId) current = panel;
  }
  if (current) ScrollTo(current->GetUiRect());
}

void EventIslandSelectView::ScrollTo(const UiRect& panel) {
  // The panels have only just been created, so positions and widths are read after this layout.
  UiRect::Of(Owner()).LayOutNow();
  const float x = panel.Owner().LocalPosition().x;
  const float width = panel.Width();
  const float contentWidth = _scrollView->Content()->Width();
  if (contentWidth <= width) return _scrollView->SetNormalizedPosition(0);
  // The offset grows from minus half a panel at the row's start to plus half at its end. With
  // content 1000 and panel 200, x 400 gives offset 0 and position 0.4, and x 800 gives offset 100
  // and position 0.9.
  const float offset = std::lerp(-width / 2, width / 2, std::clamp(x / (contentWidth - width), 0.0f, 1.0f));
  _scrollView->SetNormalizedPosition((x + offset) / contentWidth);
}

}  // namespace Zendra::Vantorra::Game::Screens
