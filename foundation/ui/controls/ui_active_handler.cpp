/*
 * Switches graphics between their own colours and one inactive colour.
 */
#include "foundation/ui/controls/ui_active_handler.h"

#include <cstddef>

#include "platform/assets/register_type.h"
#include "platform/ui/drawable.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(OverlayUiActiveHandler);
REGISTER_TYPE(TintingUiActiveHandler);

void TintingUiActiveHandler::SetActive(bool value) {
  for (std::size_t i = 0; i < _graphics.size(); ++i) {
    // True only while this graphic has no entry yet, so its colour is saved before the first tint.
    if (i == _defaultColors.size()) _defaultColors.push_back(_graphics[i]->GetColor());
    _graphics[i]->SetColor(value ? _defaultColors[i] : _inactiveColor);
  }
}

}  // namespace Zendra::Vantorra::Game
