#pragma once

#include <vector>

#include "foundation/namespaces.h"
#include "platform/core/color.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Drawable;
}

namespace Zendra::Vantorra::Game {

/// Makes an element look available or not.
class UiActiveHandler : public Component {
 public:
  virtual void SetActive(bool value) = 0;

 private:
  BOOST_DESCRIBE_CLASS(UiActiveHandler, (Component), (), (), ())
};

/// Covers the element while it is inactive.
class OverlayUiActiveHandler final : public UiActiveHandler {
 public:
  void SetActive(bool value) override { _inactiveOverlay->SetActive(!value); }

 private:
  Ref<SceneObject> _inactiveOverlay;

  BOOST_DESCRIBE_CLASS(OverlayUiActiveHandler, (UiActiveHandler), (), (), (_inactiveOverlay))
};

/// Paints the element in one colour while it is inactive.
class TintingUiActiveHandler final : public UiActiveHandler {
 public:
  void SetActive(bool value) override;

 private:
  std::vector<Ref<Drawable>> _graphics;
  Color _inactiveColor{0.5f, 0.5f, 0.5f, 1};
  /// As they were at the first use.
  std::vector<Color> _defaultColors;

  BOOST_DESCRIBE_CLASS(TintingUiActiveHandler, (UiActiveHandler), (), (), (_graphics, _inactiveColor))
};

}  // namespace Zendra::Vantorra::Game
