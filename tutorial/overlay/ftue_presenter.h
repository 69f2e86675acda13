#pragma once

#include "combat_screen/cards/card_gestures.h"
#include "tutorial/overlay/highlight_view.h"
#include "tutorial/overlay/interaction_blocker_view.h"
#include "tutorial/overlay/pointing_indication_view.h"
#include "tutorial/overlay/text_dialog_view.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// The root of the scene "Ftue", which lies over any other. It performs all behaviours but those of a scripted battle.
class FtuePresenter final : public Component {
 private:
  /// Holds a view for as long as it takes behaviours.
  template <class TView>
  struct Slot {
    Ref<TView> View;
    Subscription Closing;
  };

  void OnStart() override;
  void OnDestroy() override;

  /// An error stops the tutorial, and gives the screen back to the player.
  void ExecuteNewBehaviour(const FtueStepBehaviour& behaviour, const FtueParameter& parameter);
  void Dispatch(const FtueStepBehaviour& behaviour, const FtueParameter& parameter);
  Routine WaitAndAdvance(float seconds);
  void DestroyViews();

  template <class TView>
  TView& CreateComponentView(const Ref<TView>& viewTemplate, Slot<TView>& slot);
  template <class TView>
  TView& ReuseOrCreate(const Ref<TView>& viewTemplate, Slot<TView>& slot);

  Ref<FtueTextDialogView> _textDialogTemplate;
  Ref<FtueHighlightView> _highlightTemplate;
  Ref<FtuePointingIndicationView> _pointingIndicationTemplate;
  Ref<FtueInteractionBlockerView> _interactionBlockerTemplate;

  Slot<FtueTextDialogView> _currentTextDialog;
  Slot<FtueHighlightView> _currentHighlight;
  Slot<FtuePointingIndicationView> _currentPointingIndication;
  Slot<FtueInteractionBlockerView> _currentInteractionBlocker;
  Injected<FtueService> _service;
  Injected<Core::Combats::TapHandler> _tapHandler;
  Injected<Core::Combats::DragHandler> _dragHandler;
  Subscription _announcements;

  BOOST_DESCRIBE_CLASS(FtuePresenter, (Component), (), (),
                       (_textDialogTemplate, _highlightTemplate, _pointingIndicationTemplate,
                        _interactionBlockerTemplate))
};

}  // namespace Zendra::Vantorra::Game::Tutorial
