#pragma once

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Button;
}

namespace Zendra::Vantorra::Game {

/// A question with two buttons that lives inside another view, not on the stack.
class PauseDialog final : public Component {
 public:
  void Show() { Owner().SetActive(true); }

  Event<> OnConfirmCallback;

 private:
  void OnStart() override;
  void OnDestroy() override { OnConfirmCallback.Clear(); }

  Ref<Button> _confirmButton;
  Ref<Button> _cancelButton;
  Subscriptions _clicks;

  BOOST_DESCRIBE_CLASS(PauseDialog, (Component), (), (), (_confirmButton, _cancelButton))
};

}  // namespace Zendra::Vantorra::Game
