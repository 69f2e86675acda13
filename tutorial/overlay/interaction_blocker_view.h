#pragma once

#include "platform/ui/ui_rect.h"
#include "tutorial/overlay/ftue_view.h"

namespace Zendra::Vantorra::Game::Tutorial {

/// Keeps the pointer from the screen below: from all of it, or from all but one object's rectangle.
class FtueInteractionBlockerView final : public FtueView {
 public:
  void Execute(const FtueStepBehaviour& behaviour) override;

 private:
  void OnLateUpdate() override { Follow(); }
  void Follow();

  /// The template blocks what lies around it.
  Ref<UiRect> _blockUiRect;
  Ref<SceneObject> _target;

  BOOST_DESCRIBE_CLASS(FtueInteractionBlockerView, (FtueView), (), (), (_blockUiRect))
};

}  // namespace Zendra::Vantorra::Game::Tutorial
