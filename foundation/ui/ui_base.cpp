#include "foundation/ui/ui_base.h"

#include "foundation/core/service_locator.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/tasks/waits.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(UiBase);

void UiBase::Terminate() { Owner().Destroy(); }

void UiBase::Show(Transition transitionMode, Callback onDone) {
  if (onDone) _whenShown.push_back(std::move(onDone));
  Owner().SetActive(true);
  RunTransition(transitionMode.value_or(_state->InTransition), _showTimeline, [this] { FinishShow(); });
}

void UiBase::Hide(Transition transitionMode, Callback onDone) {
  _whenShown.clear();
  RunTransition(transitionMode.value_or(_state->OutTransition), _hideTimeline, [this, onDone = std::move(onDone)] {
    if (onDone) onDone();
    if (!IsDestroyed()) Owner().SetActive(false);
  });
}

Routine UiBase::PlayTimeline(std::shared_ptr<TimelineAsset> timeline, Callback onDone) {
  _transitionDirector->Play(std::move(timeline));
  co_await WaitSeconds(static_cast<float>(_transitionDirector->Duration()));
  if (onDone) onDone();
}

void UiBase::RegisterCloseButton(Ref<Button> closeButton) {
  _closeClick = closeButton->OnClick.Subscribe([this] { OnCloseButtonClicked(); });
}

void UiBase::RegisterHomeButton(Ref<Button> homeButton) {
  _homeClick = homeButton->OnClick.Subscribe([this] {
    _homeClick.Dispose();
    ServiceLocator<IUiService>::Service().CloseUntilRoot();
  });
}

void UiBase::OnCloseButtonClicked() {
  _closeClick.Dispose();
  ServiceLocator<IUiService>::Service().Close(this);
}

Task<> UiBase::Dismiss() {
  Guarded([&] { OnRemoved(); });
  // The second half of a double click must reach neither the view that is leaving nor the one below it.
  if (Owner().GetComponentInChildren<Button>()) {
    const auto shield = SceneObject::Create("ClickShield", &Owner());
    UiRect::Of(*shield).StretchToParent();
    shield->AddComponent<Image>()->SetSprite(nullptr);
  }

  Task<> hideEnded;
  Guarded([&] {
    // The source cancels its task when the completion is dropped, as it is by an interrupted hide.
    const CompletionSource<> source;
    hideEnded = source.GetTask();
    Hide({}, [this, source] { TerminateOnce(); });
  });
  co_await WhenAny({hideEnded});
  TerminateOnce();
}

void UiBase::DismissNow() {
  Guarded([&] { OnRemoved(); });
  TerminateOnce();
}

void UiBase::TerminateOnce() {
  if (IsDestroyed() || std::exchange(_isTerminated, true)) return;
  try {
    Terminate();
  } catch (...) {
    ReportUnhandled(std::current_exception());
    if (!IsDestroyed()) Owner().Destroy();
  }
}

void UiBase::RunTransition(UiTransitionMode mode, const std::shared_ptr<TimelineAsset>& timeline, Callback completion) {
  if (_transitionRoutine.IsRunning()) {
    std::exchange(_transitionRoutine, {}).Stop();
    if (_transitionDirector) _transitionDirector->Stop();
  }
  if (mode == UiTransitionMode::Skip || !_transitionDirector || !timeline || !Owner().IsActiveInHierarchy()) {
    return completion();
  }
  _isOutOfPose = true;
  _transitionRoutine = StartRoutine(PlayTimeline(timeline, std::move(completion)));
}

void UiBase::FinishShow() {
  const bool isPlayedOut = _transitionRoutine.IsRunning();
  if (std::exchange(_isOutOfPose, false) && !isPlayedOut && _showTimeline) {
    _transitionDirector->SkipToEnd(_showTimeline);
  }
  for (const auto& onDone : std::exchange(_whenShown, {})) onDone();
}

}  // namespace Zendra::Vantorra::Game
