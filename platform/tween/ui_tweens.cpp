/*
 * Builds tweens for rectangles, drawables, groups and sliders by handing their getters and setters
 * to TweenProperty or TweenAxis. Those for rectangles go through small adapters, so that their
 * target is the scene object.
 */
#include "platform/tween/ui_tweens.h"

#include "platform/ui/drawable.h"
#include "platform/ui/widgets/slider.h"

namespace Zendra::Vantorra::Platform {
namespace {

// Looks the rectangle up from the object at each call, which gives TweenProperty an accessor that
// takes its owner.
template <auto Get>
Vec2 GetOfRect(SceneObject& object) {
  return (UiRect::Of(object).*Get)();
}

template <auto Set>
void SetOfRect(SceneObject& object, Vec2 value) {
  (UiRect::Of(object).*Set)(value);
}

// The rectangle is dereferenced at once, so it must exist when the tween is made.
template <auto Get, auto Set>
Tween TweenRect(const Ref<UiRect>& rect, Vec2 to, float seconds) {
  return TweenProperty(Ref(&rect->Owner()), GetOfRect<Get>, SetOfRect<Set>, to, seconds);
}

}  // namespace

Tween TweenAnchoredPosition(Ref<UiRect> rect, Vec2 to, float seconds) {
  return TweenRect<&UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition>(rect, to, seconds);
}

// Each step rereads the vector and writes one component, so X and Y can run side by side. The
// vector has two components: pass X or Y.
Tween TweenAnchoredPosition(Ref<UiRect> rect, Axis axis, float to, float seconds) {
  return TweenAxis(Ref(&rect->Owner()), GetOfRect<&UiRect::AnchoredPosition>, SetOfRect<&UiRect::SetAnchoredPosition>,
                   axis, to, seconds);
}

Tween TweenSizeDelta(Ref<UiRect> rect, Vec2 to, float seconds) {
  return TweenRect<&UiRect::SizeDelta, &UiRect::SetSizeDelta>(rect, to, seconds);
}

Tween TweenOffsetMin(Ref<UiRect> rect, Vec2 to, float seconds) {
  return TweenRect<&UiRect::OffsetMin, &UiRect::SetOffsetMin>(rect, to, seconds);
}

Tween TweenOffsetMax(Ref<UiRect> rect, Vec2 to, float seconds) {
  return TweenRect<&UiRect::OffsetMax, &UiRect::SetOffsetMax>(rect, to, seconds);
}

// Writes alpha too, so it competes with a TweenAlpha running on the same drawable.
Tween TweenColor(Ref<Drawable> drawable, Color to, float seconds) {
  return TweenProperty(drawable, &Drawable::GetColor, &Drawable::SetColor, to, seconds);
}

Tween TweenAlpha(Ref<Drawable> drawable, float to, float seconds) {
  return TweenProperty(drawable, &Drawable::Alpha, &Drawable::SetAlpha, to, seconds);
}

Tween TweenAlpha(Ref<UiGroup> group, float to, float seconds) {
  return TweenProperty(group, &UiGroup::Alpha, &UiGroup::SetAlpha, to, seconds);
}

Tween TweenSlider(Ref<Slider> slider, float to, float seconds) {
  return TweenProperty(slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

}  // namespace Zendra::Vantorra::Platform
