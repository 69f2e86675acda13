#include "foundation/ui/ui_base.h"

#include "foundation/core/service_locator.h"
#include "foundation/ui/ui_service.h"
#include "platform/assets/register_type.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/tasks/waits.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

namespace Zendra::Vantorra::Game {

namespace {

/// Takes the taps that come in while a view leaves, and goes once the view has gone and no more taps are waiting. A
/// long frame, as a blocking call makes, leaves the taps made meanwhile to be read after it, one a frame, when the view
/// may have gone already.
class ClickShield final : public Component {
 public:
  void Guard(Ref<SceneObject> view) { _view = std::move(view); }

 private:
  void OnUpdate() override {
    const Input& input = SystemOf<Input>();
    if (!_view && !input.WasPointerPressed() && !input.WasPointerReleased()) Owner().Destroy();
  }

  Ref<SceneObject> _view;
};

}  // namespace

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
  // The second half of a double click must reach neither the view that is leaving nor the one below it. The shield
  // lies just above the view rather than in it, since it may have to outlive the view.
  if (Owner().GetComponentInChildren<Button>()) {
    const auto object = SceneObject::Create("ClickShield", Owner().Parent() ? Owner().Parent() : &Owner());
    if (object->Parent() != &Owner()) object->SetSiblingIndex(Owner().SiblingIndex() + 1);
    UiRect::Of(*object).StretchToParent();
    object->AddComponent<Image>()->SetSprite(nullptr);
    object->AddComponent<ClickShield>()->Guard(&Owner());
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
