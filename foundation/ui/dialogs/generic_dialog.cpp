/*
 * Fills a dialog with a text and up to three buttons. Waking hides the buttons, so it must come
 * before Initialize, which shows as many as it is given: two entries leave a third button hidden.
 */
#include "foundation/ui/dialogs/generic_dialog.h"

#include <cstddef>

#include "foundation/core/sound_events.h"
#include "foundation/ui/dialogs/button_event_handler.h"
#include "platform/assets/register_type.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(GenericDialog);

void GenericDialog::OnWake() {
  PostSoundEvent("UI_Whoosh");
  for (const auto& button : _buttons) button->Owner().SetActive(false);
}

void GenericDialog::Initialize(const std::string& text, const std::vector<GenericDialogButton>& genericButtons) {
  // Checked before anything changes, so a wrong count leaves the dialog as it was.
  if (genericButtons.empty() || genericButtons.size() > 3) {
    throw ArgumentException("A generic dialog must contain between 1 and 3 buttons");
  }
  _text->SetText(text);
  for (std::size_t i = 0; i < genericButtons.size(); ++i) {
    _buttonLabels.at(i)->SetText(genericButtons[i].Text);
    _buttons.at(i)->SetCustomValue(genericButtons[i].Value);
    _buttons.at(i)->Owner().SetActive(true);
  }
}

}  // namespace Zendra::Vantorra::Game
