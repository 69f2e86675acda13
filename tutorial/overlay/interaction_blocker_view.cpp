/*
 * Places the opening in a blocking cover, keeps it on its target each frame, and advances the
 * tutorial at once.
 */
#include "tutorial/overlay/interaction_blocker_view.h"

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game::Tutorial {

REGISTER_TYPE(FtueInteractionBlockerView);

void FtueInteractionBlockerView::Execute(const FtueStepBehaviour& behaviour) {
  using enum FtueStepBehaviourType;
  Accept(behaviour, {BlockUserInteraction, BlockUserInteractionOnRect, AllowUserInteraction});
  const bool hasOpening = behaviour.Type == BlockUserInteractionOnRect;
  _target = hasOpening ? FindTarget(behaviour.ObjectTag, "block user interaction") : nullptr;
  // Placed now, so that the old opening does not last until the next late update.
  Follow();
  // Closing comes before advancing, so a following block gets a new view.
  if (behaviour.Type == AllowUserInteraction) Close();
  _ftueService->Advance();
}

void FtueInteractionBlockerView::Follow() { _blockUiRect->SetRectInParent(_target ? AreaOf(*_target) : Rect()); }

}  // namespace Zendra::Vantorra::Game::Tutorial
