#pragma once

#include <string>
#include <vector>

#include "foundation/ui/ui_base.h"
#include "foundation/ui/ui_state.h"
#include "platform/ui/widgets/scroll_view.h"
#include "screens/events/island_panel_item_view.h"

namespace Zendra::Vantorra::Game::Screens {

struct EventIslandSelectScreenState : UiState {
  std::string IslandId;
};

class EventIslandSelectScreenStateFactory : public UiStateFactoryOf<EventIslandSelectScreenState> {
  EventIslandSelectScreenState CreateState() override;

  Injected<GlobalStateService> _globalStateService;

  BOOST_DESCRIBE_CLASS(EventIslandSelectScreenStateFactory, (UiStateFactory), (), (), ())
};

/// The same state, for a blueprint that lists event campaigns.
class EventCampaignSelectScreenStateFactory final : public EventIslandSelectScreenStateFactory {
  BOOST_DESCRIBE_CLASS(EventCampaignSelectScreenStateFactory, (EventIslandSelectScreenStateFactory), (), (), ())
};

/// The open events and the next one to start, in a row that opens on the current island.
class EventIslandSelectView final : public UiBaseOf<EventIslandSelectScreenState> {
  void InitializeInternal(EventIslandSelectScreenState& state) override;
  void ScrollTo(const UiRect& panel);

  Ref<Button> _backButton;
  Ref<Button> _homeButton;
  Ref<IslandPanelItemView> _islandItemTemplate;
  Ref<SceneObject> _eventIslandItemParent;
  Ref<ScrollView> _scrollView;

  Injected<IIslandService> _islandService;

  BOOST_DESCRIBE_CLASS(EventIslandSelectView, (UiBase), (), (),
                       (_backButton, _homeButton, _islandItemTemplate, _eventIslandItemParent, _scrollView))
};

}  // namespace Zendra::Vantorra::Game::Screens
