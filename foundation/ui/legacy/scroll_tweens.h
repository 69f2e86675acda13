/*
 * Declares tweens that restyle a button or a label, and the controller that drives them from
 * scrolling. The controller knows them only as TweenElement and passes a fraction to Refresh; a
 * tween puts it through its own curve and writes the blend to `_original`. OnWake has to run
 * before Refresh, since it records the values that are blended.
 */
#pragma once

#include <optional>
#include <vector>

#include "commons/event.h"
#include "foundation/namespaces.h"
#include "platform/core/curve.h"
#include "platform/scene/scene_object.h"

namespace Zendra::Vantorra::Platform {
class Button;
class Label;
class ScrollView;
}  // namespace Zendra::Vantorra::Platform

namespace Zendra::Vantorra::Game {

/// Blends an element between the look of a model (at a curve value of 0) and its own (at 1).
class TweenElement : public Component {
 public:
  virtual void Refresh(float percentage) = 0;

 private:
  BOOST_DESCRIBE_CLASS(TweenElement, (Component), (), (), ())
};

class TweenButton final : public TweenElement {
 public:
  void Refresh(float percentage) override;

 private:
  struct ElementContext {
    Vec2 Size{0};
    Vec2 Position{0};
  };

  void OnWake() override;

  Ref<Button> _original;
  // Only read, in OnWake; later changes to it do not reach the blend.
  Ref<Button> _target;
  Curve _animationCurve = Curve::Linear();
  ElementContext _originalContext;
  ElementContext _targetContext;

  BOOST_DESCRIBE_CLASS(TweenButton, (TweenElement), (), (), (_original, _target, _animationCurve))
};

class TweenLabel final : public TweenElement {
 public:
  void Refresh(float percentage) override;

 private:
  void OnWake() override;

  Ref<Label> _original;
  Ref<Label> _target;
  Curve _animationCurve = Curve::Linear();
  float _originalSize = 0;
  float _targetSize = 0;

  BOOST_DESCRIBE_CLASS(TweenLabel, (TweenElement), (), (), (_original, _target, _animationCurve))
};

/// Drives its elements by where scrolling has brought its object between two screen positions.
class ScrollViewTweenController final : public Component {
  void OnWake() override;
  void OnScrolled();

  Ref<ScrollView> _scrollView;
  // Must be less than `_rightPositionX`, or OnWake throws, as it does when both keep their
  // default. With 100 and 300, a screen x of 150 gives 0.25.
  float _leftPositionX = 0;
  float _rightPositionX = 0;
  std::vector<Ref<TweenElement>> _elements;
  std::optional<float> _previousPercentage;
  Subscription _scrolls;

  BOOST_DESCRIBE_CLASS(ScrollViewTweenController, (Component), (), (),
                       (_scrollView, _leftPositionX, _rightPositionX, _elements))
};

}  // namespace Zendra::Vantorra::Game
