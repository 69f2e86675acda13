#pragma once

#include <string>
#include <vector>

#include "foundation/ui/ui_base.h"

namespace Zendra::Vantorra::Platform {
class Label;
}

namespace Zendra::Vantorra::Game {

class ButtonEventHandler;

struct GenericDialogButton {
  std::string Text;
  /// The id of the `ButtonEventMessage` that it publishes.
  std::string Value;
};

/// A text with one to three buttons. Whoever opens it listens for their ids, and closes it.
class GenericDialog final : public UiBaseOf<UiState> {
 public:
  using UiBaseOf::Initialize;
  void Initialize(const std::string& text, const std::vector<GenericDialogButton>& genericButtons);

 private:
  void OnWake() override;

  Ref<Label> _text;
  std::vector<Ref<ButtonEventHandler>> _buttons;
  std::vector<Ref<Label>> _buttonLabels;

  BOOST_DESCRIBE_CLASS(GenericDialog, (UiBase), (), (), (_text, _buttons, _buttonLabels))
};

}  // namespace Zendra::Vantorra::Game
