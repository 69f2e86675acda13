/*
 * Keeps the open views in order and brings the scene in line after a change. Add, Remove and Cut
 * alter `_stack` and then call UpdateStack, which orders the objects, shows the top view again
 * after a removal and hides views covered by the one directly above. Showing, hiding or dismissing
 * a view runs its own code, which may come back into the stack.
 */
#include "foundation/ui/ui_stack.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <utility>

#include "commons/collections/lists.h"
#include "foundation/utilities/sequence_extensions.h"

namespace Zendra::Vantorra::Game {

void UiStack::Add(Ref<UiBase> view, std::shared_ptr<const UiBlueprint> blueprint, Ref<UiBase> parent) {
  DropDestroyed();
  int index = Count();
  if (!_stack.empty() && _stack.back().Blueprint->Kind == UiType::Overlay) {
    // With [main, dialog, overlay] the count is 3, so the screen goes in at 1, just above main.
    if (blueprint->Kind == UiType::Screen) index = std::max(Count() - 2, 0);
    if (blueprint->Kind == UiType::Dialog && parent) index = IndexAfter(parent);
  }
  _stack.insert(_stack.begin() + index, {std::move(view), std::move(blueprint)});
  UpdateStack(false, true);
}

bool UiStack::Close(Ref<UiBase> view) {
  DropDestroyed();
  if (!view || Count() < 2) return false;
  const int index = IndexOf(view);
  if (index < 0) {
    UpdateStack(true, false);
    return false;
  }
  // The call recurses upwards, so the topmost of the dialogs goes first: [A, D1, D2] loses D2,
  // then D1, then A.
  if (IsDialogAt(index + 1)) Close(_stack[index + 1].View);
  Remove(view);
  return true;
}

bool UiStack::Remove(Ref<UiBase> view) {
  const int index = view ? IndexOf(view) : -1;
  if (index < 0) return false;
  const bool isDialog = IsDialogAt(index);
  _stack.erase(_stack.begin() + index);
  // The view is already off the stack, so handlers of OnRemoved do not find it there.
  view->Dismiss();
  UpdateStack(true, isDialog);
  return true;
}

bool UiStack::Pop() {
  DropDestroyed();
  return !_stack.empty() && !_stack.back().Blueprint->IsRoot && Remove(_stack.back().View);
}

void UiStack::CloseUntilRoot() {
  DropDestroyed();
  // [root, level, dialog] ends with 1 kept; without a root nothing is kept.
  int kept = Count();
  while (kept > 0 && !_stack[kept - 1].Blueprint->IsRoot) --kept;
  Cut(kept, Count());
}

void UiStack::CloseAllExceptCurrent() {
  DropDestroyed();
  Cut(0, std::max(Count() - 1, 0));
}

Ref<UiBase> UiStack::GetById(std::string_view text) const {
  for (const auto& view : Views()) {
    if (view->Owner().Name().find(text) != std::string::npos) return view;
  }
  return nullptr;
}

std::vector<Ref<UiBase>> UiStack::Views() const {
  auto views = Select(_stack, &UiStackItem::View);
  std::erase(views, nullptr);
  return views;
}

int UiStack::IndexOf(const Ref<UiBase>& view) const {
  return FindIndex(_stack, [&](const auto& item) { return item.View == view; });
}

// Past the end there is no dialog, so callers may ask about index + 1; the index must not be
// negative.
bool UiStack::IsDialogAt(int index) const { return index < Count() && _stack[index].Blueprint->Kind == UiType::Dialog; }

// Below the last of the dialogs that already follow the parent.
int UiStack::IndexAfter(const Ref<UiBase>& parent) const {
  // For [parent, D1, D2, overlay] this starts at 1 and stops at 2, so the new dialog lands between
  // D1 and D2.
  int index = IndexOf(parent) + 1;
  while (IsDialogAt(index) && IsDialogAt(index + 1)) ++index;
  return index;
}

void UiStack::DropDestroyed() {
  std::erase_if(_stack, [](const auto& item) { return !item.View; });
}

void UiStack::Cut(int first, int last) {
  // A copy, since dismissing runs handlers that may change `_stack`.
  const std::vector removed(_stack.begin() + first, _stack.begin() + last);
  _stack.erase(_stack.begin() + first, _stack.begin() + last);
  for (auto item = removed.rbegin(); item != removed.rend(); ++item) {
    if (item->View) item->View->DismissNow();
  }
  UpdateStack(true, true);
}

void UiStack::UpdateStack(bool isRemoval, bool isDialog) {
  using enum UiTransitionMode;
  DropDestroyed();
  UpdateDrawingOrder();
  if (isRemoval && !_stack.empty()) {
    const auto current = _stack.back();
    current.View->Show(isDialog || current.Blueprint->ShouldSkipShowAnimation ? Skip : Animate);
  }
  // Showing or hiding a view may change the stack, so nothing of it is held across those calls.
  for (int i = Count() - 2; i >= 0; i = std::min(i - 1, Count() - 2)) {
    // The loop's cap keeps i + 1 valid: if the stack shrinks from 5 views to 2 while i is 3, the
    // next i is min(2, 0) = 0.
    const auto view = _stack[i].View;
    if (!view || !_stack[i + 1].Blueprint->ShouldHidePreviousSiblings) continue;
    const bool animates = !_stack.back().Blueprint->ShouldSkipHideAnimation && view->Owner().IsActiveInHierarchy();
    view->Hide(animates ? Animate : Skip);
  }
}

void UiStack::UpdateDrawingOrder() const {
  const bool isDimmed = !_stack.empty() && _stack.back().Blueprint->ShouldHaveBackground;
  int siblingIndex = 0;
  for (const auto& item : _stack) {
    // With three views the lower two get 0 and 1, the background 2 and the top one 3.
    if (isDimmed && &item == &_stack.back()) _background->SetSiblingIndex(siblingIndex++);
    item.View->Owner().SetSiblingIndex(siblingIndex++);
  }
  _background->SetActive(isDimmed);
}

}  // namespace Zendra::Vantorra::Game
