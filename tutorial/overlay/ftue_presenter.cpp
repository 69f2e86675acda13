/*
 * Receives the tutorial's announced behaviours and hands each to a view on the overlay, to a short
 * wait or to a behaviour object made on the spot. ExecuteNewBehaviour logs and guards the call,
 * and Dispatch chooses by type. The slots remember the current dialog, highlight, arrow and
 * blocker, so that a later behaviour reaches the same view, and a view that closes empties its
 * slot. The views advance the service themselves, while plain waits do so through WaitAndAdvance.
 */
#include "tutorial/overlay/ftue_presenter.h"

#include "commons/enums.h"
#include "foundation/core/log.h"
#include "foundation/scenes/scene_names.h"
#include "platform/assets/register_type.h"
#include "platform/scene/world.h"
#include "platform/tasks/waits.h"
#include "tutorial/overlay/awaited_actions.h"

namespace Zendra::Vantorra::Game::Tutorial {
namespace {

using enum FtueStepBehaviourType;

// Turns a hide or close that has no view into an exception with a readable message, instead of
// following an empty reference. ExecuteNewBehaviour then clears the overlay.
template <class TView>
TView& Live(const Ref<TView>& view, const char* problem) {
  if (!view) throw Exception(problem);
  return *view;
}

// It is enough that one of the four combat scenes is found in the world, whichever other scenes
// are there.
bool IsInBattle() {
  const auto& world = SystemOf<World>();
  return std::ranges::any_of(std::array{SceneNames::CombatHybrid, SceneNames::CombatClassic,
                                        SceneNames::FtueHybridCombat, SceneNames::FtueClassicCombat},
                             [&](const char* name) { return world.FindScene(name) != nullptr; });
}

}  // namespace

REGISTER_TYPE(FtuePresenter);

void FtuePresenter::OnStart() {
  // This comes before the current behaviour is run below, because running it can advance the
  // tutorial, and the next announcement must find a listener.
  _announcements = _service->OnExecuteStepBehaviour.Subscribe(
      [this](const auto& behaviour, const auto& parameter) { ExecuteNewBehaviour(behaviour, parameter); });
  // It was announced before this scene was there.
  if (const auto* behaviour = _service->GetCurrentStepBehaviour()) ExecuteNewBehaviour(*behaviour, {});
}

void FtuePresenter::OnDestroy() {
  // The handler holds a bare pointer to this object, so it must not be called any more.
  _announcements.Dispose();
  // It may have moved under a canvas that outlives this scene.
  if (_currentHighlight.View) _currentHighlight.View->Owner().Destroy();
}

void FtuePresenter::ExecuteNewBehaviour(const FtueStepBehaviour& behaviour, const FtueParameter& parameter) {
  // Only this type has its blueprint read, and just for the log. Other types, or a null blueprint,
  // log an empty name.
  const auto blueprint = behaviour.Type == AddCombatDirector ? behaviour.CombatDirectorBlueprint : nullptr;
  Log::Instance().Info(fmt::format("Trying to execute Ftue Behaviour - Type: {} {}", EnumName(behaviour.Type),
                                   blueprint ? blueprint->AssetName() : ""));
  try {
    Dispatch(behaviour, parameter);
  } catch (...) {
    // The views go before the error is passed on, or a blocker or highlight from the failed step
    // would stay over the screen with nothing to remove it.
    DestroyViews();
    throw;
  }
}

void FtuePresenter::Dispatch(const FtueStepBehaviour& behaviour, const FtueParameter& parameter) {
  switch (behaviour.Type) {
    // A dialog gets a new view each time, while the highlight, the arrow and the blocker are
    // reused as long as their slot is filled.
    case TextDialog: return CreateComponentView(_textDialogTemplate, _currentTextDialog).Execute(behaviour);
    case ForceCloseTextDialog:
      return Live(_currentTextDialog.View, "Trying to close an text dialog without having created one.")
          .ForceCloseDialog();
    case ShowHighlight: {
      auto& highlight = ReuseOrCreate(_highlightTemplate, _currentHighlight);
      // A highlight that has moved under its target's canvas has other siblings there, and their
      // order is left alone.
      if (highlight.Owner().IsWithin(Owner())) highlight.Owner().SetAsFirstSibling();
      return highlight.Execute(behaviour);
    }
    case HideHighlight:
      return Live(_currentHighlight.View, "Trying to hide highlight without having created one.").Execute(behaviour);
    case ShowPointingIndication: {
      auto& arrow = ReuseOrCreate(_pointingIndicationTemplate, _currentPointingIndication);
      arrow.Owner().SetAsLastSibling();
      return arrow.Execute(behaviour);
    }
    case HidePointingIndication:
      return Live(_currentPointingIndication.View, "Trying to hide pointing arrow without having created one.")
          .Execute(behaviour);
    case BlockUserInteraction:
    case BlockUserInteractionOnRect:
      // A blocker that is already up takes the new behaviour, so a full block can turn into one
      // with an opening and back.
      return ReuseOrCreate(_interactionBlockerTemplate, _currentInteractionBlocker).Execute(behaviour);
    case AllowUserInteraction:
      return Live(_currentInteractionBlocker.View, "Trying to allow user interaction without blocking it.")
          .Execute(behaviour);
    case Wait: StartRoutine(WaitAndAdvance(behaviour.WaitAmount)); return;

    case ForceGoToCombat:
      return FtueForceGoToCombatBehaviour(SceneNames::GetCorrectCombatScene(), false).Execute(behaviour);
    case ForceGoToFtueCombat:
      return FtueForceGoToCombatBehaviour(SceneNames::FtueClassicCombat, false).Execute(behaviour);
    case ForceGoToMain: return FtueForceGoToMainBehaviour().Execute(behaviour);
    case HideAbilityButton:
    case ShowAbilityButton: return FtueShowHideAbilityBehaviour().Execute(behaviour);
    case AbilityButtonInteractable:
    case AbilityButtonNotInteractable: return FtueInteractabilityAbilityBehaviour().Execute(behaviour);
    case ShowAbilityButtonCooldown: return FtueShowAbilityButtonCooldownBehaviour().Execute(behaviour);
    case WaitForAbilityButtonPress: return FtueWaitForAbilityButtonPressBehaviour().Execute(behaviour);
    case ShowUiScreen: return FtueShowUiScreenBehaviour().Execute(behaviour);
    case CloseUiScreen: return FtueCloseUiScreenBehaviour().Execute(behaviour);
    case PlayerStartDungeon: return PlayerStartDungeonBehaviour(behaviour.DungeonId).Execute(behaviour);
    case PlayerFinishDungeon: return PlayerFinishDungeonBehaviour(behaviour.DungeonId).Execute(behaviour);
    case PlayerLevelUp: return PlayerLevelUpBehaviour(behaviour.LevelReached).Execute(behaviour);

    case WaitForSelectAbility:
    case WaitForSelectAnyAbility:
      // Without a matching parameter nothing is run, and the tutorial stays at this behaviour.
      if (IsAwaitedBy(behaviour, parameter)) FtueWaitForSelectAbilityBehaviour().Execute(behaviour);
      return;
    case WaitForCardUse:
    case WaitForAnyCardUse:
    case WaitForSkipMovement:
    case WaitForCardMove:
    // Only the card waits leave the switch, for the code they share below. Every other case
    // returns.
    case WaitForAnyCardMove: break;
    // Types not listed, such as AddCard and AddCombatDirector, are neither performed nor advanced
    // here.
    default: return;
  }
  // A player who leaves a battle before the awaited card comes home to it: there is no card left to wait for.
  if (!IsInBattle()) {
    // Zero seconds still means a later frame, so the service is not advanced from within its own
    // announcement.
    StartRoutine(WaitAndAdvance(0));
    return;
  }
  // Moves need dragging. The other card waits, WaitForSkipMovement among them, are answered by a
  // tap.
  const bool isTap = behaviour.Type != WaitForCardMove && behaviour.Type != WaitForAnyCardMove;
  isTap ? _tapHandler->EnableInput() : _dragHandler->EnableInput();
  if (IsAwaitedBy(behaviour, parameter)) FtueWaitForCardActionBehaviour().Execute(behaviour);
}

// A wait of 1.5 lasts 1.5 seconds, while zero or less lasts until the next frame. Both then run on
// to the end of that frame before advancing.
Routine FtuePresenter::WaitAndAdvance(float seconds) {
  co_await (seconds > 0 ? WaitSeconds(seconds) : NextFrame());
  co_await EndOfFrame();
  _service->Advance();
}

void FtuePresenter::DestroyViews() {
  for (const auto& view : Owner().GetComponentsInChildren<FtueView>()) view->Owner().Destroy();
  // The search through the children misses a highlight that now lies under another canvas.
  if (_currentHighlight.View) _currentHighlight.View->Owner().Destroy();
}

template <class TView>
TView& FtuePresenter::CreateComponentView(const Ref<TView>& viewTemplate, Slot<TView>& slot) {
  slot.View = Instantiate(viewTemplate, &Owner());
  slot.View->Owner().SetActive(true);
  UiRect::Of(slot.View->Owner()).StretchToParent();
  // The handler refers to the slot by address, which works because the slots are members of this
  // presenter. Once it has run, ReuseOrCreate makes a new view.
  slot.Closing = slot.View->OnClosed.Subscribe([&slot] { slot.View = nullptr; });
  return *slot.View;
}

// A filled slot means that the view still takes behaviours. That lets a second ShowHighlight glide
// on from the first one's place.
template <class TView>
TView& FtuePresenter::ReuseOrCreate(const Ref<TView>& viewTemplate, Slot<TView>& slot) {
  return slot.View ? *slot.View : CreateComponentView(viewTemplate, slot);
}

}  // namespace Zendra::Vantorra::Game::Tutorial
