#pragma once

#include <string>
#include <vector>

#include "commons/date_time.h"
#include "commons/event.h"
#include "platform/input/pointer_target.h"
#include "screens/events/island_panel_item_view.h"

namespace Zendra::Vantorra::Game::Screens {

/// Hears drags and clicks. Positions are screen points, and deltas are in the units of its canvas.
class DragNDropInputPresenter : public Component, public IPointerTarget {
 public:
  static constexpr float InputDeltaMultiplier = 1;

 protected:
  virtual void OnBeginDrag(Vec2 /*position*/) {}
  virtual void OnDrag(Vec2 /*position*/, Vec2 /*delta*/) {}
  virtual void OnDrop(Vec2 /*position*/) {}
  virtual void OnPointerClick() {}

 private:
  bool OnBeginDrag(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnEndDrag(const PointerEvent& event) final { OnDrop(event.Position); }
  bool OnPointerClick(const PointerEvent& event) final;

  BOOST_DESCRIBE_CLASS(DragNDropInputPresenter, (Component), (), (), ())
};

/// The dot of one panel.
class CarouselIndicatorView final : public Component {
 public:
  static constexpr float AnimationTime = 0.25f;

  void ShowIndicator(bool show);
  void ShowGraphics(bool show);

 private:
  Ref<SceneObject> _indicator;
  Ref<SceneObject> _background;
  bool _isShowing = true;

  BOOST_DESCRIBE_CLASS(CarouselIndicatorView, (Component), (), (), (_indicator, _background))
};

/// An endless ring of panels, of which one is in view. A swipe slides the holder, which then snaps back around the
/// panel that came in.
class CarouselPanelView final : public DragNDropInputPresenter {
 public:
  static constexpr float CAROUSEL_ANIMATION_TIME = 0.25f;

  void CreateNewPanel(Ref<IslandPanelItemView> panelTemplate, const IslandModel& model);
  void RemovePanel(const std::string& identifier);
  void ForceGoToNextPanel();

  const std::vector<Ref<IslandPanelItemView>>& GetPanels() const { return _panels; }
  int CurrentCarouselIndex() const { return _carouselIndex; }
  DateTime LastInteractionDateTime() const { return _lastInteractionTimer; }

  /// With the identifier of the panel in view.
  Event<const std::string&> OnPanelClickEvent;
  /// A tap on the carousel while it has no panel.
  Event<> OnEmptyClickEvent;

 private:
  void OnBeginDrag(Vec2 position) override;
  void OnDrag(Vec2 position, Vec2 delta) override;
  void OnDrop(Vec2 position) override;
  void OnPointerClick() override;

  bool CanSlide() const { return _panels.size() > 1 && !_waitingForAnimation; }
  void OnPanelsChanged();
  void SetCurrentPanels(int index);
  void AnimatePanel(Vec2 target, int indexToGo);
  void CreateIndicator();
  void RemoveIndicator();
  void SetIndicator(int index);

  int GetNextIndex() const { return (_carouselIndex + 1) % std::ssize(_panels); }
  int GetPreviousIndex() const { return (_carouselIndex + std::ssize(_panels) - 1) % std::ssize(_panels); }
  /// Of two panels, both are the same one.
  UiRect& GetNextPanel() const { return _panels.at(GetNextIndex())->GetUiRect(); }
  UiRect& GetPreviousPanel() const { return _panels.at(GetPreviousIndex())->GetUiRect(); }
  Vec2 NextPanelPosition() const { return {GetNextPanel().Width(), 0}; }
  Vec2 PreviousPanelPosition() const { return {-GetPreviousPanel().Width(), 0}; }

  float _pixelAmountToConsiderSwipe = 80;
  Ref<UiRect> _panelsHolder;
  /// Inactive, among the dots.
  Ref<CarouselIndicatorView> _indexIndicatorTemplate;

  std::vector<Ref<IslandPanelItemView>> _panels;
  std::vector<Ref<CarouselIndicatorView>> _indicators;
  int _carouselIndex = 0;
  bool _waitingForAnimation = false;
  DateTime _lastInteractionTimer;

  BOOST_DESCRIBE_CLASS(CarouselPanelView, (DragNDropInputPresenter), (), (),
                       (_pixelAmountToConsiderSwipe, _panelsHolder, _indexIndicatorTemplate))
};

}  // namespace Zendra::Vantorra::Game::Screens
