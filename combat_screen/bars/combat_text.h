#pragma once

#include <string>
#include <vector>

#include "combat_scene/model/namespaces.h"
#include "foundation/pools/poolable.h"
#include "foundation/ui/controls/view_base.h"
#include "platform/core/curve.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Core::Combats {

/// The colour of the texts that one kind of ability node causes.
struct CombatTextConfig {
  std::string Controller;
  Platform::Color Color;
};
BOOST_DESCRIBE_STRUCT(CombatTextConfig, (), (Controller, Color))

/// A number or a word that rises from a combatant, and then returns to its pool.
class CombatText final : public WidgetBase, public IPoolable {
 public:
  static constexpr const char* PoolName = "CombatText";

  /// White, unless the controller has a colour.
  void Show(std::string text, Vec3 position, float delay, const std::string& controller);
  void Hide() { Owner().SetActive(false); }

  void OnPulledFromPool() override;

 private:
  Color ColorOf(const std::string& controller) const;

  float _heightOffset = 0;
  Ref<Label> _text;
  float _startWithScale = 1.5f;
  float _moveInAxisY = 100;
  float _scaleTime = 0.3f;
  float _moveTime = 0.5f;
  Curve _animationCurveToScale = Curve::Linear();
  Curve _animationCurveToTranslate = Curve::Linear();
  std::vector<CombatTextConfig> _combatTextConfigs;

  Tween _sequence;

  BOOST_DESCRIBE_CLASS(CombatText, (WidgetBase), (), (),
                       (_heightOffset, _text, _startWithScale, _moveInAxisY, _scaleTime, _moveTime,
                        _animationCurveToScale, _animationCurveToTranslate, _combatTextConfigs))
};

}  // namespace Zendra::Vantorra::Game::Core::Combats
