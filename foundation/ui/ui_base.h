#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "commons/errors.h"
#include "commons/event.h"
#include "foundation/ui/ui_state.h"
#include "platform/scene/scene_object.h"
#include "platform/timeline/timeline_asset.h"
#include "platform/timeline/timeline_director.h"

namespace Zendra::Vantorra::Platform {
class Button;
}

namespace Zendra::Vantorra::Game {

/// The base of every screen, dialog and overlay; see docs/screens.md.
class UiBase : public Component {
 public:
  using Callback = std::function<void()>;
  using Transition = std::optional<UiTransitionMode>;

  virtual void Initialize(std::shared_ptr<UiState> state) { _state = std::move(state); }
  /// Destroys the view. The screen service calls it, once; overrides unhook what they hold and then call this one.
  virtual void Terminate();

  /// Without a mode, that of the state is used. A new transition cancels the running one and its `onDone`, except
  /// that a show takes over the `onDone` of a show.
  virtual void Show(Transition transitionMode = {}, Callback onDone = {});
  virtual void Hide(Transition transitionMode = {}, Callback onDone = {});

  /// The view has left the stack. It may still be playing its hide timeline.
  Event<> OnRemoved;

 protected:
  /// Plays it on the view's own director.
  virtual Routine PlayTimeline(std::shared_ptr<TimelineAsset> timeline, Callback onDone = {});
  virtual void RegisterCloseButton(Ref<Button> closeButton);
  /// Its click returns the stack to the root view.
  virtual void RegisterHomeButton(Ref<Button> homeButton);
  virtual void OnCloseButtonClicked();

  Ref<TimelineDirector> _transitionDirector;
  std::shared_ptr<TimelineAsset> _showTimeline;
  std::shared_ptr<TimelineAsset> _hideTimeline;

 private:
  friend class UiStack;

  /// Hides the view and terminates it, however that hide ends.
  Task<> Dismiss();
  void DismissNow();
  void TerminateOnce();
  /// Calls back at once when there is nothing to play.
  void RunTransition(UiTransitionMode mode, const std::shared_ptr<TimelineAsset>& timeline, Callback completion);
  void FinishShow();

  std::shared_ptr<UiState> _state = std::make_shared<UiState>();
  Subscription _closeClick;
  Subscription _homeClick;
  RunningRoutine _transitionRoutine;
  std::vector<Callback> _whenShown;
  /// A transition has left the view in another pose than that at the end of its show timeline.
  bool _isOutOfPose = false;
  bool _isTerminated = false;

  BOOST_DESCRIBE_CLASS(UiBase, (Component), (), (_transitionDirector, _showTimeline, _hideTimeline), ())
};

/// A view that sets itself up from a state of its own type.
template <std::derived_from<UiState> TState = UiState>
class UiBaseOf : public UiBase {
 public:
  void Initialize(std::shared_ptr<UiState> state) override {
    _typedState = std::dynamic_pointer_cast<TState>(state);
    if (!_typedState) throw InvalidCastException("The view " + Owner().Name() + " needs a state of another type.");
    InitializeInternal(*_typedState);
    UiBase::Initialize(std::move(state));
  }

  TState& State() const {
    if (!_typedState) throw NullReferenceException("The view has not been initialised.");
    return *_typedState;
  }

 protected:
  /// Once, before the view is stacked and shown.
  virtual void InitializeInternal(TState& /*state*/) {}

 private:
  std::shared_ptr<TState> _typedState;

  BOOST_DESCRIBE_CLASS(UiBaseOf, (UiBase), (), (), ())
};

}  // namespace Zendra::Vantorra::Game
