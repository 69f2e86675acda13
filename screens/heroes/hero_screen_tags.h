#pragma once

#include <string>
#include <vector>

#include "foundation/namespaces.h"
#include "platform/tween/tween.h"
#include "platform/ui/label.h"

namespace Zendra::Vantorra::Game::Screens {

/// A tag that pops out from the hero, and then drifts round a small ellipse. Its authored place decides its side.
class HeroScreenTagItem final : public UiComponent {
 public:
  /// Degrees a second.
  static constexpr float RotationSpeedFactor = 70;

  void Initialize(float startAngle);
  void SetText(std::string text) { _text->SetText(std::move(text)); }
  void Show(float targetX, float delay);
  void Hide();
  void UpdateAnimation();

  Vec2 Origin() const { return _origin; }
  float Angle() const { return _angle; }

 private:
  bool IsInvertedPosition(float targetX) const { return _origin.x < 0 && targetX > 0; }

  Ref<Label> _text;
  Vec2 _origin{0};
  float _angle = 0;

  BOOST_DESCRIBE_CLASS(HeroScreenTagItem, (UiComponent), (), (), (_text))
};

/// The tags around a hero, which keep further off a broader one.
class HeroScreenTags {
 public:
  void Initialize(std::vector<Ref<HeroScreenTagItem>> tags);
  void Show(float heroColliderRadius);
  void Hide();
  /// Every frame.
  void UpdateAnimations();

 private:
  std::vector<Ref<HeroScreenTagItem>> _tags;
  /// The tags drift once this has run out.
  Tween _popIn;
};

}  // namespace Zendra::Vantorra::Game::Screens
