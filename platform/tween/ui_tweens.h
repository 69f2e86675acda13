/*
 * Declares the tweens for interface elements; each returns a handle on which easing, delay and
 * callbacks can be chained.
 */
#pragma once

#include "platform/core/color.h"
#include "platform/tween/tween.h"

namespace Zendra::Vantorra::Platform {

// Declarations suffice here, which spares includers the widget headers.
class Drawable;
class Slider;
class UiGroup;
class UiRect;

// The target of these five is the rectangle's object.
Tween TweenAnchoredPosition(Ref<UiRect> rect, Vec2 to, float seconds);
Tween TweenAnchoredPosition(Ref<UiRect> rect, Axis axis, float to, float seconds);
Tween TweenSizeDelta(Ref<UiRect> rect, Vec2 to, float seconds);
Tween TweenOffsetMin(Ref<UiRect> rect, Vec2 to, float seconds);
Tween TweenOffsetMax(Ref<UiRect> rect, Vec2 to, float seconds);

// The target of these four is the component itself, so killing the tweens of its object leaves
// them running.
Tween TweenColor(Ref<Drawable> drawable, Color to, float seconds);
Tween TweenAlpha(Ref<Drawable> drawable, float to, float seconds);
Tween TweenAlpha(Ref<UiGroup> group, float to, float seconds);
Tween TweenSlider(Ref<Slider> slider, float to, float seconds);

}  // namespace Zendra::Vantorra::Platform
