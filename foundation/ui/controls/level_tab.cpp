/*
 * Follows a toggle from OnStart until Terminate, keeping the tab's sprite and colour in step with
 * it and passing on the index.
 */
#include "foundation/ui/controls/level_tab.h"

#include <utility>

#include "platform/assets/register_type.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(LevelTab);

void LevelTab::Set(int index, std::function<void(int)> callback) {
  _index = index;
  _callback = std::move(callback);
}

void LevelTab::SetDefault() {
  _toggle->SetIsOn(true);
  // The subscription may not exist before OnStart, so the graphic is updated here too.
  UpdateGraphic();
}

void LevelTab::Terminate() {
  _changes.Dispose();
  _callback = nullptr;
}

void LevelTab::OnStart() {
  _changes = _toggle->OnChanged.Subscribe([this](bool isOn) {
    // Switching off reports nothing, and neither does a tab hidden by itself or a parent.
    if (isOn && _callback && Owner().IsActiveInHierarchy()) _callback(_index);
    UpdateGraphic();
  });
  UpdateGraphic();
}

void LevelTab::UpdateGraphic() {
  _target->SetSprite(_toggle->IsOn() ? _selected : _regular);
  _target->SetColor(_toggle->IsOn() ? _selectedColor : _regularColor);
}

}  // namespace Zendra::Vantorra::Game
