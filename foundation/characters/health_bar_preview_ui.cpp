/*
 * Moves the bar to its target in each update and shows health as a slider position and a colour.
 * The bar starts full on waking.
 */
#include "foundation/characters/health_bar_preview_ui.h"

#include "platform/assets/register_type.h"
#include "platform/graphics/cameras/camera.h"
#include "platform/graphics/renderers/mesh_renderer.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/slider.h"

namespace Zendra::Vantorra::Game {

REGISTER_TYPE(HealthBarPreviewUI);

void HealthBarPreviewUI::UpdateHealth(float healthNormalized) {
  if (_slider) {
    // An earlier tween still running would compete with the new one for the slider. The colour
    // below changes at once, without a tween.
    KillTweens(_slider);
    TweenSlider(_slider, healthNormalized, 0.2f);
  }
  if (_healthbarForeground) _healthbarForeground->SetColor(_healthBarColor.Evaluate(healthNormalized));
}

void HealthBarPreviewUI::OnWake() {
  _visibility = Owner().GetComponent<UiGroup>();
  _slider = Owner().GetComponentInChildren<Slider>();
  UpdateHealth(1);
}

void HealthBarPreviewUI::OnUpdate() {
  if (!_target) return;
  const auto camera = Camera::Main();
  const bool isVisible = camera && _target->GetComponentInChildren<SkinnedMeshRenderer>();
  // Hiding by alpha leaves the object active, so this update goes on and can show the bar again
  // once the camera and the skinned mesh are both there.
  _visibility->SetAlpha(isVisible ? 1 : 0);
  if (!isVisible) return;
  if (!_canvas) _canvas = Canvas::Of(Owner());
  Owner().SetPosition(_canvas->ToWorldPoint(Vec2(camera->WorldToScreen(_target->Position() + AxisUp * _height))));
}

}  // namespace Zendra::Vantorra::Game
