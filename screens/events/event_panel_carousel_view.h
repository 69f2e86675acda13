#pragma once

#include <string>

#include "screens/events/carousel_panel_view.h"

namespace Zendra::Vantorra::Game::Screens {

/// Fills the main screen's carousel with the events that are open or next to start, and turns it while it is left
/// alone.
class EventPanelCarouselView final : public Component {
 public:
  static constexpr float AutomaticGoToNextPanelTimer = 5;

 private:
  void OnEnable() override;
  void OnDisable() override { _subscriptions.Clear(); }

  void UpdatePanels();
  void HideFallbackImages();
  void ShowFallbackImage();
  Routine CheckMovingPanelAutomatically();
  Routine OnIslandAvailabilityChange();
  void OnPanelClick(const std::string& identifier);
  void OnEmptyClick();

  Ref<IslandPanelItemView> _carouselItemTemplate;
  Ref<CarouselPanelView> _carousel;
  Ref<SceneObject> _noPanelImage;
  Ref<SceneObject> _vantorraNoPanelImage;

  Injected<IIslandService> _islandService;
  Injected<GlobalStateService> _globalStateService;
  Injected<IUiService> _uiService;
  Subscriptions _subscriptions;

  BOOST_DESCRIBE_CLASS(EventPanelCarouselView, (Component), (), (),
                       (_carouselItemTemplate, _carousel, _noPanelImage, _vantorraNoPanelImage))
};

}  // namespace Zendra::Vantorra::Game::Screens
