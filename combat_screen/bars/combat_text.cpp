/*
 * Shows a short text over a point in the scene and gives the object back to its pool when the
 * motion ends. Pulling from the pool leaves the label hidden and empty, and `Show` then places,
 * colours and animates it.
 */
#include "combat_screen/bars/combat_text.h"

#include <algorithm>
#include <utility>

#include "platform/assets/register_type.h"
#include "platform/tween/pose_tweens.h"

namespace Zendra::Vantorra::Game::Core::Combats {

REGISTER_TYPE(CombatText);

void CombatText::Show(std::string text, Vec3 position, float delay, const std::string& controller) {
  // An earlier sequence would go on moving the same label.
  _sequence.Kill();
  Owner().SetPosition(position + AxisUp * _heightOffset);
  _text->SetText(std::move(text));
  _text->SetColor(ColorOf(controller));

  const Ref<SceneObject> label = &_text->Owner();
  label->SetLocalPosition(Vec3(0));
  label->SetLocalScale(Vec3(_startWithScale));
  const auto shrink = TweenScale(label, Vec3(1), _scaleTime).With(_animationCurveToScale);
  const auto rise = TweenLocalPosition(label, Axis::Y, _moveInAxisY, _moveTime).With(_animationCurveToTranslate);
  // The steps run in turn: with the header's defaults and a delay of 0.2, the text shrinks until
  // 0.5 and rises until 1.0.
  _sequence = TweenSequence(this)
                  .Append(shrink.After(delay).WhenStarted([label] { label->SetActive(true); }))
                  .Append(rise)
                  .Then([this] { ReturnToPool(); });
}

void CombatText::OnPulledFromPool() {
  Owner().SetActive(true);
  _text->Owner().SetActive(false);
  _text->SetText("");
}

Color CombatText::ColorOf(const std::string& controller) const {
  const auto config = std::ranges::find(_combatTextConfigs, controller, &CombatTextConfig::Controller);
  return config == _combatTextConfigs.end() ? Color::White() : config->Color;
}

}  // namespace Zendra::Vantorra::Game::Core::Combats
