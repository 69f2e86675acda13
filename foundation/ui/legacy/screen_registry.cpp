/*
 * Keeps the legacy views in lists and moves them through their life. Screens and overlays track a
 * current entry, dialogs form a stack whose top has the background behind it, and widgets are
 * shown when added and closed when removed. Removal searches from the back, so among duplicates
 * the latest added goes first.
 */
#include "foundation/ui/legacy/screen_registry.h"

#include <algorithm>
#include <iterator>

namespace Zendra::Vantorra::Game {

namespace Legacy {

void Screens::Show(const std::string& id) {
  for (const auto& screen : _screens) {
    if (screen->Id() == id) {
      screen->Show();
      _currentScreen = screen;
    } else {
      screen->Hide();
    }
  }
}

void Screens::Remove(const std::string& id) {
  const auto last = std::find_if(_screens.rbegin(), _screens.rend(), [&](auto& screen) { return screen->Id() == id; });
  if (last == _screens.rend()) return;
  // A reverse iterator's base is one past its element, hence the extra step: for a match at index
  // 1, last.base() is at index 2 and next(last).base() at index 1.
  _screens.erase(std::next(last).base());
  if (_currentScreen && _currentScreen->Id() == id) _currentScreen = {};
}

void Screens::RemoveAll() {
  // The list is emptied first, so a Terminate that changes the registry does not disturb this
  // loop.
  for (const auto& screen : std::exchange(_screens, {})) screen->Terminate();
  _currentScreen = {};
}

void Dialogs::Push(Entry<IDialog> dialog) {
  // Read before the push, after which the new dialog would be the current one.
  const auto previous = CurrentDialog();
  _dialogs.push_back(dialog);
  UpdateBackground();
  dialog->Show(previous.Get());
  if (previous) previous->Unfocused(*dialog.Get());
}

void Dialogs::Pop() {
  if (_dialogs.empty()) return;
  const auto dialog = _dialogs.back();
  dialog->Hide();
  _dialogs.pop_back();
  // Detached first, so that it no longer counts among the container's children when the background
  // is placed.
  dialog.Owner().SetParent(nullptr);
  dialog.Owner().Destroy();
  if (const auto current = CurrentDialog()) current->Focused();
  UpdateBackground();
}

void Dialogs::PopAll() {
  // The count is fixed at the start, so dialogs pushed by a callback do not prolong the loop.
  for (auto count = _dialogs.size(); count > 0; --count) Pop();
}

void Dialogs::UpdateBackground() const {
  if (!_background) return;
  const auto current = CurrentDialog();
  if (current) {
    // As the last child it does not count in the dialog's index, whose place it then takes.
    _background->SetParent(current.Owner().Parent());
    _background->SetAsLastSibling();
    // With the background at 0 and dialogs at 1 and 2, the move to the end gives dialogs 0 and 1.
    // Taking index 1 then pushes the top dialog to 2, just in front of the background.
    _background->SetSiblingIndex(current.Owner().SiblingIndex());
  }
  _background->SetActive(static_cast<bool>(current));
}

// Forgets the overlays without hiding or destroying them.
void Overlays::RemoveAll() {
  _overlays.clear();
  _currentOverlay = {};
}

void Overlays::Lock(const std::string& id) {
  if (_currentOverlay && _currentOverlay->Id() != id) _currentOverlay->Hide();
  _currentOverlay = GetById(id);
  _currentOverlay->Show();
}

void Overlays::Unlock() {
  // The current entry is cleared before Hide runs, so code called from there already finds no
  // overlay locked.
  if (const auto overlay = std::exchange(_currentOverlay, {})) overlay->Hide();
}

Entry<IOverlay> Overlays::GetById(const std::string& id) const {
  const auto last = std::find_if(_overlays.rbegin(), _overlays.rend(), [&](auto& item) { return item->Id() == id; });
  if (last == _overlays.rend()) throw Exception("Failed to find overlay with id " + id);
  return *last;
}

void Widgets::Add(Entry<IWidget> widget) {
  _widgets.push_back(widget);
  widget->Show();
}

// Taken by value because RemoveAll passes an element of the list, which the erase would destroy.
void Widgets::Remove(Entry<IWidget> widget) {
  const auto last = std::find(_widgets.rbegin(), _widgets.rend(), widget);
  if (last == _widgets.rend()) return;
  _widgets.erase(std::next(last).base());
  // A widget destroyed elsewhere still leaves the list, but there is nothing left to close.
  if (!widget) return;
  widget->Close();
  widget.Owner().Destroy();
}

void Widgets::RemoveAll() {
  while (!_widgets.empty()) Remove(_widgets.back());
}

}  // namespace Legacy

}  // namespace Zendra::Vantorra::Game
