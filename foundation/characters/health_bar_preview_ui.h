#pragma once

#include <utility>

#include "foundation/namespaces.h"
#include "platform/core/color.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Canvas;
class Image;
class Slider;
class UiGroup;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

/// A health bar that floats above a model, for previews.
class HealthBarPreviewUI final : public Component {
 public:
  void UpdateHealth(float healthNormalized);
  void SetTarget(Ref<SceneObject> target) { _target = std::move(target); }

 private:
  void OnWake() override;
  void OnUpdate() override;

  /// By default the one above it.
  Ref<Canvas> _canvas;
  /// World units above the target.
  float _height = 0;
  Ref<Image> _healthbarForeground;
  Gradient _healthBarColor;
  Ref<SceneObject> _target;
  Ref<UiGroup> _visibility;
  Ref<Slider> _slider;

  BOOST_DESCRIBE_CLASS(HealthBarPreviewUI, (Component), (), (),
                       (_canvas, _height, _healthbarForeground, _healthBarColor, _target))
};

}  // namespace Zendra::Vantorra::Game
